/*
 * Keeps a list of delayed calls and other tweens so that they can be counted or killed together.
 * After builds a delayed call and hands it to Keep, which links it to its owner so that switching
 * the owner off kills it, and then to Remember, which lists it. The caller gets the same handle
 * back and can also end a single step through it.
 */
#include "game/castle/modules/PendingSteps.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

engine::TweenHandle PendingSteps::After(engine::Component* owner, float delay, std::function<void()> fn,
                                        bool unscaled) {
    return Keep(owner, engine::Tween::DelayedCall(delay, std::move(fn), unscaled));
}

engine::TweenHandle PendingSteps::After(engine::GameObject* owner, float delay, std::function<void()> fn,
                                        bool unscaled) {
    return Keep(owner, engine::Tween::DelayedCall(delay, std::move(fn), unscaled));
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
    const std::vector<engine::TweenHandle> killing = std::move(steps);
    steps.clear();
    for (const engine::TweenHandle& t : killing) t.Kill();
}

// Finished steps stay listed until the next Remember, so the list's size could be too high: with
// three handles, one of them finished, this gives 2.
int PendingSteps::Count() const {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const engine::TweenHandle& t) { return t.IsActive(); }));
}

}  // namespace game
