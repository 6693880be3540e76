#pragma once
#include "engine/async/Task.h"

namespace engine {

// A started routine: ask whether it still runs, stop it, or wait for it from another coroutine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task<> task) : task_(std::move(task)) {}

    // True while the routine has not finished, been stopped or failed.
    bool IsRunning() const { return task_.Core() && !task_.IsCompleted(); }
    // How it stands; a refused start reads as an empty handle.
    TaskStatus Status() const { return task_.Status(); }
    explicit operator bool() const { return bool(task_.Core()); }
    bool operator==(const RoutineHandle& o) const { return task_.Core() == o.task_.Core(); }

    // The routine seen as a task (for WhenAll or ContinueWith).
    const Task<>& AsTask() const { return task_; }

    detail::TaskAwaiter<void> operator co_await() const noexcept { return {task_.Core()}; }

private:
    Task<> task_;
};

}  // namespace engine
