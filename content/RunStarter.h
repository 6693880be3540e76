#pragma once
#include "engine/core/Component.h"

namespace content {

// Starts a run from the saved loadout on the first frame, so the castle already stands in the scene
// behind the loading and start screens.
class RunStarter : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace content
