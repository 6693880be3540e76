#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ModuleData;
class UI_ModuleUniversal;
class UI_UpdaterPanel;

// The upgrade screen: the castle body's lives, speed and tank rows and one item card per mount
// (crew, top, front, side, back), each offering the module the designer chose for it. Banked money
// buys modules and upgrade steps here; the game is paused while the screen is enabled.
class UI_UniversalUpdater : public engine::Behaviour {
public:
    std::shared_ptr<AllCastleFeatures> allModules;
    // Card template (its root carries a UI_ModuleUniversal); cards are made under cardParent.
    engine::Prefab _ui_ModuleUniversal;
    engine::Ref<engine::Transform> cardParent;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_lives;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_speed;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_Tank;
    // The module each mount's card offers.
    std::shared_ptr<ModuleData> _crewData;
    std::shared_ptr<ModuleData> _topData;
    std::shared_ptr<ModuleData> _frontData;
    std::shared_ptr<ModuleData> _backData;
    std::shared_ptr<ModuleData> _sideData;
    // Experience level from which each mount's card can be bought or installed.
    int32_t OpenCrewLv = 0;
    int32_t OpenTopLv = 0;
    int32_t OpenFrontLv = 0;
    int32_t OpenBackLv = 0;
    int32_t OpenSideLv = 0;
    // Never read.
    int32_t OpenChassisLv = 0;
    // The cards, made on the first refresh that needs them and kept.
    engine::Ref<UI_ModuleUniversal> crew;
    engine::Ref<UI_ModuleUniversal> top;
    engine::Ref<UI_ModuleUniversal> front;
    engine::Ref<UI_ModuleUniversal> back;
    engine::Ref<UI_ModuleUniversal> side;

    // Refreshes and shows the screen.
    void Open();
    // Hides the screen.
    void Close();
    // Whether the screen shows.
    bool IsOpen() const;
    // Full refresh: the body rows, then the cards in the order crew, top, front, side, back.
    void UpdatePanel();
    void OpenCrew();
    void OpenTop();
    void OpenFront();
    void OpenSide();
    void OpenBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenCard(engine::Ref<UI_ModuleUniversal>& card, Location mount, const std::shared_ptr<ModuleData>& offered,
                  int openLv);
};

}  // namespace game
