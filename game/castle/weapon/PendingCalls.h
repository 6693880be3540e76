#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

// Real-time delayed calls a weapon schedules for later: each is tied to its owner, so none runs
// once the owner is switched off or destroyed, and all can be killed at once when the weapon is
// taken off its castle.
class PendingCalls {
public:
    // Runs fn after delay seconds of unscaled time, unless the owner went away first.
    void After(engine::Component* owner, float delay, std::function<void()> fn);
    // Kills every call still pending; none of them runs.
    void KillAll();
    // Calls still waiting to run.
    int Count() const;

    // The whole number of repeats a charges stat asks for: 0 for none, a negative or NaN value.
    static int Repeats(float charges);

private:
    std::vector<engine::TweenHandle> calls;
};

}  // namespace game
