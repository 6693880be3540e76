#pragma once
// Private to engine/physics: the Bullet world behind PhysicsSystem, shared by its source files.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Transform;

namespace detail {

inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;
// Solid contacts count while the shapes are this close; triggers only when they overlap.
inline constexpr float kContactOffset = 0.01f;
// Overlap queries report shapes that touch within this distance.
inline constexpr float kOverlapTolerance = 1e-4f;
// Rays and sweeps without a limit stop here, far beyond any scene.
inline constexpr float kMaxQueryDistance = 1e6f;
inline constexpr float kMinMass = 1e-7f;
inline constexpr float kDefaultBoxMargin = 0.04f;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform MakeTransform(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// The layer of a collider's object, as the layer matrix numbers it.
int LayerOf(const Collider* c);

// The local pose of every transform from one up to (not including) a stop, to tell cheaply whether
// anything that places a collider or body has changed since it was last pushed.
struct TransformChain {
    // One transform of the chain as last seen.
    struct Link {
        const Transform* t;
        Vector3 p;
        Quaternion r;
        Vector3 s;
    };
    // What a refresh found.
    struct Result {
        bool changed = false;
        bool topologyChanged = false;
        bool reachedStop = true;
    };
    std::vector<Link> links;

    // Compares the chain with the transforms as they are now and takes them over.
    Result Refresh(const Transform* start, const Transform* stop);
};

struct BodyState;
struct PhysicsWorld;

// What the world keeps of one collider in it. It watches the collider's transform, so only
// colliders that moved are looked at again.
struct ColliderState final : TransformWatcher {
    void TransformChanged(Transform&) override;

    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    // The object's layer as of the last step, for the contact rules.
    int layer = 0;
    uint64_t serial = 0;
    size_t index = 0;
    // Attachment and backend objects must be (re)made before the next query or step.
    bool dirty = false;
    // Its transform (or a parent) changed since it was last looked at.
    bool moved = false;
    // Out of the world, kept only until the lists that may still name it are emptied.
    bool retired = false;
    bool trigger = false;
    BodyState* body = nullptr;
    bool inCompound = false;
    // Part of a dynamic body's shape: placed by the simulation, not polled between steps.
    bool simulated = false;
    int childIndex = -1;
    ColliderGeometry geometry;
    ColliderGeometry scaled;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool poseDirty = false;
    // Counted in the static geometry version: a solid shape no rigidbody carries.
    bool still = false;
    // Joined or moved since the last step, so it is tested even against sleeping bodies once.
    bool fresh = false;
    TransformChain chain;
    uint32_t stamp = 0;
    uint32_t excludeStamp = 0;
};

// What the world keeps of one rigidbody in it; it watches the body's transform.
struct BodyState final : TransformWatcher {
    void TransformChanged(Transform&) override;

    PhysicsWorld* world = nullptr;
    Rigidbody* rb = nullptr;
    Transform* transform = nullptr;
    // A single child placed at the body's frame is the body's shape itself, without a compound.
    bool direct = false;
    uint64_t serial = 0;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;
    // Colliders that move with the body on their own: triggers and meshes.
    std::vector<ColliderState*> loners;
    // Shapes go in before the body joins the world, at the first sync after it was added.
    bool inWorld = false;
    bool rebuild = false;
    bool childPosesDirty = false;
    // In the list of bodies whose shape or child poses are to be redone.
    bool reshapeQueued = false;
    bool moved = false;
    bool retired = false;
    TransformChain chain;
    bool kinematic = false;
    float mass = 1.0f;
    Vector3 com{0.0f};
    Vector3 scale{1.0f};
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float maxAngular = 7.0f;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool movedByTarget = false;
    Vector3 pendingAngularAcceleration{0.0f};
    Vector3 preStepVelocity{0.0f};
    Vector3 gravity{0.0f};
};

// The collider a backend object stands for alone, or null.
inline ColliderState* AsCollider(const btCollisionObject* o) {
    return o && o->getUserIndex() == kColliderTag ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}

// The rigidbody a backend object stands for, or null.
inline BodyState* AsBody(const btCollisionObject* o) {
    return o && o->getUserIndex() == kBodyTag ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}

// The collider behind a hit: the object's own, or the compound child at `index`.
ColliderState* Resolve(const btCollisionObject* o, int index);
// The collider behind a narrow-phase wrapper (compound children and mesh triangles included).
ColliderState* FromWrapper(const btCollisionObjectWrapper* w);
// The rigidbody a collider moves with, or null.
inline Rigidbody* BodyOf(const ColliderState* s) { return s && s->body ? s->body->rb : nullptr; }

// Sets Bullet's global contact hooks: material mixing for new points, and the contact rules for
// the children of compound shapes.
void InstallContactHooks();

// Keeps pairs that can never produce anything out of the broad phase.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Lets only pairs that may touch by the contact rules into the narrow phase.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) override;
};

// Damping and the angular speed limit act on the solved velocities, before they move the bodies.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar dt) override;
};

// One touching point of a solid pair, seen from the pair's lower-serial collider `a`.
struct ContactEntry {
    Vector3 point;
    Vector3 normal;  // from b towards a
    float separation;
    float impulse;
};

// Consecutive points of one manifold that belong to one collider pair.
struct ContactRun {
    uint64_t lo, hi;
    bool trigger;
    bool awake;
    ColliderState* a;
    ColliderState* b;
    size_t first, count;
};

// A pair of colliders in touch at the end of a step.
struct PairRecord {
    uint64_t lo, hi;
    bool trigger;
    // False while both sides sleep or stand still: the pair still touches but reports no stay.
    bool awake;
    // Kept alive (retired, not freed) until the step after they leave, so the record can tell.
    ColliderState* a;
    ColliderState* b;
    size_t first = 0, count = 0;  // its points in the step's contact list
};

// One contact report of a step, delivered once the step's pairs are all known.
struct ContactEvent {
    const PairRecord* pair;
    ContactPhase phase;
};

// The simulation behind one PhysicsSystem: the Bullet world and what it keeps of every collider and
// body. Shapes, bodies and mass, sync, contacts and queries each live in their own source file.
struct PhysicsWorld {
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    uint64_t nextSerial = 1;
    uint64_t staticGeometryVersion = 0;
    bool stepping = false;
    uint32_t stamp = 0;

    // The work a sync has to do; a query with nothing in them costs nothing.
    std::vector<ColliderState*> movedColliders;
    std::vector<BodyState*> movedBodies;
    std::vector<ColliderState*> unattached;
    std::vector<BodyState*> reshaped;
    std::vector<ColliderState*> reposed;
    std::vector<BodyState*> joining;
    // Collider settings edits as of the last query and the last step (see ColliderSetting).
    uint64_t editsSeen = 0;
    uint64_t editsSeenByStep = 0;
    // States of colliders and bodies that left, kept until the end of the next step so that no
    // list or contact record names a freed one.
    std::vector<std::unique_ptr<ColliderState>> retiredColliders;
    std::vector<std::unique_ptr<BodyState>> retiredBodies;
    // The body whose simulated pose is being written to its transform; it and its shapes moved
    // together, so they need no second look.
    const BodyState* writingBack = nullptr;

    std::vector<PairRecord> pairs;
    std::vector<PairRecord> nextPairs;
    std::vector<ContactEntry> contacts;
    std::vector<ContactRun> runs;
    std::vector<ContactEvent> events;
    std::vector<ColliderState*> found;
    std::vector<const btCollisionObject*> candidates;
    Collision scratch;

    PhysicsWorld();
    ~PhysicsWorld();

    // What the world keeps of a collider or body, or null while it is out of the world.
    static ColliderState* StateOf(const Collider& c) { return PhysicsSystem::StateOf(c); }
    static BodyState* StateOf(const Rigidbody& b) { return PhysicsSystem::StateOf(b); }

    // One full step: sync, simulate, write back, report contacts.
    void Step(float dt);

    // Shapes (PhysicsShapes.cpp).
    void BuildShape(ColliderState& c);
    btTransform StandalonePose(const ColliderState& c) const;
    void BuildStandalone(ColliderState& c);
    void RemoveStandalone(ColliderState& c);
    void UpdateStandalonePose(ColliderState& c);

    // Bodies and mass (PhysicsBodies.cpp).
    btTransform BodyFrame(const BodyState& b) const;
    btVector3 ComputeInertia(const BodyState& b, float mass) const;
    void ApplyMass(BodyState& b);
    void ApplyKinematic(BodyState& b);
    void ApplyConstraints(BodyState& b);
    void Teleport(BodyState& b);
    void RebuildCompound(BodyState& b);
    void UpdateChildPoses(BodyState& b);

    // Sync (PhysicsSync.cpp).
    // Attachment and backend objects of the collider must be made again.
    void MarkDirty(ColliderState& c);
    void MarkMoved(ColliderState& c);
    void MarkMoved(BodyState& b);
    void MarkRebuild(BodyState& b);
    void MarkChildPoses(BodyState& b);
    void MarkPose(ColliderState& c);
    // Counts a collider becoming, or no longer being, still geometry.
    void SetStill(ColliderState& c, bool still);
    void Retire(std::unique_ptr<ColliderState> c);
    void Retire(std::unique_ptr<BodyState> b);
    void Detach(ColliderState& c);
    BodyState* FindBody(const Collider* col) const;
    void ResolveAttachments();
    // Settings of one body, taken over each step.
    void SyncSettings(BodyState& b);
    // Teleports a body whose transform was moved from outside.
    void SyncPose(BodyState& b);
    // Requested moves of one body, taken over each step.
    void SyncMoves(BodyState& b, float dt);
    void PollCollider(ColliderState& c, bool step);
    void AddToWorld(BodyState& b);
    void Join(BodyState& b);
    // Pushes what changed to the simulation: everything a step needs, or (between steps) what
    // queries see.
    void Sync(bool step, float dt);
    void WriteBack();

    // Contacts (PhysicsContacts.cpp).
    void WakeTouching(const btCollisionObject* o);
    void GatherContacts();
    void MakeCollision(const PairRecord& p, bool forA, Collision& col) const;
    void Deliver(const PairRecord& p, ContactPhase phase, bool hasContacts);
    void ReportContacts();
};

}  // namespace detail
}  // namespace engine
