#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Types.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;

namespace detail {
struct ColliderState;
struct BodyState;
struct PhysicsWorld;
}  // namespace detail

// One engine's physics world. Each fixed step in FixedUpdate mode it pushes moved colliders and
// kinematic bodies to the simulation, steps it once by exactly the fixed step, writes dynamic bodies
// back to their Transforms, and then reports contacts: trigger and collision enter, stay and exit,
// once per collider pair per step, to the objects of both colliders (and of their rigidbodies).
// A trigger contact needs a rigidbody (kinematic counts) on at least one side; a collision needs a
// dynamic body on at least one side. While both sides sleep (or one sleeps and the other is static)
// the pair keeps touching without stay reports, as in the usual engine. Stepping is deterministic:
// identical worlds driven alike stay identical.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The current engine's physics, or null when it has none.
    static PhysicsSystem* Current();

    // Steps once when the simulation mode is FixedUpdate.
    void FixedStep(float fixedDeltaTime) override;
    // One full step (sync, simulate, write back, callbacks), whatever the simulation mode.
    void Step(float dt);
    // Pushes every change of colliders and bodies to the simulation now.
    void SyncTransforms();

    // The queries behind the Physics facade; `hit` may be null.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers);
    // Overlap queries write at most results.size() colliders and return how many; with `all` set,
    // every collider found is appended to it instead.
    int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, std::vector<Collider*>* all,
                      int layerMask, QueryTriggerInteraction triggers);
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                   std::span<Collider*> results, std::vector<Collider*>* all, int layerMask,
                   QueryTriggerInteraction triggers);

    // Colliders and bodies in the world (for tests and benchmarks).
    int colliderCount() const;
    int bodyCount() const;
    // Changes whenever the scene's still geometry may have changed: a solid collider that no rigidbody
    // carries entered or left the world, or became or stopped being one (a trigger switch, a body
    // added or removed above it). Counted when changes are pushed (SyncTransforms, a query or a step).
    uint64_t staticGeometryVersion() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend struct detail::PhysicsWorld;

    static detail::ColliderState*& StateOf(Collider& collider);
    static detail::BodyState*& StateOf(Rigidbody& body);
    static detail::ColliderState* StateOf(const Collider& collider);
    static detail::BodyState* StateOf(const Rigidbody& body);

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderParentChanged(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void BodyParentChanged(Rigidbody* body);

    Vector3 BodyVelocity(const Rigidbody* body) const;
    void SetBodyVelocity(Rigidbody* body, const Vector3& value);
    Vector3 BodyAngularVelocity(const Rigidbody* body) const;
    void SetBodyAngularVelocity(Rigidbody* body, const Vector3& value);
    Vector3 BodyPosition(const Rigidbody* body) const;
    Quaternion BodyRotation(const Rigidbody* body) const;
    void BodyAddForce(Rigidbody* body, const Vector3& force, ForceMode mode);
    void BodyAddTorque(Rigidbody* body, const Vector3& torque, ForceMode mode);
    void BodyAddForceAtPosition(Rigidbody* body, const Vector3& force, const Vector3& point, ForceMode mode);
    void BodyMove(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
    void BodySleep(Rigidbody* body, bool sleep);
    bool BodySleeping(const Rigidbody* body) const;

    std::unique_ptr<detail::PhysicsWorld> impl_;
};

}  // namespace engine
