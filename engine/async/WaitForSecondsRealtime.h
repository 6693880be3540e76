#pragma once
#include "engine/async/WaitAwaiter.h"

namespace engine {

// Routine yield: resume once this many seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::UnscaledDelay, double(seconds), {}}; }
};

}  // namespace engine
