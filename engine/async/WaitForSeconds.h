#pragma once
#include "engine/async/WaitAwaiter.h"

namespace engine {

// Routine yield: resume once this many seconds of game time have passed (held while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::ScaledDelay, double(seconds), {}}; }
};

}  // namespace engine
