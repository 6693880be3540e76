#include "game/castle/weapon/PendingCalls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

void PendingCalls::After(engine::Component* owner, float delay, std::function<void()> fn) {
    if (!owner || !fn) return;
    std::erase_if(calls, [](const engine::TweenHandle& call) { return !call.IsActive(); });
    engine::Ref<engine::Component> self(owner);
    // The owner check covers a call whose link has not been looked at since the owner was freed.
    calls.push_back(engine::Tween::DelayedCall(
                        delay,
                        [self, fn = std::move(fn)] {
                            if (self && self->isActiveAndEnabled()) fn();
                        },
                        true)
                        .SetLink(owner, engine::LinkBehaviour::KillOnDisable));
}

void PendingCalls::KillAll() {
    // Killing may run a kill hook that schedules again; take the list first.
    std::vector<engine::TweenHandle> pending;
    pending.swap(calls);
    for (const engine::TweenHandle& call : pending) call.Kill();
}

int PendingCalls::Count() const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const engine::TweenHandle& call) { return call.IsActive(); }));
}

int PendingCalls::Repeats(float charges) {
    // Charges are whole numbers; a huge value is a data fault, not a request for endless calls.
    constexpr float kMostRepeats = 1000.0f;
    if (!(charges > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(charges, kMostRepeats)));
}

}  // namespace game
