/*
 * Each call goes straight to the current TweenSystem, which keeps the pending calls, so nothing is
 * stored here. With no current system, scheduling and cancelling do nothing and both queries
 * answer false.
 */
#include "engine/tween/Invoker.h"

#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

void Invoker::Invoke(Component* owner, const std::string& name, float delaySeconds, std::function<void()> fn) {
    if (TweenSystem* system = TweenSystem::Current()) system->ScheduleInvoke(owner, name, delaySeconds, std::move(fn));
}

void Invoker::CancelInvoke(Component* owner) {
    // A null name pointer asks for the owner's calls whatever their name; the overload below
    // passes a real one.
    if (TweenSystem* system = TweenSystem::Current()) system->CancelInvokes(owner, nullptr);
}

void Invoker::CancelInvoke(Component* owner, const std::string& name) {
    if (TweenSystem* system = TweenSystem::Current()) system->CancelInvokes(owner, &name);
}

bool Invoker::IsInvoking(Component* owner, const std::string& name) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->HasInvoke(owner, &name);
}

bool Invoker::IsInvoking(Component* owner) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->HasInvoke(owner, nullptr);
}

}  // namespace engine
