#pragma once
#include "engine/async/WaitAwaiter.h"

namespace engine {

// Routine yield: resume in this frame's end-of-frame phase, after LateUpdate (next frame's if already past it).
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::EndOfFrame, 0, {}}; }
};

}  // namespace engine
