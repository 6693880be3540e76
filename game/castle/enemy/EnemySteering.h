#pragma once
#include "engine/core/Types.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What every self-driving enemy castle steers and throttles by.
struct EnemySteering {
    // Within this distance the castle only creeps.
    float pursuitDistance = 10.0f;
    // Within this distance the castle stands (or, driving at a point it requested, backs off).
    float stopDistance = 5.0f;
    // Within this distance the castle slows down.
    float slowDownDistance = 15.0f;
    // Steering per 45 degrees off course.
    float steeringSensitivity = 1.0f;

    // -1..1 towards the direction: the signed angle about world up from the chassis' forward to it,
    // over 45 degrees, times the sensitivity; positive turns right.
    float SteeringTowards(const engine::Vector3& forward, const engine::Vector3& direction) const;
    // Throttle for a distance to the point followed, topSpeed in the outer bands; the middle band
    // creeps at 0.1..0.3 (times middleScale).
    float ThrottleFor(float distance, float topSpeed, float middleScale = 1.0f) const;
};

// The direction from one point to another on the ground plane, unit length; zero when the two
// points are (almost) one above the other.
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to);

// What the enemy castles drive at: the player castle's chassis, if there is one.
engine::GameObject* PlayerChassis();
// Enemy crews and modules hold their fire while the player castle lies dead: nothing they shoot
// could hurt it, and the field settles until the run restarts.
bool EnemyHoldsFire();

}  // namespace game
