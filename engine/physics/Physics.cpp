/*
 * Static entry point that forwards queries and steps to whichever PhysicsSystem is current at the
 * time of the call. With no current system, queries answer false, zero or an empty list, and
 * stepping or syncing does nothing. The settings are process-wide statics, so they can be changed
 * before any system exists. The list and buffer forms of an overlap query share one system call
 * and differ only in which output they pass.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Repeats the initial values from the header, so a changed default must be edited in both places.
// Clearing the table makes all layers collide again.
void Physics::ResetSettings() {
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    simulationMode = SimulationMode::FixedUpdate;
    defaultMaxAngularSpeed = 7.0f;
    queriesHitTriggers = true;
    ignoredLayers_.fill(0);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Cleared first, so a miss or an absent system doesn't leave an earlier hit in the caller's
    // variable.
    hitInfo = RaycastHit{};
    PhysicsSystem* s = PhysicsSystem::Current();
    return s && s->Raycast(origin, direction, &hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s && s->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    hitInfo = RaycastHit{};
    PhysicsSystem* s = PhysicsSystem::Current();
    return s && s->SphereCast(origin, radius, direction, &hitInfo, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // The empty span and the vector pointer select the growing output; the buffer forms pass the
    // span and a null pointer instead.
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OverlapSphere(center, radius, {}, &out, layerMask, triggers);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapSphere(center, radius, results, nullptr, layerMask, triggers) : 0;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int size, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // Checked before the cast to size_t, which would turn a negative size into an enormous span.
    if (!results || size <= 0) return 0;
    return OverlapSphereNonAlloc(center, radius, std::span<Collider*>(results, size_t(size)), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (PhysicsSystem* s = PhysicsSystem::Current())
        s->OverlapBox(center, halfExtents, orientation, {}, &out, layerMask, triggers);
    return out;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapBox(center, halfExtents, orientation, results, nullptr, layerMask, triggers) : 0;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // One slot is enough for a yes or no: the count is capped at 1, however many colliders touch
    // the ball.
    Collider* one[1] = {nullptr};
    return OverlapSphereNonAlloc(center, radius, std::span<Collider*>(one), layerMask, triggers) > 0;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The numbers serve both as array indices and as shift counts, and either is undefined outside
    // 0 to 31.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // Each row holds the other layer's bit, keeping the table symmetric so a lookup works in
    // either order. For layers 8 and 3, row 8 gets bit 3 (value 8) and row 3 gets bit 8 (value
    // 256). The unsigned 1u keeps a shift by 31 well defined.
    const uint32_t bit1 = 1u << layer2, bit2 = 1u << layer1;
    if (ignore) {
        ignoredLayers_[size_t(layer1)] |= bit1;
        ignoredLayers_[size_t(layer2)] |= bit2;
    } else {
        ignoredLayers_[size_t(layer1)] &= ~bit1;
        ignoredLayers_[size_t(layer2)] &= ~bit2;
    }
}

void Physics::Simulate(float step) {
    // Refused outside Script mode, because a manual step would come on top of the fixed ones and
    // advance time twice.
    if (simulationMode != SimulationMode::Script) {
        Debug::LogError(
            "Physics.Simulate: the simulation already runs every fixed step; set the simulation mode to "
            "Script to step it yourself");
        return;
    }
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Step(step);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SyncTransforms();
}

}  // namespace engine
