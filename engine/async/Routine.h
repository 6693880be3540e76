#pragma once
#include <coroutine>
#include <cstddef>

#include "engine/async/RoutineHandle.h"
#include "engine/async/Task.h"
#include "engine/async/WaitAwaiter.h"
#include "engine/async/WaitForEndOfFrame.h"
#include "engine/async/WaitForFixedUpdate.h"
#include "engine/async/WaitForNextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitForSecondsRealtime.h"

namespace engine {

class Behaviour;
class Routine;

namespace detail {

// co_await / co_yield of a routine that has not run yet: it runs as part of the awaiting coroutine,
// with the same owner, and stopping the outer one stops it too.
struct NestedRoutineAwaiter {
    CoreRef child;

    NestedRoutineAwaiter(CoreRef c) : child(std::move(c)) {}
    NestedRoutineAwaiter(NestedRoutineAwaiter&&) noexcept = default;
    NestedRoutineAwaiter& operator=(NestedRoutineAwaiter&&) = delete;
    ~NestedRoutineAwaiter();

    bool await_ready() const noexcept { return !child; }
    template <AsyncPromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return StartNested(h.promise().core.get(), child.get());
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// A routine owned by a Behaviour. Writing one does not run it: StartCoroutine (or yielding it from
// another routine) does, synchronously up to its first yield. It stops for good when its owner is
// disabled, deactivated or destroyed.
//   Routine Blink() { for (;;) { Toggle(); co_yield WaitForSeconds(0.5f); } }
class Routine {
public:
    class promise_type : public detail::PromiseBase {
    public:
        promise_type();
        Routine get_return_object();
        std::suspend_always initial_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}

        // co_yield nullptr: wait for the next frame.
        detail::WaitAwaiter yield_value(std::nullptr_t) const { return {detail::WaitKind::NextFrame, 0, {}}; }
        WaitForNextFrame yield_value(WaitForNextFrame w) const { return w; }
        WaitForSeconds yield_value(WaitForSeconds w) const { return w; }
        WaitForSecondsRealtime yield_value(WaitForSecondsRealtime w) const { return w; }
        WaitForEndOfFrame yield_value(WaitForEndOfFrame w) const { return w; }
        WaitForFixedUpdate yield_value(WaitForFixedUpdate w) const { return w; }
        // co_yield Other(): run a nested routine to its end.
        detail::NestedRoutineAwaiter yield_value(Routine&& nested) const;
        // co_yield handle: wait for a routine started elsewhere.
        detail::TaskAwaiter<void> yield_value(const RoutineHandle& started) const { return {started.AsTask().Core()}; }
        // co_yield task: wait for a task.
        template <typename T>
        detail::TaskAwaiter<T> yield_value(const Task<T>& task) const {
            return {task.Core()};
        }
    };

    Routine(Routine&& other) noexcept = default;
    Routine& operator=(Routine&& other) noexcept;
    // A routine that was never started is discarded without running.
    ~Routine();

    detail::NestedRoutineAwaiter operator co_await() && { return {std::move(core_)}; }

private:
    explicit Routine(detail::CoreRef core) : core_(std::move(core)) {}
    friend RoutineHandle StartCoroutine(Behaviour* owner, Routine routine);

    detail::CoreRef core_;
};

// Starts the routine on the owner, running it at once up to its first yield. An owner that is missing,
// inactive or disabled is refused with an error and the routine never runs (the handle is empty).
RoutineHandle StartCoroutine(Behaviour* owner, Routine routine);
// Stops a started routine (and the routine it is yielding on); it is never resumed. Safe on any handle.
void StopCoroutine(const RoutineHandle& routine);
// Stops every routine the owner started.
void StopAllCoroutines(Behaviour* owner);

}  // namespace engine
