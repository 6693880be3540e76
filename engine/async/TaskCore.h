#pragma once
#include <coroutine>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/TaskStatus.h"
#include "engine/core/Ref.h"

namespace engine {

class AsyncSystem;

namespace detail {

class TaskCore;

// Shared handle to a TaskCore. Everything runs on the main thread, so the count is a plain integer.
class CoreRef {
public:
    CoreRef() = default;
    CoreRef(TaskCore* core);
    CoreRef(const CoreRef& other) : CoreRef(other.core_) {}
    CoreRef(CoreRef&& other) noexcept : core_(std::exchange(other.core_, nullptr)) {}
    CoreRef& operator=(CoreRef other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }
    ~CoreRef();

    TaskCore* get() const { return core_; }
    TaskCore* operator->() const { return core_; }
    TaskCore& operator*() const { return *core_; }
    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const CoreRef& o) const { return core_ == o.core_; }

private:
    TaskCore* core_ = nullptr;
};

// Runs when an awaited core settles; target is the core that waits, waitId the wait it registered.
using ContinuationFn = void (*)(TaskCore& target, uint32_t waitId, TaskCore& completed);

// One party waiting on a core.
struct Continuation {
    CoreRef target;
    uint32_t waitId;
    ContinuationFn fn;
};

// Which queue of the AsyncSystem a suspended coroutine waits in.
enum class WaitKind { NextFrame, ScaledDelay, UnscaledDelay, EndOfFrame, FixedUpdate };

// The shared state of one task or routine: status, result, its coroutine frame while it has one,
// who waits on it and what it is bound to. Handles (Task, RoutineHandle) and queues point here, never
// at the frame, so a frame can be destroyed while others still hold the task.
class TaskCore {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    virtual ~TaskCore() = default;

    // True when the owner this core is bound to is gone (or, for an epoch owner, was disabled).
    bool Stale() const;
    bool Done() const { return status != TaskStatus::Pending; }

    uint32_t refs = 0;
    TaskStatus status = TaskStatus::Pending;
    // What the body ended with when it ran to the end (Faulted after an escaped exception).
    TaskStatus outcome = TaskStatus::Succeeded;
    // A stop asked while the coroutine was running; carried out at its next suspension.
    TaskStatus pendingKill = TaskStatus::Pending;
    std::coroutine_handle<> frame;
    AsyncSystem* system = nullptr;
    bool running = false;
    bool waiting = false;
    bool started = true;
    bool routine = false;
    bool hasOwner = false;
    bool epochOwner = false;
    bool tracked = false;
    uint32_t waitId = 0;
    uint32_t epoch = 0;
    Ref<Object> owner;
    // While waiting on another task: that task (owner inheritance walks this chain).
    TaskCore* awaiting = nullptr;
    // While waiting on a nested routine it started: stopping this core stops that one first.
    TaskCore* nestedChild = nullptr;
    std::vector<Continuation> continuations;
    std::string error;
    // Links of the AsyncSystem's list of live frames.
    TaskCore* prev = nullptr;
    TaskCore* next = nullptr;
    bool linked = false;
};

// A core that also keeps a result.
template <typename T>
class ValueCore final : public TaskCore {
public:
    std::optional<T> value;
};

// Marks the core settled and runs whoever waits on it.
void Complete(TaskCore* core, TaskStatus status, const std::string& error = {});
// Ends a core now: destroys its frame (never resuming it) and settles it; deferred while it runs.
void Kill(TaskCore* core, TaskStatus status, const std::string& error = {});
// Called from an await_suspend: ends the coroutine there instead of suspending it.
void EndAtSuspension(TaskCore* core, TaskStatus status, const std::string& error = {});
// Called from an await_suspend before registering a wait; false when the core was ended instead.
bool BeginWait(TaskCore* core);
// Resumes the core if it still waits on wait waitId (and its owner still stands).
void ResumeWait(TaskCore* core, uint32_t waitId);
// Ends the core if it still waits on wait waitId.
void EndWait(TaskCore* core, uint32_t waitId, TaskStatus status, const std::string& error = {});
// Suspends parent until child settles; false when parent may go on at once (child succeeded).
bool AwaitCore(TaskCore* parent, TaskCore* child, bool nested);
// Starts a not-yet-run routine as part of parent and waits for it (false: go on at once).
bool StartNested(TaskCore* parent, TaskCore* child);
// Binds the core (and the chain it waits on) to an owner; steps after the owner's death never run.
void BindOwner(TaskCore* core, Object* owner, bool epochOwner, uint32_t epoch);
// Passes parent's owner down to child and the chain it waits on, where they have none.
void InheritOwner(TaskCore* child, const TaskCore* parent);
// Runs the frame's end: destroys it and settles the core with the body's outcome.
void FinishFrame(std::coroutine_handle<> frame, TaskCore* core);
// Records an exception that escaped the body and logs it.
void RecordException(TaskCore* core);
// Logs a task's failure as an error.
void LogFault(const std::string& message);

}  // namespace detail
}  // namespace engine
