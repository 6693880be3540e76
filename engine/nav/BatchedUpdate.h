#pragma once
#include <functional>

namespace engine {

class Component;

// One loop that runs the per-frame step of many components, after the agents have moved in the
// navigation phase (after Update, before LateUpdate). Components add themselves when enabled and
// remove themselves when disabled; a step only runs while its owner is enabled and active.
class BatchedUpdate {
public:
    // Registers (or replaces) the owner's step; it first runs in the next navigation phase.
    static void Add(Component* owner, std::function<void()> step);
    // Drops the owner's step; safe from inside a step and for an owner never added.
    static void Remove(Component* owner);
};

}  // namespace engine
