#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content {

class StartScreen;

// Starts a run from the saved loadout on the first frame, so the castle already stands in the scene
// behind the loading and start screens; the start screen holds it still until the player lets it go.
class RunStarter : public engine::Behaviour {
public:
    // The screen that holds the run; none lets it go at once.
    engine::Ref<StartScreen> startScreen;

protected:
    void Start() override;
};

}  // namespace content
