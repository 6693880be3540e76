#pragma once
#include <cstdint>

namespace engine {

// How a looping tween begins each new loop.
enum class LoopType : uint8_t {
    Restart,      // back to the start value
    Yoyo,         // plays the previous loop backwards
    Incremental,  // carries on from the end value by the same change
};

}  // namespace engine
