#pragma once
#include "engine/async/WaitAwaiter.h"

namespace engine {

// Routine yield: resume after the next fixed step (its FixedUpdates and the physics step).
struct WaitForFixedUpdate {
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::FixedUpdate, 0, {}}; }
};

}  // namespace engine
