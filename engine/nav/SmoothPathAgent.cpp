#include "engine/nav/SmoothPathAgent.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothPathAgent::NextSpeed(float currentSpeed, float distanceToStop, bool hold, float deltaTime) const {
    const float a = std::max(acceleration, 1e-3f);
    // The fastest speed from which braking at full deceleration still stops in the distance left.
    const float brake = std::sqrt(2.0f * a * distanceToStop);
    const float wanted = hold ? 0.0f : std::min(maxSpeed, brake);
    const float step = a * deltaTime;
    if (currentSpeed < wanted) return std::min(wanted, currentSpeed + step);
    return std::max(wanted, currentSpeed - step);
}

}  // namespace engine
