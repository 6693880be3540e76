#pragma once
#include "engine/core/Types.h"

namespace engine {

// Where a finger is in its life this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the game reads it (screen pixels, origin bottom-left).
struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};
    // Movement since the previous frame.
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
