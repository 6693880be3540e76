#pragma once
#include "engine/core/Component.h"

namespace content {

// The screen shown once the pools are built: its button, any key (also one held down since the
// loading screen) or a press lets the player in. The run started behind it waits, paused, until then.
class StartScreen : public engine::Behaviour {
public:
    // Holds the run that has just started paused until the player lets it go.
    void HoldRun();
    // Hides the screen and lets the held run go; starts a run when there is no castle yet.
    void Dismiss();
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
