/*
 * Shows a renderer for _visibilityTime after a step, then hides it and reports the index back to
 * the gait.
 */
#include "game/castle/chassis/spider/StepEffects.h"

#include "engine/render/MeshRenderer.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"

namespace game {

void StepEffects::OnStep(proceduralAnimation* owner, int index) {
    if (engine::MeshRenderer* look = _renderer.Get()) look->SetEnabled(true);
    // Otherwise the previous step's timer would hide the renderer too early.
    rewersTimer.Kill();
    // Held as a Ref because the gait may be gone when the timer fires.
    const engine::Ref<proceduralAnimation> gait(owner);
    rewersTimer = steps.After(this, _visibilityTime, [this, gait, index] {
        if (engine::MeshRenderer* look = _renderer.Get()) look->SetEnabled(false);
        if (proceduralAnimation* free = gait.Get()) free->End_StepEffects(index);
    });
}

bool StepEffects::Shown() const {
    const engine::MeshRenderer* look = _renderer.Get();
    return look && look->enabled();
}

// Pending callbacks capture this object.
void StepEffects::OnDestroy() { steps.KillAll(); }

}  // namespace game
