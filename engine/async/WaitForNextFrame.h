#pragma once
#include "engine/async/WaitAwaiter.h"

namespace engine {

// Routine yield: resume in the next frame's after-update phase (the same as co_yield nullptr).
struct WaitForNextFrame {
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::NextFrame, 0, {}}; }
};

}  // namespace engine
