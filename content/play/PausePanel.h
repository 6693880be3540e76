#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

class StartScreen;

// The pause: its key or the on-screen button opens the panel and pauses the game; the key again
// or the panel's button closes it and resumes.
class PausePanel : public engine::Behaviour {
public:
    // The panel shown while paused.
    engine::Ref<engine::GameObject> panel;
    // Opens and closes the panel.
    engine::KeyCode toggleKey = engine::KeyCode::P;
    // While it holds the run (or the press that let it go) the pause stays shut.
    engine::Ref<StartScreen> startScreen;

    // Opens the panel when closed, closes it when open.
    void Toggle();
    // Shows the panel and pauses the game; nothing when already open.
    void Open();
    // Hides the panel and resumes the game; nothing when already closed.
    void Close();
    // The panel is open.
    bool IsOpen() const { return open; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool open = false;
};

// Name of the panel object.
inline constexpr const char* kPausePanelName = "Pause Panel";

// Builds the pause button and panel on the canvas.
PausePanel* BuildPausePanel(engine::GameObject* canvas);

}  // namespace content
