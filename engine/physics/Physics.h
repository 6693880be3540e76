#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Types.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    // Follow Physics::queriesHitTriggers.
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

// Who steps the simulation.
enum class SimulationMode {
    // Every fixed step, after FixedUpdate.
    FixedUpdate = 0,
    // Only Physics::Simulate; fixed steps still run FixedUpdate.
    Script = 1,
};

// The physics settings and queries of the current engine. Queries first bring the world up to date
// with what scripts move directly: colliders enabled, disabled, moved or resized since the last
// step, static or on a kinematic body, are seen at once. Dynamic bodies (and the shapes they carry)
// keep their simulated pose until the next step, so setting a dynamic body's Transform shows in
// queries after that step; MovePosition / MoveRotation also wait for the step. Settings are per
// process and go back to their defaults in every fresh test world (layer names excepted).
class Physics {
public:
    // Mask of the layer rays skip unless asked for.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast": the default of rays and sweeps.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // Every layer: the default of overlap queries.
    static constexpr int AllLayers = ~0;

    // Acceleration of every body that uses gravity.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Whether fixed steps simulate or only Physics::Simulate does.
    static inline SimulationMode simulationMode = SimulationMode::FixedUpdate;
    // Maximum angular speed (radians per second) of every rigidbody without its own value.
    static inline float defaultMaxAngularSpeed = 7.0f;
    // Whether queries with QueryTriggerInteraction::UseGlobal see triggers.
    static inline bool queriesHitTriggers = true;

    // Nearest collider along the ray; a collider the ray starts inside is not hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything lies along the ray.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest collider met by a ball swept along the ray; colliders the ball overlaps at the start
    // are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the ball, each once, in the order they joined the world.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // OverlapSphere into the caller's buffer: returns how many were written, never more than its
    // size; colliders beyond it are left out.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // OverlapSphereNonAlloc into `size` slots starting at `results`.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int size,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside a turned box (halfExtents are half the edge lengths).
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // OverlapBox into the caller's buffer, as OverlapSphereNonAlloc.
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                  int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether any collider touches the ball.
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes colliders on the two layers pass through each other and never report contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // Whether the two layers pass through each other.
    static bool GetIgnoreLayerCollision(int layer1, int layer2) {
        if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
        return (ignoredLayers_[size_t(layer1)] >> layer2) & 1u;
    }

    // Steps the simulation once by `step` seconds, with its callbacks; only in Script mode.
    static void Simulate(float step);
    // Brings the world up to date with moved transforms now.
    static void SyncTransforms();

    // Restores every setting (not the layer names) to its default.
    static void ResetSettings();

private:
    friend class PhysicsSystem;
    static inline std::array<uint32_t, 32> ignoredLayers_{};
};

}  // namespace engine
