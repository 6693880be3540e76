#pragma once
#include <cstdint>

namespace game {

// How the wheeled drive pushes its sphere.
enum class MovementMode : int32_t { Velocity = 0, AngularVelocity = 1 };

}  // namespace game
