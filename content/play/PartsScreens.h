#pragma once
#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class AllCastleFeatures;
class UI_AbilityUpdater;
class UI_ModuleHandler;
}  // namespace game

namespace content {

// The module-choice screen and the ability upgrade view, hidden until a button opens them.
struct PartsScreens {
    game::UI_ModuleHandler* moduleChoice = nullptr;
    game::UI_AbilityUpdater* abilityView = nullptr;
};

// Builds both on the canvas: the choice screen's "Upgrade" button opens the view on the open tab's
// mount, and the view hands over to the choice screen where nothing is installed.
PartsScreens BuildPartsScreens(engine::GameObject* canvas, const std::shared_ptr<game::AllCastleFeatures>& catalogue);

// Names of the screens' panels.
inline constexpr const char* kModuleChoiceName = "Module Choice Screen";
inline constexpr const char* kAbilityViewName = "Ability Upgrade View";

}  // namespace content
