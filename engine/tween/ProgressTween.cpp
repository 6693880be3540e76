/*
 * ProgressTween runs a float from 0 to 1 and passes it to the step from the update callback;
 * ChaseTween is a step built on top of it.
 */
#include "engine/tween/ProgressTween.h"

#include <memory>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenHandle ProgressTween(float duration, std::function<void(float progress)> step) {
    // Shared by the getter, the setter and the update callback, so it lives as long as the tween
    // holds them.
    auto progress = std::make_shared<float>(0.0f);
    return Tween::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0f, duration)
        .OnUpdate([progress, step = std::move(step)] {
            if (step) step(*progress);
        });
}

TweenHandle ChaseTween(Transform* moved, Transform* goal, float duration) {
    if (!moved) return {};
    const Ref<Transform> from(moved);
    const Ref<Transform> to(goal);
    return ProgressTween(duration,
                         [from, to](float progress) {
                             if (!from || !to) return;
                             // The share is taken of the gap left from the current position: 0.5
                             // closes half of what remains, 1 all of it.
                             const Vector3 current = from->position();
                             from->SetPosition(current + (to->position() - current) * Mathf::Clamp01(progress));
                         })
        .SetEase(Ease::Linear);
}

}  // namespace engine
