#pragma once
#include <coroutine>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine::detail {

// Puts the coroutine in one of the AsyncSystem's queues, or ends it when its token is already cancelled.
void Wait(TaskCore* core, WaitKind kind, double seconds, const CancellationToken& token);

// The awaiter behind NextFrame, Delay and the routines' yield instructions.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    CancellationToken token;

    bool await_ready() const noexcept { return false; }
    template <AsyncPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        Wait(h.promise().core.get(), kind, seconds, token);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine::detail
