/*
 * Turns directions and distances into the steering and throttle figures for enemy castles. A zero
 * vector stands for no direction: FlatDirection returns it for points above one another, and
 * SteeringTowards answers it with no steering.
 */
#include "game/castle/enemy/EnemySteering.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

namespace {
constexpr float kTiny = 0.00001f;

// (d - from) / (to - from) within 0..1; a band of no width counts as passed.
float Share(float d, float from, float to) {
    // The negated test also catches a NaN bound before the division. For 7.5 between 5 and 10 the
    // share is 0.5.
    if (!(to > from)) return 1.0f;
    return engine::Mathf::Clamp01((d - from) / (to - from));
}
}  // namespace

float EnemySteering::SteeringTowards(const engine::Vector3& forward, const engine::Vector3& direction) const {
    if (engine::SqrMagnitude(direction) < kTiny * kTiny) return 0.0f;
    const float angle = engine::SignedAngle(forward, direction, engine::Vec3Up);
    // At sensitivity 1, 22.5 degrees off course gives 0.5, and 45 degrees or more gives full
    // steering.
    return std::clamp(angle / 45.0f * steeringSensitivity, -1.0f, 1.0f);
}

float EnemySteering::ThrottleFor(float distance, float topSpeed, float middleScale) const {
    // The bands are tested from the inside out, so each test relies on the ones before it. With
    // the defaults, 7.5 gives 0.2 and 12.5 gives 0.75 of topSpeed.
    if (distance <= stopDistance) return 0.0f;
    if (distance <= pursuitDistance)
        return middleScale * (0.1f + 0.2f * Share(distance, stopDistance, pursuitDistance));
    if (distance <= slowDownDistance)
        return topSpeed * (0.5f + 0.5f * Share(distance, pursuitDistance, slowDownDistance));
    return topSpeed;
}

engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 d = to - from;
    d.y = 0.0f;
    if (engine::Magnitude(d) < kTiny) return engine::Vector3(0.0f);
    return engine::Normalize(d);
}

bool EnemyHoldsFire() { return BasicEntity::PlayerIsDead(); }

engine::GameObject* PlayerChassis() { return PlayerCastle::Instance ? PlayerCastle::Instance->Chassis() : nullptr; }

}  // namespace game
