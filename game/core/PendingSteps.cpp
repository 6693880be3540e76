#include "game/core/PendingSteps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// The owner checks cover a call completed from outside the tween pass (a kill with completion),
// whose link is not looked at before its callback runs.
engine::TweenHandle PendingSteps::After(engine::Component* owner, float delay, std::function<void()> fn,
                                        bool unscaled) {
    if (!owner || !fn) return {};
    const engine::Ref<engine::Component> self(owner);
    return Keep(owner, engine::Tween::DelayedCall(
                           delay,
                           [self, fn = std::move(fn)] {
                               if (self && self->isActiveAndEnabled()) fn();
                           },
                           unscaled));
}

engine::TweenHandle PendingSteps::After(engine::GameObject* owner, float delay, std::function<void()> fn,
                                        bool unscaled) {
    if (!owner || !fn) return {};
    const engine::Ref<engine::GameObject> self(owner);
    return Keep(owner, engine::Tween::DelayedCall(
                           delay,
                           [self, fn = std::move(fn)] {
                               if (self && self->activeInHierarchy()) fn();
                           },
                           unscaled));
}

engine::TweenHandle PendingSteps::Keep(engine::Component* owner, const engine::TweenHandle& tween) {
    return Remember(tween.SetLink(owner, engine::LinkBehaviour::KillOnDisable));
}

engine::TweenHandle PendingSteps::Keep(engine::GameObject* owner, const engine::TweenHandle& tween) {
    return Remember(tween.SetLink(owner, engine::LinkBehaviour::KillOnDisable));
}

engine::TweenHandle PendingSteps::Remember(const engine::TweenHandle& tween) {
    // Finished steps drop out here, so the list stays as long as what is really pending.
    std::erase_if(steps, [](const engine::TweenHandle& t) { return !t.IsActive(); });
    steps.push_back(tween);
    return tween;
}

void PendingSteps::KillAll() {
    // A kill callback may schedule again; those belong to the next round.
    std::vector<engine::TweenHandle> killing;
    killing.swap(steps);
    for (const engine::TweenHandle& t : killing) t.Kill();
}

int PendingSteps::Count() const {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const engine::TweenHandle& t) { return t.IsActive(); }));
}

int PendingSteps::Repeats(float charges) {
    // Charges are whole numbers; a huge value is a data fault, not a request for endless calls.
    constexpr float kMostRepeats = 1000.0f;
    if (!(charges > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(charges, kMostRepeats)));
}

}  // namespace game
