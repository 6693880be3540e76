#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/PendingSteps.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class proceduralAnimation;

// A footprint left where a foot lifts off: shown for a while, then hidden and handed back to the
// gait's pool.
class StepEffects : public engine::Behaviour {
public:
    // The footprint's look.
    engine::Ref<engine::MeshRenderer> _renderer;
    // Seconds it stays visible (real time).
    float _visibilityTime = 3.0f;
    // The running hide timer.
    engine::TweenHandle rewersTimer;

    // Shows the footprint; after its time it hides and tells the owner that entry `index` is free.
    void OnStep(proceduralAnimation* owner, int index);
    // Whether it is showing.
    bool Shown() const;

protected:
    void OnDestroy() override;

private:
    PendingSteps steps;
};

}  // namespace game
