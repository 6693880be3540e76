#pragma once
#include <cstdint>

namespace engine {

// Names one tween in the tween system's slot pool; a slot reused later gets a new generation, so an
// old id never reaches the new tween. The default id names nothing.
struct TweenId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
