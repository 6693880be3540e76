/*
 * Creates routines, starts them on an owning Behaviour and stops them. A Routine is responsible
 * for its core until the routine starts, and destroying it before then kills the coroutine.
 * StartCoroutine takes the core over, ties it to the owner, registers it with the AsyncSystem and
 * runs it up to its first suspension.
 */
#include "engine/async/Routine.h"

#include "engine/async/AsyncSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {

namespace detail {

NestedRoutineAwaiter::~NestedRoutineAwaiter() {
    // A child that was yielded but never started has no Routine left to clean it up.
    if (child && !child->started) Kill(child.get(), TaskStatus::Canceled);
}

}  // namespace detail

Routine::promise_type::promise_type() : PromiseBase(new detail::TaskCore()) { core->routine = true; }

Routine Routine::promise_type::get_return_object() {
    Attach(std::coroutine_handle<promise_type>::from_promise(*this), true);
    return Routine(core);
}

detail::NestedRoutineAwaiter Routine::promise_type::yield_value(Routine&& nested) const {
    // Moving the core out leaves the nested Routine empty, so its destructor does not kill the
    // child.
    return {std::move(nested.core_)};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old core goes to a temporary whose destructor kills it if unstarted, after core_
        // already holds the new one.
        Routine discarded(std::move(*this));
        core_ = std::move(other.core_);
    }
    return *this;
}

Routine::~Routine() {
    if (core_ && !core_->started) detail::Kill(core_.get(), TaskStatus::Canceled);
}

RoutineHandle StartCoroutine(Behaviour* owner, Routine routine) {
    detail::CoreRef core = std::move(routine.core_);
    if (!core) return {};
    // The core has left the Routine parameter, so a refusal has to kill it explicitly.
    auto refuse = [&core](const std::string& message) {
        Debug::LogError(message);
        detail::Kill(core.get(), TaskStatus::Canceled);
        return RoutineHandle();
    };
    if (!IsAlive(owner))
        return refuse("StartCoroutine: the owner is missing or destroyed; the routine was not started");
    if (!owner->isActiveAndEnabled())
        return refuse(
            Format("StartCoroutine: '{0}' is inactive or disabled; the routine was not started", owner->GetName()));
    if (!core->system) return refuse("StartCoroutine: the current engine has no AsyncSystem");
    // Ownership and the epoch are recorded before the first resume, because the routine's own
    // first step may disable or destroy the owner.
    core->hasOwner = true;
    core->owner = Ref<Object>(owner);
    core->epochOwner = true;
    core->epoch = owner->DisableEpoch();
    core->system->Track(core.get());
    core->started = true;
    core->running = true;
    core->frame.resume();
    // The routine may already have finished by now; the local reference kept its core alive for
    // the handle.
    return RoutineHandle(Task<>(core));
}

void StopCoroutine(const RoutineHandle& routine) {
    // An empty handle, as a refused start returns, is ignored.
    if (const auto& core = routine.AsTask().Core()) detail::Kill(core.get(), TaskStatus::Canceled);
}

void StopAllCoroutines(Behaviour* owner) {
    if (!owner) return;
    if (AsyncSystem* system = AsyncSystem::Find()) system->StopRoutinesOf(owner);
}

}  // namespace engine
