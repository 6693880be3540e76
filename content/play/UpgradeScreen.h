#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class AllCastleFeatures;
class ChangingCastleLevel;
class UI_UniversalUpdater;
}  // namespace game

namespace content {

class StartScreen;

// The upgrade screen's key and HUD button: they open the screen during a run (never over the start
// screen or another pause) and close it again.
class UpgradeScreenKeys : public engine::Behaviour {
public:
    engine::Ref<game::UI_UniversalUpdater> screen;
    engine::Ref<game::ChangingCastleLevel> levelDialog;
    engine::Ref<StartScreen> startScreen;
    // The older screens, closed by the key too.
    engine::Ref<engine::GameObject> moduleChoice;
    engine::Ref<engine::GameObject> abilityView;
    engine::KeyCode toggleKey = engine::KeyCode::U;

    // Opens the screen when closed and nothing else holds the game, closes it (or an older screen) when open.
    void Toggle();
    // Closes the screen and opens the level dialog for the next level up or down.
    void ChangeLevel(int change);

protected:
    void Update() override;
};

// An item card as tall as what it shows: its header alone, or the header and its upgrade rows.
class CardHeight : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rows;
    float header = 220.0f;
    float withRows = 520.0f;

protected:
    void LateUpdate() override;
};

// The wallet's three amounts on a label, kept current while it shows.
class WalletLine : public engine::Behaviour {
protected:
    void Update() override;
};

// Builds the upgrade screen with its HUD button and key, and the castle-level dialog, on the canvas.
UpgradeScreenKeys* BuildUpgradeScreen(engine::GameObject* canvas,
                                      const std::shared_ptr<game::AllCastleFeatures>& catalogue,
                                      StartScreen* startScreen);

// Names of the screens' panels.
inline constexpr const char* kUpgradeScreenName = "Upgrade Screen";
inline constexpr const char* kLevelDialogName = "Castle Level Dialog";

}  // namespace content
