#pragma once
#include "engine/core/Types.h"

namespace game {

// The ground queries the walking gait uses to put feet down.
class TargetPoint {
public:
    // The ground below `origin`: a ray from yOffset above it straight down over rayLength, then a
    // ball of sphereCastRadius along the same line when the ray misses; origin when both miss.
    static engine::Vector3 FitToTheGround(int layerMask, const engine::Vector3& origin, float yOffset, float rayLength,
                                          float sphereCastRadius);
    // Whether the ball sweep of FitToTheGround finds ground below the point.
    static bool IsValidStepPoint(const engine::Vector3& origin, int layerMask, float yOffset, float rayLength,
                                 float sphereCastRadius);
    // Whether the point lies in a collider: one touches it, or a short ray straight up meets one.
    static bool IsPointInsideCollider(const engine::Vector3& point);
};

}  // namespace game
