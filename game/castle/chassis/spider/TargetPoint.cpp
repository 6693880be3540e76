/*
 * Probes the physics scene for ground by casting down from a raised start, so a point slightly
 * under the surface still finds it. The queries keep no state.
 */
#include "game/castle/chassis/spider/TargetPoint.h"

#include "engine/physics/Physics.h"

namespace game {

namespace {

const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const engine::Vector3 kDown{0.0f, -1.0f, 0.0f};

}  // namespace

engine::Vector3 TargetPoint::FitToTheGround(int layerMask, const engine::Vector3& origin, float yOffset,
                                            float rayLength, float sphereCastRadius) {
    // With an offset of 3 and a length of 6, the ray covers heights from 3 above the origin to 3
    // below it. The thin ray goes first because its hit lies exactly under the point; the ball's
    // contact may lie to the side.
    const engine::Vector3 start = origin + kUp * yOffset;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(start, kDown, hit, rayLength, layerMask)) return hit.point;
    if (engine::Physics::SphereCast(start, sphereCastRadius, kDown, hit, rayLength, layerMask)) return hit.point;
    return origin;
}

bool TargetPoint::IsValidStepPoint(const engine::Vector3& origin, int layerMask, float yOffset, float rayLength,
                                   float sphereCastRadius) {
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(origin + kUp * yOffset, sphereCastRadius, kDown, hit, rayLength, layerMask);
}

bool TargetPoint::IsPointInsideCollider(const engine::Vector3& point) {
    if (engine::Physics::CheckSphere(point + engine::Vector3(0.0f, 0.01f, 0.0f), 0.0f)) return true;
    return engine::Physics::Raycast(point, kUp, 1.0f);
}

}  // namespace game
