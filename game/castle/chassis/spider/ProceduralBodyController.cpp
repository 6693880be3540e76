/*
 * Eases a body towards a point over the ground and, if asked, turns it to the slope under its
 * feet. Awake and Start copy the ground layers and foot targets from the gait; LateUpdate then
 * moves the body first and tilts it second. The tilt carries lastBodyUp from one frame to the
 * next.
 */
#include "game/castle/chassis/spider/ProceduralBodyController.h"

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"

namespace game {

namespace {

const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void ProceduralBodyController::Awake() {
    // Without a gait the component's own layers stay in force.
    if (const game::proceduralAnimation* gait = _proceduralAnimation.Get()) layerMask = gait->layerMask;
}

void ProceduralBodyController::Start() {
    if (const game::proceduralAnimation* gait = _proceduralAnimation.Get()) legTargets = gait->legIktargets;
    nbLegs = int32_t(legTargets.size());
    lastBodyUp = transform()->up();
}

float ProceduralBodyController::legInpact() const {
    const game::proceduralAnimation* gait = _proceduralAnimation.Get();
    return gait ? gait->GetAverageLegHeight() * legsImpact : 0.0f;
}

void ProceduralBodyController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = transform();
    const engine::Vector3 position = body->position();
    engine::RaycastHit hit;
    // The probe starts above the body, so ground slightly higher than the body is still found. On
    // a miss the body keeps its position, but the tilt below still runs.
    if (engine::Physics::SphereCast(position + kUp * racastOffset, sphereCastRadius, -kUp, hit, raycastRange,
                                    layerMask)) {
        engine::Vector3 goal = position;
        if (smartBodyPosition) {
            engine::Vector3 sum(0.0f);
            int count = 0;
            for (const engine::Ref<engine::Transform>& target : legTargets)
                if (const engine::Transform* foot = target.Get()) {
                    sum += foot->position();
                    ++count;
                }
            // With no live foot the body keeps its own x and z, and the division by zero is
            // avoided.
            if (count > 0) {
                goal.x = sum.x / float(count);
                goal.z = sum.z / float(count);
            }
        }
        // Ground at 2, height 1 and a leg lift of 0.3 put the goal at 3.3.
        goal.y = hit.point.y + height + legInpact();
        goal += body->TransformDirection(bodyOffset);
        body->SetPosition(engine::Lerp(position, goal, engine::Mathf::Clamp01(dt * bodySpeed)));
    }
    if (bodyOrientation) Tilt(dt);
}

void ProceduralBodyController::Tilt(float dt) {
    engine::Vector3 sum(0.0f);
    for (const engine::Ref<engine::Transform>& target : legTargets) {
        const engine::Transform* foot = target.Get();
        if (!foot) continue;
        engine::RaycastHit hit;
        // Starts 0.1 above the foot, so that a foot resting on the surface still has the ground
        // below it.
        if (engine::Physics::Raycast(foot->position() + kUp * 0.1f, -kUp, hit, 3.0f, layerMask)) sum += hit.normal;
    }
    // No ground under any foot gives no direction to turn to.
    if (engine::SqrMagnitude(sum) <= 0.0f) return;
    engine::Transform* body = transform();
    const engine::Vector3 normal = engine::Normalize(sum);
    const engine::Vector3 up =
        engine::Normalize(engine::MoveTowards(engine::Normalize(lastBodyUp), normal, dt * bodyRotationSpeed));
    // LookRotation points the z axis along the new up; the quarter turn about x then brings the y
    // axis there and leaves the heading forward.
    const engine::Quaternion goal = engine::LookRotation(up, -body->forward()) * engine::Euler(90.0f, 0.0f, 0.0f);
    body->SetRotation(engine::RotateTowards(body->rotation(), goal, bodyRotationSpeed * dt));
    lastBodyUp = body->up();
}

}  // namespace game
