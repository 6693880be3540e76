#pragma once
#include "engine/core/Component.h"

namespace content {

// The screen shown once the pools are built: its button, any key or a press lets the player in,
// starting the run when none is running yet.
class StartScreen : public engine::Behaviour {
public:
    // Hides the screen and starts a run when there is no castle yet.
    void Dismiss();

protected:
    void Update() override;
};

}  // namespace content
