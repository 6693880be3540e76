#pragma once
#include "engine/core/Component.h"

namespace content {

// Starts a run from the saved loadout on the first frame, in place of a start screen.
class RunStarter : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace content
