#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game {
class AllCastleFeatures;
class DebagUpdateModules;
class DebagAddModules;
}  // namespace game

namespace content {

class PausePanel;
class StartScreen;

// Names of the tester's window and its four pages.
inline constexpr const char* kDebugPanelName = "Debug Panel";
inline constexpr const char* kDebugArtifactsName = "Debug Artifacts";
inline constexpr const char* kDebugModulesName = "Debug Modules";
inline constexpr const char* kDebugUpgradesName = "Debug Upgrades";
inline constexpr const char* kDebugShortcutsName = "Debug Shortcuts";

// The testers' window: F1 (or its Close button) opens and closes it, its tabs switch between the
// artifact panel, the add-module panel, the upgrade editor and the shortcuts. The two module pages
// pause the game while shown, as their panels do.
class DebugMenu : public engine::Behaviour {
public:
    enum class Page { Artifacts, Modules, Upgrades, Shortcuts };

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> artifactsPage;
    engine::Ref<engine::GameObject> shortcutsPage;
    engine::Ref<game::DebagAddModules> modules;
    engine::Ref<game::DebagUpdateModules> upgrades;
    // Castle lives, level and speed, refreshed while the shortcuts page shows.
    engine::Ref<engine::Text> readout;
    // While either holds the game, the window stays shut: its module pages would let the pause go.
    engine::Ref<StartScreen> startScreen;
    engine::Ref<PausePanel> pausePanel;

    // Opens the window on its last page when closed, closes it when open.
    void Toggle();
    // Opens on the last page; nothing while the start screen or another pause holds the game.
    void Open();
    // Leaves the page (resuming a module page's pause) and hides the window.
    void Close();
    // Switches to a page of the open window; a module page is refused while another pause holds the game.
    void Show(Page page);
    bool IsOpen() const { return open; }
    Page Current() const { return current; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Enter(Page page);
    void Leave(Page page);
    void Switch(Page page, bool on);

    bool open = false;
    Page current = Page::Artifacts;
};

// Builds the tester's window on its own canvas above every screen, with its three panels fed by the
// catalogue and the shortcut components, and the debug keys (F1 window, K damage, Enter restart).
DebugMenu* BuildDebugTools(engine::Engine& engine, const std::shared_ptr<game::AllCastleFeatures>& catalogue,
                           StartScreen* startScreen, PausePanel* pausePanel);

}  // namespace content
