#pragma once
#include <cstdint>

namespace game {

// How the wheeled drive looks for the ground below its sphere.
enum class groundCheck : int32_t { rayCast = 0, sphereCaste = 1 };

}  // namespace game
