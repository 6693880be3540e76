/*
 * Runs the life of a task or routine: its coroutine frame is attached to a counted core, suspends
 * and resumes by numbered waits, and ends by settling that core. A wait passes through BeginWait,
 * which may end the coroutine instead, and comes back through ResumeWait or EndWait. A body that
 * reaches its end goes through FinishFrame and a stopped one through Kill, and both lead to
 * Complete, which calls the waiting parties. Handles and continuations hold the core rather than
 * the frame, so the result outlives the code that made it.
 */
#include "engine/async/TaskCore.h"

#include <exception>

#include "engine/async/Async.h"
#include "engine/async/AsyncSystem.h"
#include "engine/async/Task.h"
#include "engine/async/WaitAwaiter.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {
namespace detail {

// The count sits in the core and starts at 0, so a raw pointer to a live core can be wrapped again
// at any time, as the keep variables below do.
CoreRef::CoreRef(TaskCore* core) : core_(core) {
    if (core_) ++core_->refs;
}

CoreRef::~CoreRef() {
    if (core_ && --core_->refs == 0) delete core_;
}

bool TaskCore::Stale() const {
    if (!hasOwner) return false;
    Object* o = owner.Get();
    if (!o) return true;
    // The cast needs an epoch owner to be a Component. Bound at epoch 4, the core turns stale as
    // soon as the owner reports 5, even if it is enabled again by then.
    return epochOwner && static_cast<const Component*>(o)->DisableEpoch() != epoch;
}

namespace {

// A child that ends Faulted with "x" makes the waiting parent Faulted with "x" too. The parent's
// frame is destroyed, not resumed, so a catch block around its co_await never runs.
void OnAwaitedSettled(TaskCore& target, uint32_t waitId, TaskCore& completed) {
    if (completed.status == TaskStatus::Succeeded)
        ResumeWait(&target, waitId);
    else
        EndWait(&target, waitId, completed.status, completed.error);
}

void TrackOwned(TaskCore* core) {
    // Cores made without a coroutine, such as those of WhenAllCores, never pass through Attach and
    // have no system of their own.
    AsyncSystem* system = core->system ? core->system : AsyncSystem::Find();
    if (system) system->Track(core);
}

}  // namespace

void Complete(TaskCore* core, TaskStatus status, const std::string& error) {
    if (core->Done()) return;
    CoreRef keep(core);
    core->status = status;
    // FinishFrame passes no message, so an empty one must leave the text stored by RecordException
    // in place.
    if (!error.empty()) core->error = error;
    core->waiting = false;
    core->awaiting = nullptr;
    core->nestedChild = nullptr;
    std::vector<Continuation> list;
    // The status is already set and the list emptied here, so a callback that reaches this core
    // again finds it settled and returns early.
    list.swap(core->continuations);
    for (auto& k : list) k.fn(*k.target, k.waitId, *core);
}

void Kill(TaskCore* core, TaskStatus status, const std::string& error) {
    if (core->Done()) return;
    CoreRef keep(core);
    if (TaskCore* child = core->nestedChild) {
        core->nestedChild = nullptr;
        Kill(child, status, error);
        // Settling the child calls its continuations, and the parent is normally among them, so
        // this core may already have been ended through EndWait.
        if (core->Done()) return;
    }
    if (core->running) {
        // Its code is on the stack right now; it ends at its next suspension instead.
        if (core->pendingKill == TaskStatus::Pending) core->pendingKill = status;
        return;
    }
    if (std::coroutine_handle<> frame = core->frame) {
        // Destroying the frame runs the destructors of its locals, which may call back into this
        // core. With the handle cleared first, the frame can't be destroyed twice.
        core->frame = {};
        frame.destroy();
    }
    Complete(core, status, error);
}

void EndAtSuspension(TaskCore* core, TaskStatus status, const std::string& error) {
    core->running = false;
    Kill(core, status, error);
}

// After a false return the frame may be gone, so the caller must not touch the awaiter or anything
// else in it.
bool BeginWait(TaskCore* core) {
    core->running = false;
    if (!core->system) {
        const std::string message = "a task waited, but the current engine has no AsyncSystem";
        LogFault(message);
        Kill(core, TaskStatus::Faulted, message);
        return false;
    }
    if (core->system->ShuttingDown() || core->Stale()) {
        Kill(core, TaskStatus::Canceled);
        return false;
    }
    if (core->pendingKill != TaskStatus::Pending) {
        Kill(core, core->pendingKill);
        return false;
    }
    // A new number outdates earlier wake-ups: once wait 2 begins, a late ResumeWait or EndWait
    // carrying 1 is ignored.
    ++core->waitId;
    core->waiting = true;
    return true;
}

void ResumeWait(TaskCore* core, uint32_t waitId) {
    if (!core->frame || !core->waiting || core->waitId != waitId || core->Done()) return;
    if (!core->system || core->system->ShuttingDown() || core->Stale()) {
        Kill(core, TaskStatus::Canceled);
        return;
    }
    CoreRef keep(core);
    // The wait is cleared before resuming because the body may start another one before resume
    // returns, and clearing afterwards would erase it.
    core->waiting = false;
    core->awaiting = nullptr;
    core->nestedChild = nullptr;
    core->running = true;
    core->frame.resume();
}

void EndWait(TaskCore* core, uint32_t waitId, TaskStatus status, const std::string& error) {
    if (core->frame && core->waiting && core->waitId == waitId && !core->Done()) Kill(core, status, error);
}

bool AwaitCore(TaskCore* parent, TaskCore* child, bool nested) {
    // Ending the parent destroys its frame and the awaiter's reference to the child, while
    // child->error is still being read.
    CoreRef keepChild(child);
    if (child->Done()) {
        if (child->status == TaskStatus::Succeeded) return false;
        EndAtSuspension(parent, child->status, child->error);
        return true;
    }
    InheritOwner(child, parent);
    if (!BeginWait(parent)) return true;
    parent->awaiting = child;
    if (nested) parent->nestedChild = child;
    child->continuations.push_back({CoreRef(parent), parent->waitId, &OnAwaitedSettled});
    return true;
}

bool StartNested(TaskCore* parent, TaskCore* child) {
    CoreRef keepChild(child);
    if (child->started || !child->frame) return AwaitCore(parent, child, false);
    if (parent->Stale() || parent->pendingKill != TaskStatus::Pending) {
        Kill(child, TaskStatus::Canceled);
        EndAtSuspension(parent, TaskStatus::Canceled);
        return true;
    }
    child->started = true;
    InheritOwner(child, parent);
    child->running = true;
    child->frame.resume();
    // The child has run to its first suspension or its end by now. If it already succeeded, this
    // returns false and the parent goes on without waiting a frame.
    return AwaitCore(parent, child, true);
}

void InheritOwner(TaskCore* child, const TaskCore* parent) {
    // With A waiting on B and B on C, binding A reaches B, then C. The walk stops at the first
    // core that is settled or already bound.
    if (!parent->hasOwner) return;
    // A task with its own binding keeps it, and so does what it waits on.
    for (TaskCore* k = child; k && !k->Done() && !k->hasOwner; k = k->awaiting) {
        k->hasOwner = true;
        k->owner = parent->owner;
        k->epochOwner = parent->epochOwner;
        k->epoch = parent->epoch;
        TrackOwned(k);
    }
}

void BindOwner(TaskCore* core, Object* owner, bool epochOwner, uint32_t epoch) {
    if (core->Done()) return;
    if (!IsAlive(owner)) {
        Kill(core, TaskStatus::Canceled);
        return;
    }
    core->hasOwner = true;
    core->owner = Ref<Object>(owner);
    core->epochOwner = epochOwner;
    core->epoch = epoch;
    TrackOwned(core);
    if (core->awaiting) InheritOwner(core->awaiting, core);
}

void FinishFrame(std::coroutine_handle<> frame, TaskCore* core) {
    CoreRef keep(core);
    // The core is detached from the frame before destruction and settled after it, so waiters run
    // when the body's locals are already gone.
    core->running = false;
    core->frame = {};
    const TaskStatus outcome = core->outcome;
    frame.destroy();
    Complete(core, outcome);
}

void RecordException(TaskCore* core) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, so this must be called from within a handler, as
        // unhandled_exception is. The core is settled later, in FinishFrame.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    core->outcome = TaskStatus::Faulted;
    core->error = what;
    if (core->routine && core->owner)
        LogFault(Format("routine on '{0}': {1}", core->owner->GetName(), what));
    else
        LogFault(what);
}

void LogFault(const std::string& message) { Debug::LogError(Format("Async task failed: {0}", message)); }

void Wait(TaskCore* core, WaitKind kind, double seconds, const CancellationToken& token) {
    // The token lives in the awaiter, inside the frame that may be destroyed below: hold a share.
    std::shared_ptr<CancelState> state = token.State();  // NOLINT(performance-unnecessary-copy-initialization)
    if (state && state->canceled) {
        EndAtSuspension(core, TaskStatus::Canceled);
        return;
    }
    if (!BeginWait(core)) return;
    core->system->Enqueue(kind, core, core->waitId, seconds);
    if (state) state->Register(core, core->waitId);
}

PromiseBase::~PromiseBase() {
    core->frame = {};
    if (core->system) {
        core->system->Unlink(core.get());
        core->system = nullptr;
    }
}

void PromiseBase::Attach(std::coroutine_handle<> frame, bool lazy) {
    core->frame = frame;
    core->started = !lazy;
    // A task's body starts right after this call, so it counts as running. A lazy frame is marked
    // so only when StartNested resumes it.
    core->running = !lazy;
    if (AsyncSystem* system = AsyncSystem::Find()) {
        core->system = system;
        system->Link(core.get());
    }
}

namespace {

// Settles once every child has.
class WhenAllCore final : public TaskCore {
public:
    size_t remaining = 0;
    bool anyCanceled = false;
    bool anyFaulted = false;
    std::string firstError;

    // A fault outranks a cancellation whatever the order, and the first fault's message is kept.
    void Account(TaskStatus childStatus, const std::string& childError) {
        if (childStatus == TaskStatus::Faulted && !anyFaulted) {
            anyFaulted = true;
            firstError = childError;
        }
        if (childStatus == TaskStatus::Canceled) anyCanceled = true;
        if (--remaining > 0) return;
        const TaskStatus result = anyFaulted    ? TaskStatus::Faulted
                                  : anyCanceled ? TaskStatus::Canceled
                                                : TaskStatus::Succeeded;
        Complete(this, result, firstError);
    }
};

void OnWhenAllChild(TaskCore& target, uint32_t, TaskCore& completed) {
    static_cast<WhenAllCore&>(target).Account(completed.status, completed.error);
}

}  // namespace

Task<> WhenAllCores(const std::vector<CoreRef>& cores) {
    auto* all = new WhenAllCore();
    CoreRef ref(all);
    // One extra count held until every child is registered, so it cannot settle half-way.
    all->remaining = cores.size() + 1;
    for (const CoreRef& c : cores) {
        if (!c || c->Done())
            all->Account(c ? c->status : TaskStatus::Succeeded, c ? c->error : std::string());
        else
            c->continuations.push_back({ref, 0, &OnWhenAllChild});
    }
    // Drops the extra count. With two pending children it goes from 3 to 2, and with an empty list
    // from 1 to 0, which succeeds at once.
    all->Account(TaskStatus::Succeeded, {});
    return Task<>(ref);
}

}  // namespace detail

const std::string& TaskBase::Error() const {
    static const std::string empty;
    return core_ ? core_->error : empty;
}

void TaskBase::Forget(Object* owner) const {
    // Without an epoch, disabling the owner does not end the task; only the owner's destruction
    // does.
    if (core_) detail::BindOwner(core_.get(), owner, false, 0);
}

}  // namespace engine
