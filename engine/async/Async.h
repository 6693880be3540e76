#pragma once
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WaitAwaiter.h"

namespace engine {

namespace detail {

// Goes on when the token is not cancelled; otherwise ends the coroutine as Canceled.
struct CancelCheckAwaiter {
    CancellationToken token;

    bool await_ready() const noexcept { return !token.IsCancellationRequested(); }
    template <AsyncPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        EndAtSuspension(h.promise().core.get(), TaskStatus::Canceled);
    }
    void await_resume() const noexcept {}
};

Task<> WhenAllCores(const std::vector<CoreRef>& cores);

}  // namespace detail

// co_await NextFrame(): resume in the next frame's after-update phase (never in the frame that asked).
inline detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
    return {detail::WaitKind::NextFrame, 0, std::move(token)};
}

// co_await Yield(): our loop has one resumption point per frame, so this is exactly NextFrame().
inline detail::WaitAwaiter Yield(CancellationToken token = {}) { return NextFrame(std::move(token)); }

// co_await Delay(s): resume on the first frame, after the current one, where s seconds of game time
// (or of real time when unscaled) have passed. Scaled delays stand still while the time scale is 0.
inline detail::WaitAwaiter Delay(float seconds, bool unscaled = false, CancellationToken token = {}) {
    return {unscaled ? detail::WaitKind::UnscaledDelay : detail::WaitKind::ScaledDelay, double(seconds),
            std::move(token)};
}
inline detail::WaitAwaiter Delay(float seconds, CancellationToken token) {
    return Delay(seconds, false, std::move(token));
}

// co_await EndIfCancelled(token): the task ends here as Canceled when cancellation was requested.
inline detail::CancelCheckAwaiter EndIfCancelled(CancellationToken token) { return {std::move(token)}; }

// A task that settles once every given task has: Faulted if any faulted, else Canceled if any was
// cancelled, else Succeeded. Results stay readable on the given tasks.
template <typename T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<detail::CoreRef> cores;
    cores.reserve(tasks.size());
    for (const auto& t : tasks) cores.push_back(t.Core());
    return detail::WhenAllCores(cores);
}
template <typename... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    return detail::WhenAllCores(std::vector<detail::CoreRef>{tasks.Core()...});
}

}  // namespace engine
