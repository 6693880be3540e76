#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class BuilderCastleUI;
}  // namespace game

namespace content {

// The screen shown once the pools are built: its button, any key (also one held down since the
// loading screen) or a press lets the player in. The run started behind it waits, paused, until then.
// With a castle builder on it, presses belong to the builder and its start button (or a key) lets the
// player in with the castle built.
class StartScreen : public engine::Behaviour {
public:
    // The castle builder on the screen; none lets any press in.
    engine::Ref<game::BuilderCastleUI> builder;

    // Holds the run that has just started paused until the player lets it go.
    void HoldRun();
    // Hides the screen and lets the held run go; starts a run when there is no castle yet. With a
    // builder, the builder starts the run with its castle.
    void Dismiss();
    // Lets the held run go, as the builder's start does before it starts its run.
    void LetPlayerIn();
    // Holding the run, showing, or let go of within this frame: the press that dismissed it opens
    // nothing else.
    bool InTheWay() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LetGo();

    bool holding = false;
    int dismissedFrame = -1;
};

}  // namespace content
