#pragma once
#include <functional>
#include <string>

namespace engine {

class Component;

// Named delayed calls of a component's own method on scaled game time ("Invoke"). They follow the
// engine's time scale (not the tween time scale), run in the tween pass, never inside the call
// that schedules them, and are dropped if the owner is destroyed first.
class Invoker {
public:
    // Calls fn once delaySeconds of scaled time have passed.
    static void Invoke(Component* owner, const std::string& name, float delaySeconds, std::function<void()> fn);
    // Cancels every pending call of the owner.
    static void CancelInvoke(Component* owner);
    // Cancels the owner's pending calls of that name.
    static void CancelInvoke(Component* owner, const std::string& name);
    // True while a call of that name is pending for the owner.
    static bool IsInvoking(Component* owner, const std::string& name);
    // True while any call is pending for the owner.
    static bool IsInvoking(Component* owner);
};

}  // namespace engine
