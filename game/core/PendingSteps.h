#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// The delayed calls and tweens a component has scheduled for itself. Each is tied to its owner, so
// none runs once the owner is switched off or destroyed, and all of them can be killed at once when
// the owner is taken off its castle.
class PendingSteps {
public:
    // Calls fn once after delay (real time unless unscaled is false), unless the owner went away
    // first; nothing is scheduled without an owner or a call.
    engine::TweenHandle After(engine::Component* owner, float delay, std::function<void()> fn, bool unscaled = true);
    // The same, tied to a scene object's activity instead of a component's.
    engine::TweenHandle After(engine::GameObject* owner, float delay, std::function<void()> fn, bool unscaled = true);
    // Ties a tween to the owner and keeps it to be killed with the others.
    engine::TweenHandle Keep(engine::Component* owner, const engine::TweenHandle& tween);
    // The same, tied to a scene object's activity.
    engine::TweenHandle Keep(engine::GameObject* owner, const engine::TweenHandle& tween);
    // Kills every step still pending; none of their callbacks runs.
    void KillAll();
    // Steps still alive.
    int Count() const;

    // The whole number of repeats a charges stat asks for: 0 for none, a negative or NaN value.
    static int Repeats(float charges);

private:
    engine::TweenHandle Remember(const engine::TweenHandle& tween);

    std::vector<engine::TweenHandle> steps;
};

}  // namespace game
