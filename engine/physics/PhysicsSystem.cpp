#include "engine/physics/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

const bool kSettingsReset = Statics::Register([] { Physics::ResetSettings(); });

constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// Solid contacts count while the shapes are this close; triggers only when they overlap.
constexpr float kContactOffset = 0.01f;
// Overlap queries report shapes that touch within this distance.
constexpr float kOverlapTolerance = 1e-4f;
// Rays and sweeps without a limit stop here, far beyond any scene.
constexpr float kMaxQueryDistance = 1e6f;
constexpr float kMinMass = 1e-7f;
constexpr float kDefaultBoxMargin = 0.04f;

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform MakeTransform(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

int LayerOf(const Collider* c) { return c->gameObject()->layer() & 31; }

}  // namespace

namespace detail {

// The local pose of every transform from one up to (not including) a stop, to tell cheaply whether
// anything that places a collider or body has changed since it was last pushed.
struct TransformChain {
    struct Link {
        const Transform* t;
        Vector3 p;
        Quaternion r;
        Vector3 s;
    };
    struct Result {
        bool changed = false;
        bool topologyChanged = false;
        bool reachedStop = true;
    };
    std::vector<Link> links;

    Result Refresh(const Transform* start, const Transform* stop) {
        Result r;
        size_t i = 0;
        const Transform* t = start;
        for (; t && t != stop; t = t->parent(), ++i) {
            const Vector3 p = t->localPosition();
            const Quaternion q = t->localRotation();
            const Vector3 s = t->localScale();
            if (i < links.size()) {
                Link& l = links[i];
                if (l.t != t) {
                    r.changed = r.topologyChanged = true;
                    l = {t, p, q, s};
                } else if (l.p != p || l.r != q || l.s != s) {
                    r.changed = true;
                    l.p = p;
                    l.r = q;
                    l.s = s;
                }
            } else {
                r.changed = r.topologyChanged = true;
                links.push_back({t, p, q, s});
            }
        }
        if (i != links.size()) {
            links.resize(i);
            r.changed = r.topologyChanged = true;
        }
        r.reachedStop = t == stop;
        return r;
    }
};

struct BodyState;

struct ColliderState {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;
    // The object's layer as of the last step, for the contact rules.
    int layer = 0;
    uint64_t serial = 0;
    size_t index = 0;
    // Attachment and backend objects must be (re)made before the next query or step.
    bool dirty = true;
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
    // Counted in the static geometry version: no dynamic body carried it when last looked at.
    bool still = false;
    // Joined or moved since the last step, so it is tested even against sleeping bodies once.
    bool fresh = false;
    TransformChain chain;
    uint32_t stamp = 0;
    uint32_t excludeStamp = 0;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    const Transform* transform = nullptr;
    // A single child placed at the body's frame is the body's shape itself, without a compound.
    bool direct = false;
    uint64_t serial = 0;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;
    bool rebuild = true;
    bool childPosesDirty = false;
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

}  // namespace detail

using detail::BodyState;
using detail::ColliderGeometry;
using detail::ColliderState;

namespace {

ColliderState* AsCollider(const btCollisionObject* o) {
    return o && o->getUserIndex() == kColliderTag ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}

BodyState* AsBody(const btCollisionObject* o) {
    return o && o->getUserIndex() == kBodyTag ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}

// The collider behind a hit: the object's own, or the compound child at `index`.
ColliderState* Resolve(const btCollisionObject* o, int index) {
    if (ColliderState* c = AsCollider(o)) return c;
    if (BodyState* b = AsBody(o)) {
        if (b->direct) return b->children[0];
        if (index >= 0 && size_t(index) < b->children.size()) return b->children[size_t(index)];
    }
    return nullptr;
}

// The one collider an object stands for, when it has exactly one.
const ColliderState* SingleCollider(const btCollisionObject* o) {
    if (const ColliderState* c = AsCollider(o)) return c;
    const BodyState* b = AsBody(o);
    return b && b->direct ? b->children[0] : nullptr;
}

// The collider behind a narrow-phase wrapper (compound children and mesh triangles included).
ColliderState* FromWrapper(const btCollisionObjectWrapper* w) {
    for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
        if (auto* s = static_cast<ColliderState*>(p->getCollisionShape()->getUserPointer())) return s;
    return w ? AsCollider(w->getCollisionObject()) : nullptr;
}

bool BodyAwake(const ColliderState* c) { return c && c->body && c->body->body->isActive(); }

bool Dynamic(const ColliderState& c) { return c.inCompound && c.body && !c.body->kinematic; }

// The contact rules: never within one body, never across ignored layers; a trigger needs a
// rigidbody on either side, a solid contact a dynamic body.
bool PairAllowed(const ColliderState& a, const ColliderState& b) {
    if (a.body && a.body == b.body) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return Dynamic(a) || Dynamic(b);
}

// Pairs that can never produce anything are kept out of the broad phase.
bool ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) {
    ColliderState* a = AsCollider(o0);
    ColliderState* b = AsCollider(o1);
    BodyState* ba = AsBody(o0);
    BodyState* bb = AsBody(o1);
    if (a && b) return (a->body || b->body) && !(a->body && a->body == b->body);
    if (ba && bb) return ba != bb;
    if (ba && b) return b->body != ba;
    if (a && bb) return a->body != bb;
    return false;
}

bool BodyAwake(const ColliderState* c);

// Whether an object takes part in this step's narrow phase: an awake body, or a lone collider that
// moves with one, or that joined or moved since the last step.
bool Awake(const btCollisionObject* o) {
    if (AsBody(o)) return o->isActive();
    const ColliderState* c = AsCollider(o);
    return c && (c->fresh || BodyAwake(c));
}

bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderState*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderState*>(s1->getUserPointer());
    return !a || !b || PairAllowed(*a, *b);
}

bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
    static const PhysicMaterial kDefault;
    const ColliderState* a = FromWrapper(w0);
    const ColliderState* b = FromWrapper(w1);
    const PhysicMaterial& ma = a ? a->collider->contactMaterial() : kDefault;
    const PhysicMaterial& mb = b ? b->collider->contactMaterial() : kDefault;
    cp.m_combinedFriction = std::max(0.0f, (ma.dynamicFriction + mb.dynamicFriction) * 0.5f);
    cp.m_combinedRestitution = std::clamp((ma.bounciness + mb.bounciness) * 0.5f, 0.0f, 1.0f);
    return true;
}

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) override {
        if (!ObjectsMayPair(o0, o1)) return false;
        if (!Awake(o0) && !Awake(o1)) return false;
        const ColliderState* s0 = SingleCollider(o0);
        const ColliderState* s1 = SingleCollider(o1);
        if (s0 && s1) return PairAllowed(*s0, *s1);
        ColliderState* a = AsCollider(o0);
        ColliderState* b = AsCollider(o1);
        BodyState* ba = AsBody(o0);
        BodyState* bb = AsBody(o1);
        if (ba && bb) return !ba->kinematic || !bb->kinematic;
        // A body against a lone collider; layers are checked per child shape.
        const ColliderState* c = a ? a : b;
        const BodyState* body = ba ? ba : bb;
        return c->trigger || !body->kinematic;
    }
};

// Damping and the angular speed limit act on the solved velocities, before they move the bodies.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
            const BodyState* s = AsBody(body);
            if (!s) continue;
            btVector3 v = body->getLinearVelocity();
            btVector3 w = body->getAngularVelocity();
            if (s->drag > 0.0f) v *= 1.0f / (1.0f + dt * s->drag);
            if (s->angularDrag > 0.0f) w *= 1.0f / (1.0f + dt * s->angularDrag);
            const float speed = w.length();
            if (speed > s->maxAngular) w *= s->maxAngular / speed;
            body->setLinearVelocity(v);
            body->setAngularVelocity(w);
        }
        btDiscreteDynamicsWorld::integrateTransforms(dt);
    }
};

float Volume(const ColliderGeometry& g) {
    constexpr float kPi = 3.14159265358979f;
    switch (g.kind) {
        case ColliderGeometry::Kind::Sphere: return 4.0f / 3.0f * kPi * g.radius * g.radius * g.radius;
        case ColliderGeometry::Kind::Box: return g.size.x * g.size.y * g.size.z;
        case ColliderGeometry::Kind::Capsule: {
            const float cylinder = std::max(0.0f, g.height - 2.0f * g.radius);
            return kPi * g.radius * g.radius * cylinder + 4.0f / 3.0f * kPi * g.radius * g.radius * g.radius;
        }
        case ColliderGeometry::Kind::Mesh: return 0.0f;
    }
    return 0.0f;
}

btVector3 LinearFactor(RigidbodyConstraints c) {
    return btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    return btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

// Layer mask and trigger option of one query.
struct QueryFilter {
    uint32_t mask;
    bool hitTriggers;
    bool Accept(const ColliderState& c) const {
        // The live layer, so a layer set this frame is seen at once.
        return ((mask >> LayerOf(c.collider)) & 1u) && (!c.trigger || hitTriggers);
    }
    bool AcceptObject(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderState* c = AsCollider(o)) return Accept(*c);
        return AsBody(o) != nullptr;
    }
};

QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return QueryFilter{uint32_t(layerMask), hit};
}

// One candidate of a ray or sweep.
struct QueryHit {
    ColliderState* collider;
    float fraction;
    Vector3 normal;
    Vector3 point;
    int triangle;
};

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, const Vector3& origin, const Vector3& to, bool all)
        : filter_(filter), origin_(origin), to_(to), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = Resolve(r.m_collisionObject, index);
        if (!c || !filter_.Accept(*c)) return m_closestHitFraction;
        // A ray that starts inside a shape does not see that shape.
        if (c->collider->ContainsPoint(origin_)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = c->geometry.kind == ColliderGeometry::Kind::Mesh ? index : -1;
        const float f = r.m_hitFraction;
        QueryHit hit{c, f, Normalize(FromBt(n)), origin_ + (to_ - origin_) * f, triangle};
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        if (hits.empty())
            hits.push_back(hit);
        else if (f < hits[0].fraction)
            hits[0] = hit;
        m_closestHitFraction = f;
        m_collisionObject = r.m_collisionObject;
        return f;
    }

    std::vector<QueryHit> hits;

private:
    QueryFilter filter_;
    Vector3 origin_, to_;
    bool all_;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const QueryFilter& filter, uint32_t excludeStamp) : filter_(filter), exclude_(excludeStamp) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = Resolve(r.m_hitCollisionObject, index);
        if (!c || !filter_.Accept(*c) || c->excludeStamp == exclude_) return m_closestHitFraction;
        if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = c->geometry.kind == ColliderGeometry::Kind::Mesh ? index : -1;
        best = QueryHit{c, r.m_hitFraction, Normalize(FromBt(n)), FromBt(r.m_hitPointLocal), triangle};
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    bool found = false;
    QueryHit best{};

private:
    QueryFilter filter_;
    uint32_t exclude_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject* query, uint32_t stamp,
                    std::vector<ColliderState*>& out, bool markExcluded)
        : filter_(filter), query_(query), stamp_(stamp), out_(out), markExcluded_(markExcluded) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query_ ? w1 : w0;
        ColliderState* c = FromWrapper(other);
        if (!c || cp.getDistance() > kOverlapTolerance || !filter_.Accept(*c)) return 0;
        if (markExcluded_) {
            c->excludeStamp = stamp_;
            return 0;
        }
        if (c->stamp == stamp_) return 0;
        c->stamp = stamp_;
        out_.push_back(c);
        return 0;
    }

private:
    QueryFilter filter_;
    const btCollisionObject* query_;
    uint32_t stamp_;
    std::vector<ColliderState*>& out_;
    bool markExcluded_;
};

// One touching point gathered after a step, seen from the pair's lower-serial collider `a`.
// Gathers the objects whose bounds meet a box.
class AabbCollector final : public btBroadphaseAabbCallback {
public:
    explicit AabbCollector(std::vector<const btCollisionObject*>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& out_;
};

// Whether a ball touches a primitive shape placed at `pose` (its geometry already scaled).
bool BallTouches(const btVector3& center, float radius, const ColliderGeometry& g, const btTransform& pose) {
    const float reach = radius + kOverlapTolerance;
    switch (g.kind) {
        case ColliderGeometry::Kind::Sphere: {
            const float r = reach + g.radius;
            return (center - pose.getOrigin()).length2() <= r * r;
        }
        case ColliderGeometry::Kind::Box: {
            const btVector3 local = pose.invXform(center);
            const btVector3 half = ToBt(g.size * 0.5f);
            btVector3 clamped = local;
            clamped.setMax(-half);
            clamped.setMin(half);
            return (local - clamped).length2() <= reach * reach;
        }
        case ColliderGeometry::Kind::Capsule: {
            const btVector3 axis = pose.getBasis().getColumn(g.direction);
            const float half = std::max(0.0f, g.height * 0.5f - g.radius);
            const btVector3 rel = center - pose.getOrigin();
            const float t = std::clamp(rel.dot(axis), -half, half);
            const float r = reach + g.radius;
            return (rel - axis * t).length2() <= r * r;
        }
        case ColliderGeometry::Kind::Mesh: return false;
    }
    return false;
}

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
    Ref<Collider> a, b;
    size_t first = 0, count = 0;  // its points in the step's contact list
};

bool KeyLess(uint64_t lo1, uint64_t hi1, bool t1, uint64_t lo2, uint64_t hi2, bool t2) {
    if (lo1 != lo2) return lo1 < lo2;
    if (hi1 != hi2) return hi1 < hi2;
    return t1 < t2;
}

}  // namespace

struct PhysicsSystem::Impl {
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
    bool attachmentsDirty = false;
    bool stepping = false;
    uint32_t stamp = 0;

    std::vector<PairRecord> pairs;
    std::vector<PairRecord> nextPairs;
    std::vector<ContactEntry> contacts;
    std::vector<ContactRun> runs;
    std::vector<ColliderState*> found;
    std::vector<const btCollisionObject*> candidates;
    Collision scratch;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(Physics::gravity));
        gContactAddedCallback = &ContactAdded;
        gCompoundChildShapePairCallback = &ChildPairAllowed;
    }

    ~Impl() {
        for (auto& c : colliders) {
            if (c->object && c->inWorld) world.removeCollisionObject(c->object.get());
            PhysicsSystem::StateOf(*c->collider) = nullptr;
        }
        for (auto& b : bodies) {
            world.removeRigidBody(b->body.get());
            PhysicsSystem::StateOf(*b->rb) = nullptr;
        }
        colliders.clear();
        bodies.clear();
    }

    void BuildShape(ColliderState& c) {
        c.shape.reset();
        c.mesh.reset();
        const ColliderGeometry& g = c.scaled;
        switch (g.kind) {
            case ColliderGeometry::Kind::Sphere: c.shape = std::make_unique<btSphereShape>(g.radius); break;
            case ColliderGeometry::Kind::Box: {
                const Vector3 half = g.size * 0.5f;
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // The margin sits inside the box, so it may not exceed the thinnest half edge.
                box->setMargin(std::min(kDefaultBoxMargin, std::min({half.x, half.y, half.z})));
                c.shape = std::move(box);
                break;
            }
            case ColliderGeometry::Kind::Capsule: {
                const float cylinder = std::max(0.0f, g.height - 2.0f * g.radius);
                if (g.direction == 0)
                    c.shape = std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
                else if (g.direction == 2)
                    c.shape = std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
                else
                    c.shape = std::make_unique<btCapsuleShape>(g.radius, cylinder);
                break;
            }
            case ColliderGeometry::Kind::Mesh: {
                const auto* mc = static_cast<const MeshCollider*>(c.collider);
                if (mc->triangleCount() == 0) return;
                c.mesh = std::make_unique<btTriangleMesh>(true, false);
                const auto& v = mc->vertices();
                const auto& idx = mc->indices();
                for (size_t t = 0; t + 2 < idx.size(); t += 3)
                    c.mesh->addTriangle(ToBt(v[size_t(idx[t])]), ToBt(v[size_t(idx[t + 1])]),
                                        ToBt(v[size_t(idx[t + 2])]), false);
                auto shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true, true);
                if (g.size != Vector3(1.0f)) shape->setLocalScaling(ToBt(g.size));
                c.shape = std::move(shape);
                break;
            }
        }
        c.shape->setUserPointer(&c);
    }

    void WakeTouching(const btCollisionObject* o) {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = m->getBody0() == o   ? m->getBody1()
                                             : m->getBody1() == o ? m->getBody0()
                                                                  : nullptr;
            if (other) const_cast<btCollisionObject*>(other)->activate();
        }
    }

    // A lone collider under a rigidbody keeps its place relative to the simulated body, so it
    // arrives with a MovePosition in the same step as the body itself.
    btTransform StandalonePose(const ColliderState& c) const {
        const btTransform own = MakeTransform(c.collider->worldCenter(), c.collider->worldRotation());
        if (!c.body) return own;
        return c.body->body->getWorldTransform() * BodyFrame(*c.body).inverse() * own;
    }

    void BuildStandalone(ColliderState& c) {
        BuildShape(c);
        if (!c.shape) return;
        c.object = std::make_unique<btCollisionObject>();
        btCollisionObject* o = c.object.get();
        o->setCollisionShape(c.shape.get());
        o->setUserIndex(kColliderTag);
        o->setUserPointer(&c);
        int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        // Moved only by us, so the world need not refresh its bounds every step.
        o->forceActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(StandalonePose(c));
        world.addCollisionObject(o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        c.inWorld = true;
        c.poseDirty = false;
        c.fresh = true;
    }

    void RemoveStandalone(ColliderState& c) {
        if (c.object && c.inWorld) {
            // What rested on a solid shape must fall when it goes; a trigger held nothing up.
            if (!c.trigger) WakeTouching(c.object.get());
            world.removeCollisionObject(c.object.get());
        }
        c.inWorld = false;
        c.object.reset();
    }

    void UpdateStandalonePose(ColliderState& c) {
        c.poseDirty = false;
        if (!c.object || !c.inWorld) return;
        c.object->setWorldTransform(StandalonePose(c));
        world.updateSingleAabb(c.object.get());
        c.fresh = true;
    }

    void Detach(ColliderState& c) {
        if (c.inCompound && c.body) {
            auto& ch = c.body->children;
            ch.erase(std::remove(ch.begin(), ch.end(), &c), ch.end());
            if (c.shape) c.body->compound->removeChildShape(c.shape.get());
            if (c.body->direct) {
                // The body may not keep pointing at a shape that is about to go.
                c.body->direct = false;
                c.body->body->setCollisionShape(c.body->compound.get());
                broadphase.getOverlappingPairCache()->cleanProxyFromPairs(c.body->body->getBroadphaseHandle(),
                                                                          &dispatcher);
            }
            c.body->rebuild = true;
        } else {
            RemoveStandalone(c);
        }
        c.inCompound = false;
        c.simulated = false;
        c.body = nullptr;
        c.childIndex = -1;
    }

    BodyState* FindBody(const Collider* col) const {
        for (const GameObject* go = col->gameObject(); go; go = go->parentObject())
            for (Rigidbody* rb : go->GetComponents<Rigidbody>())
                if (BodyState* s = PhysicsSystem::StateOf(*rb)) return s;
        return nullptr;
    }

    void ResolveAttachments() {
        attachmentsDirty = false;
        for (auto& cp : colliders) {
            ColliderState& c = *cp;
            if (!c.dirty) continue;
            c.dirty = false;
            Collider* col = c.collider;
            BodyState* want = FindBody(col);
            c.geometry = col->Geometry();
            const bool trigger = col->isTrigger;
            const bool compound = want && !trigger && c.geometry.kind != ColliderGeometry::Kind::Mesh;
            Detach(c);
            c.body = want;
            c.inCompound = compound;
            c.simulated = compound && !want->kinematic;
            c.trigger = trigger;
            c.chain.links.clear();
            c.layer = LayerOf(col);
            c.chain.Refresh(c.transform, compound ? want->transform : nullptr);
            c.scaled = Collider::ScaleGeometry(c.geometry, c.transform->lossyScale());
            if (compound) {
                want->children.push_back(&c);
                want->rebuild = true;
            } else {
                BuildStandalone(c);
            }
        }
    }

    btTransform BodyFrame(const BodyState& b) const {
        return MakeTransform(b.transform->TransformPoint(b.com), b.transform->rotation());
    }

    btVector3 ComputeInertia(const BodyState& b, float mass) const {
        const btCompoundShape& cs = *b.compound;
        const int n = cs.getNumChildShapes();
        if (n == 0) return btVector3(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        float total = 0.0f;
        for (const ColliderState* c : b.children) total += Volume(c->scaled);
        btVector3 sum(0, 0, 0);
        for (int i = 0; i < n; ++i) {
            const float share = total > 0.0f ? Volume(b.children[size_t(i)]->scaled) / total : 1.0f / float(n);
            const float m = mass * share;
            btVector3 local(0, 0, 0);
            cs.getChildShape(i)->calculateLocalInertia(m, local);
            const btTransform& t = cs.getChildTransform(i);
            const btMatrix3x3& r = t.getBasis();
            const btVector3& d = t.getOrigin();
            for (int k = 0; k < 3; ++k) {
                // Diagonal of R * diag(local) * R^T, moved to the body's centre by the parallel axes.
                float v = 0.0f;
                for (int j = 0; j < 3; ++j) v += r[k][j] * r[k][j] * local[j];
                v += m * (d.length2() - d[k] * d[k]);
                sum[k] += v;
            }
        }
        return sum;
    }

    void ApplyMass(BodyState& b) {
        Rigidbody* rb = b.rb;
        b.mass = rb->mass;
        btRigidBody* body = b.body.get();
        if (b.kinematic) {
            body->setMassProps(0.0f, btVector3(0, 0, 0));
        } else {
            const float m = std::max(rb->mass, kMinMass);
            body->setMassProps(m, ComputeInertia(b, m));
        }
        body->updateInertiaTensor();
    }

    void ApplyKinematic(BodyState& b) {
        btRigidBody* body = b.body.get();
        b.kinematic = b.rb->isKinematic;
        if (b.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body->forceActivationState(ACTIVE_TAG);
        }
        ApplyMass(b);
        if (!b.kinematic) body->activate(true);
        for (ColliderState* c : b.children) c->simulated = !b.kinematic;
    }

    void ApplyConstraints(BodyState& b) {
        btRigidBody* body = b.body.get();
        b.constraints = b.rb->constraints;
        const btVector3 lf = LinearFactor(b.constraints), af = AngularFactor(b.constraints);
        body->setLinearFactor(lf);
        body->setAngularFactor(af);
        body->setLinearVelocity(body->getLinearVelocity() * lf);
        body->setAngularVelocity(body->getAngularVelocity() * af);
    }

    void Teleport(BodyState& b) {
        btRigidBody* body = b.body.get();
        const btTransform frame = BodyFrame(b);
        body->setCenterOfMassTransform(frame);
        body->setInterpolationWorldTransform(frame);
        body->activate(true);
        world.updateSingleAabb(body);
    }

    void RebuildCompound(BodyState& b) {
        btCompoundShape& cs = *b.compound;
        while (cs.getNumChildShapes() > 0) cs.removeChildShapeByIndex(cs.getNumChildShapes() - 1);
        std::sort(b.children.begin(), b.children.end(),
                  [](const ColliderState* x, const ColliderState* y) { return x->serial < y->serial; });
        const btTransform inverse = BodyFrame(b).inverse();
        for (size_t i = 0; i < b.children.size(); ++i) {
            ColliderState& c = *b.children[i];
            Collider* col = c.collider;
            c.geometry = col->Geometry();
            c.scaled = Collider::ScaleGeometry(c.geometry, c.transform->lossyScale());
            BuildShape(c);
            cs.addChildShape(inverse * MakeTransform(col->worldCenter(), col->worldRotation()), c.shape.get());
            c.childIndex = int(i);
            c.chain.Refresh(c.transform, b.transform);
        }
        b.direct = false;
        if (b.children.size() == 1) {
            const btTransform& local = cs.getChildTransform(0);
            const btQuaternion q = local.getRotation();
            b.direct = local.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.w()) - 1.0f) < 1e-6f;
        }
        b.body->setCollisionShape(b.direct ? cs.getChildShape(0) : static_cast<btCollisionShape*>(&cs));
        b.scale = b.transform->lossyScale();
        ApplyMass(b);
        world.updateSingleAabb(b.body.get());
        // Cached contacts name children by index; drop them so they are found afresh.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), &dispatcher);
        b.rebuild = false;
        b.childPosesDirty = false;
    }

    void UpdateChildPoses(BodyState& b) {
        if (b.direct) {
            RebuildCompound(b);
            return;
        }
        btCompoundShape& cs = *b.compound;
        const btTransform inverse = BodyFrame(b).inverse();
        for (size_t i = 0; i < b.children.size(); ++i) {
            const Collider* col = b.children[i]->collider;
            cs.updateChildTransform(int(i), inverse * MakeTransform(col->worldCenter(), col->worldRotation()), false);
        }
        cs.recalculateLocalAabb();
        world.updateSingleAabb(b.body.get());
        b.childPosesDirty = false;
    }

    // Settings, teleports and (when stepping) requested moves of one body.
    void SyncBody(BodyState& b, bool step, float dt) {
        Rigidbody* rb = b.rb;
        btRigidBody* body = b.body.get();
        if (step) {
            if (rb->isKinematic != b.kinematic) {
                // The world sorts bodies into moving and still ones when they are added.
                world.removeRigidBody(body);
                ApplyKinematic(b);
                world.addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
            }
            if (rb->centerOfMass() != b.com) {
                b.com = rb->centerOfMass();
                b.rebuild = true;
                Teleport(b);
            }
            if (rb->mass != b.mass) ApplyMass(b);
            if (rb->constraints != b.constraints) ApplyConstraints(b);
            b.drag = std::max(0.0f, rb->drag);
            b.angularDrag = std::max(0.0f, rb->angularDrag);
            b.maxAngular = std::max(0.0f, rb->maxAngularVelocity());
            const Vector3 gravity = rb->useGravity && !b.kinematic ? Physics::gravity : Vector3(0.0f);
            if (gravity != b.gravity) {
                b.gravity = gravity;
                body->setGravity(ToBt(gravity));
            }
        }
        const auto moved = b.chain.Refresh(b.transform, nullptr);
        if (moved.changed) {
            if (b.transform->lossyScale() != b.scale) b.rebuild = true;
            Teleport(b);
        }
        if (!step) return;
        if (b.hasMovePosition || b.hasMoveRotation) {
            const btTransform& current = body->getWorldTransform();
            const Vector3 scale = b.transform->lossyScale();
            const Quaternion currentRotation = FromBt(current.getRotation());
            const Quaternion q = b.hasMoveRotation ? b.moveRotation : currentRotation;
            const Vector3 origin = b.hasMovePosition
                                       ? b.movePosition
                                       : FromBt(current.getOrigin()) - Rotate(currentRotation, scale * b.com);
            const btTransform target = MakeTransform(origin + Rotate(q, scale * b.com), q);
            if (b.kinematic) {
                // The step measures the kinematic velocity from the last pose to this one.
                body->setWorldTransform(target);
            } else {
                body->setCenterOfMassTransform(target);
                body->activate(true);
            }
            b.movedByTarget = true;
            b.hasMovePosition = b.hasMoveRotation = false;
        }
        if (b.pendingAngularAcceleration != Vector3(0.0f)) {
            if (!b.kinematic)
                body->setAngularVelocity(body->getAngularVelocity() +
                                         ToBt(b.pendingAngularAcceleration * dt) * body->getAngularFactor());
            b.pendingAngularAcceleration = Vector3(0.0f);
        }
    }

    void PollCollider(ColliderState& c, bool step) {
        if (c.dirty) {
            attachmentsDirty = true;
            return;
        }
        // Between steps only what scripts move directly is looked at: dynamic bodies and the
        // shapes they carry keep their simulated pose until the next step.
        if (!step && c.simulated) return;
        Collider* col = c.collider;
        if (step) c.layer = LayerOf(col);
        if (c.body && !c.inCompound && c.body->movedByTarget) c.poseDirty = true;
        if (col->isTrigger != c.trigger) {
            c.dirty = attachmentsDirty = true;
            return;
        }
        const ColliderGeometry g = col->Geometry();
        const bool geometryChanged = !(g == c.geometry);
        const Transform* stop = c.inCompound ? c.body->transform : nullptr;
        const auto moved = c.chain.Refresh(c.transform, stop);
        if (moved.topologyChanged || !moved.reachedStop) {
            c.dirty = attachmentsDirty = true;
            return;
        }
        if (!moved.changed && !geometryChanged) return;
        c.geometry = g;
        const ColliderGeometry scaled = Collider::ScaleGeometry(g, c.transform->lossyScale());
        const bool shapeChanged = !(scaled == c.scaled);
        if (c.inCompound) {
            if (shapeChanged)
                c.body->rebuild = true;
            else
                c.body->childPosesDirty = true;
            return;
        }
        if (shapeChanged) {
            c.scaled = scaled;
            RemoveStandalone(c);
            BuildStandalone(c);
            return;
        }
        c.poseDirty = true;
    }

    void Sync(bool step, float dt) {
        for (auto& b : bodies)
            if (step || b->kinematic) SyncBody(*b, step, dt);
        for (auto& c : colliders) PollCollider(*c, step);
        if (attachmentsDirty) ResolveAttachments();
        for (auto& b : bodies) {
            if (b->rebuild)
                RebuildCompound(*b);
            else if (b->childPosesDirty)
                UpdateChildPoses(*b);
        }
        for (auto& c : colliders)
            if (c->poseDirty) UpdateStandalonePose(*c);
    }

    void WriteBack() {
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            btRigidBody* body = b.body.get();
            if (b.kinematic) {
                if (!b.movedByTarget) continue;
            } else if (!body->isActive() && !b.movedByTarget) {
                continue;
            }
            b.movedByTarget = false;
            Transform* t = b.rb->transform();
            const btTransform& frame = body->getWorldTransform();
            const Quaternion q = FromBt(frame.getRotation());
            Vector3 p = FromBt(frame.getOrigin());
            if (b.com != Vector3(0.0f)) p -= Rotate(q, t->lossyScale() * b.com);
            t->SetPositionAndRotation(p, q);
            b.chain.Refresh(t, nullptr);
        }
    }

    void GatherContacts() {
        contacts.clear();
        runs.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            if (points == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            const size_t manifoldRuns = runs.size();
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                ColliderState* c0 = Resolve(o0, pt.m_index0);
                ColliderState* c1 = Resolve(o1, pt.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                const bool trigger = c0->trigger || c1->trigger;
                // The solver already acts on points slightly apart; one it pushed on is a touch.
                const bool touching = trigger ? pt.getDistance() <= 0.0f
                                              : pt.getDistance() <= kContactOffset || pt.getAppliedImpulse() > 0.0f;
                if (!touching || !PairAllowed(*c0, *c1)) continue;
                const bool swap = c0->serial > c1->serial;
                ColliderState* a = swap ? c1 : c0;
                ColliderState* b = swap ? c0 : c1;
                if (runs.size() == manifoldRuns || runs.back().a != a || runs.back().b != b)
                    runs.push_back(
                        {a->serial, b->serial, trigger, BodyAwake(a) || BodyAwake(b), a, b, contacts.size(), 0});
                if (trigger) continue;
                // The manifold's normal points from its second body towards its first.
                const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
                contacts.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal,
                                    pt.getDistance(), pt.getAppliedImpulse()});
                ++runs.back().count;
            }
        }
        std::stable_sort(runs.begin(), runs.end(), [](const ContactRun& x, const ContactRun& y) {
            return KeyLess(x.lo, x.hi, x.trigger, y.lo, y.hi, y.trigger);
        });
        nextPairs.clear();
        for (size_t i = 0; i < runs.size();) {
            size_t j = i + 1;
            while (j < runs.size() && runs[j].lo == runs[i].lo && runs[j].hi == runs[i].hi &&
                   runs[j].trigger == runs[i].trigger)
                ++j;
            const ContactRun& r = runs[i];
            PairRecord p{
                r.lo,    r.hi,   r.trigger, r.awake, Ref<Collider>(r.a->collider), Ref<Collider>(r.b->collider),
                r.first, r.count};
            if (j > i + 1) {
                // One pair over several manifolds: gather its points into one block.
                p.first = contacts.size();
                p.count = 0;
                for (size_t k = i; k < j; ++k) {
                    p.awake = p.awake || runs[k].awake;
                    for (size_t q = runs[k].first; q < runs[k].first + runs[k].count; ++q) {
                        contacts.push_back(contacts[q]);
                        ++p.count;
                    }
                }
            }
            nextPairs.push_back(std::move(p));
            i = j;
        }
    }

    static ColliderState* Live(const Ref<Collider>& ref, uint64_t serial) {
        Collider* c = ref.Get();
        if (!c) return nullptr;
        ColliderState* s = PhysicsSystem::StateOf(*c);
        return s && s->serial == serial ? s : nullptr;
    }

    static Rigidbody* BodyOf(const ColliderState* s) { return s && s->body ? s->body->rb : nullptr; }

    static Vector3 PreVelocity(const ColliderState* s) {
        return s && s->body ? s->body->preStepVelocity : Vector3(0.0f);
    }

    // Sends a contact to the collider's object and, when it differs, its rigidbody's object.
    template <typename Send>
    static void SendTo(const Ref<Collider>& self, uint64_t selfSerial, const Ref<Collider>& other, uint64_t otherSerial,
                       Send&& send) {
        ColliderState* s = Live(self, selfSerial);
        if (!s || !Live(other, otherSerial)) return;
        GameObject* own = self->gameObject();
        Rigidbody* rb = BodyOf(s);
        GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
        send(own);
        if (bodyObject && bodyObject != own && Live(self, selfSerial) && Live(other, otherSerial)) send(bodyObject);
    }

    void MakeCollision(const PairRecord& p, bool forA, Collision& col) const {
        const Ref<Collider>& other = forA ? p.b : p.a;
        const ColliderState* so = Live(other, forA ? p.hi : p.lo);
        const ColliderState* ss = Live(forA ? p.a : p.b, forA ? p.lo : p.hi);
        Collider* o = other.Get();
        Rigidbody* rb = BodyOf(so);
        Collider* self = (forA ? p.a : p.b).Get();
        col.contacts.clear();
        col.impulse = Vector3(0.0f);
        col.collider = o;
        col.rigidbody = rb;
        col.gameObject = o->gameObject();
        col.transform = rb ? rb->transform() : o->transform();
        const float sign = forA ? 1.0f : -1.0f;
        col.contacts.reserve(p.count);
        for (size_t k = p.first; k < p.first + p.count; ++k) {
            const ContactEntry& e = contacts[k];
            col.contacts.push_back({e.point, e.normal * sign, e.separation, self, o});
            col.impulse += e.normal * sign * e.impulse;
        }
        col.relativeVelocity = PreVelocity(ss) - PreVelocity(so);
    }

    void Deliver(const PairRecord& p, ContactPhase phase, bool hasContacts) {
        if (p.trigger) {
            SendTo(p.a, p.lo, p.b, p.hi, [&](GameObject* go) { Engine::DispatchTrigger(go, phase, p.b.Get()); });
            SendTo(p.b, p.hi, p.a, p.lo, [&](GameObject* go) { Engine::DispatchTrigger(go, phase, p.a.Get()); });
            return;
        }
        if (!Live(p.a, p.lo) || !Live(p.b, p.hi)) return;
        PairRecord view = p;
        if (!hasContacts) view.count = 0;
        // One reused record: callbacks may only read it while they run.
        MakeCollision(view, true, scratch);
        SendTo(p.a, p.lo, p.b, p.hi, [&](GameObject* go) { Engine::DispatchCollision(go, phase, scratch); });
        if (!Live(p.a, p.lo) || !Live(p.b, p.hi)) return;
        MakeCollision(view, false, scratch);
        SendTo(p.b, p.hi, p.a, p.lo, [&](GameObject* go) { Engine::DispatchCollision(go, phase, scratch); });
    }

    void ReportContacts() {
        GatherContacts();
        struct Event {
            const PairRecord* pair;
            ContactPhase phase;
        };
        std::vector<Event> events;
        events.reserve(nextPairs.size() + pairs.size());
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < nextPairs.size()) {
            const PairRecord* prev = i < pairs.size() ? &pairs[i] : nullptr;
            const PairRecord* cur = j < nextPairs.size() ? &nextPairs[j] : nullptr;
            if (prev && (!cur || KeyLess(prev->lo, prev->hi, prev->trigger, cur->lo, cur->hi, cur->trigger))) {
                // Gone from the touching set; a collider that left the world leaves silently.
                if (Live(prev->a, prev->lo) && Live(prev->b, prev->hi)) events.push_back({prev, ContactPhase::Exit});
                ++i;
            } else if (cur && (!prev || KeyLess(cur->lo, cur->hi, cur->trigger, prev->lo, prev->hi, prev->trigger))) {
                events.push_back({cur, ContactPhase::Enter});
                ++j;
            } else {
                if (cur->awake) events.push_back({cur, ContactPhase::Stay});
                ++i;
                ++j;
            }
        }
        for (const Event& e : events) Deliver(*e.pair, e.phase, e.phase != ContactPhase::Exit);
        pairs.swap(nextPairs);
        for (auto& p : pairs) p.count = 0;
    }

    void Step(float dt) {
        stepping = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{stepping};
        world.setGravity(ToBt(Physics::gravity));
        Sync(true, dt);
        for (auto& b : bodies) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
        world.stepSimulation(dt, 0, dt);
        for (auto& c : colliders) c->fresh = false;
        WriteBack();
        ReportContacts();
    }

    void FillHit(const QueryHit& h, float distance, RaycastHit& out) const {
        Collider* col = h.collider->collider;
        Rigidbody* rb = BodyOf(h.collider);
        out.point = h.point;
        out.normal = h.normal;
        out.distance = distance;
        out.collider = col;
        out.rigidbody = rb;
        out.transform = rb ? rb->transform() : col->transform();
        out.triangleIndex = h.triangle;
    }

    // OverlapSphere: the broad phase finds candidates, primitives are tested exactly here and meshes
    // by the narrow phase.
    int OverlapBall(const Vector3& centerIn, float radius, std::span<Collider*> results, std::vector<Collider*>* all,
                    const QueryFilter& filter) {
        const btVector3 center = ToBt(centerIn);
        const btVector3 reach(radius + kOverlapTolerance, radius + kOverlapTolerance, radius + kOverlapTolerance);
        candidates.clear();
        found.clear();
        AabbCollector collect(candidates);
        broadphase.aabbTest(center - reach, center + reach, collect);
        const uint32_t mark = ++stamp;
        btSphereShape ball(radius);
        btCollisionObject query;
        query.setCollisionShape(&ball);
        query.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        auto consider = [&](ColliderState& c, const btTransform& pose) {
            if (c.stamp == mark || !filter.Accept(c)) return;
            if (c.geometry.kind == ColliderGeometry::Kind::Mesh) {
                OverlapCallback cb(filter, &query, mark, found, false);
                world.contactPairTest(&query, c.object.get(), cb);
                return;
            }
            if (!BallTouches(center, radius, c.scaled, pose)) return;
            c.stamp = mark;
            found.push_back(&c);
        };
        for (const btCollisionObject* o : candidates) {
            if (ColliderState* c = AsCollider(o)) {
                consider(*c, o->getWorldTransform());
            } else if (BodyState* b = AsBody(o)) {
                if (b->direct) {
                    consider(*b->children[0], o->getWorldTransform());
                    continue;
                }
                const btCompoundShape& cs = *b->compound;
                for (int i = 0; i < cs.getNumChildShapes() && size_t(i) < b->children.size(); ++i)
                    consider(*b->children[size_t(i)], o->getWorldTransform() * cs.getChildTransform(i));
            }
        }
        return Emit(results, all);
    }

    int Emit(std::span<Collider*> results, std::vector<Collider*>* all) {
        std::sort(found.begin(), found.end(),
                  [](const ColliderState* x, const ColliderState* y) { return x->serial < y->serial; });
        if (all) {
            for (ColliderState* c : found) all->push_back(c->collider);
            return int(found.size());
        }
        const size_t n = std::min(found.size(), results.size());
        for (size_t k = 0; k < n; ++k) results[k] = found[k]->collider;
        return int(n);
    }

    int Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results,
                std::vector<Collider*>* all, const QueryFilter& filter) {
        btCollisionObject query;
        query.setCollisionShape(const_cast<btConvexShape*>(&shape));
        query.setWorldTransform(pose);
        found.clear();
        OverlapCallback cb(filter, &query, ++stamp, found, false);
        world.contactTest(&query, cb);
        return Emit(results, all);
    }
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() = default;

detail::ColliderState*& PhysicsSystem::StateOf(Collider& collider) { return collider.state_; }
detail::BodyState*& PhysicsSystem::StateOf(Rigidbody& body) { return body.state_; }
detail::ColliderState* PhysicsSystem::StateOf(const Collider& collider) { return collider.state_; }
detail::BodyState* PhysicsSystem::StateOf(const Rigidbody& body) { return body.state_; }

PhysicsSystem* PhysicsSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
    if (Physics::simulationMode == SimulationMode::FixedUpdate) Step(fixedDeltaTime);
}

void PhysicsSystem::Step(float dt) {
    if (impl_->stepping) {
        Debug::LogError("Physics.Simulate: cannot step the simulation from inside a contact callback");
        return;
    }
    if (!(dt > 0.0f)) return;
    impl_->Step(dt);
}

void PhysicsSystem::SyncTransforms() { impl_->Sync(false, 0.0f); }

int PhysicsSystem::colliderCount() const { return int(impl_->colliders.size()); }

int PhysicsSystem::bodyCount() const { return int(impl_->bodies.size()); }

uint64_t PhysicsSystem::staticGeometryVersion() const { return impl_->staticGeometryVersion; }

void PhysicsSystem::AddCollider(Collider* collider) {
    if (collider->state_) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = collider;
    s->transform = collider->transform();
    s->layer = LayerOf(collider);
    s->serial = impl_->nextSerial++;
    s->index = impl_->colliders.size();
    const Rigidbody* rb = collider->attachedRigidbody();
    s->still = !rb || rb->isKinematic;
    if (s->still) ++impl_->staticGeometryVersion;
    collider->state_ = s.get();
    impl_->colliders.push_back(std::move(s));
    impl_->attachmentsDirty = true;
}

void PhysicsSystem::RemoveCollider(Collider* collider) {
    ColliderState* s = collider->state_;
    if (!s) return;
    if (s->still) ++impl_->staticGeometryVersion;
    impl_->Detach(*s);
    collider->state_ = nullptr;
    auto& list = impl_->colliders;
    const size_t index = s->index;
    if (index + 1 != list.size()) {
        std::swap(list[index], list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

void PhysicsSystem::ColliderParentChanged(Collider* collider) {
    if (ColliderState* s = collider->state_) s->dirty = impl_->attachmentsDirty = true;
}

void PhysicsSystem::AddBody(Rigidbody* rb) {
    if (rb->state_) return;
    Impl& im = *impl_;
    auto s = std::make_unique<BodyState>();
    BodyState& b = *s;
    b.rb = rb;
    b.transform = rb->transform();
    b.serial = im.nextSerial++;
    b.index = im.bodies.size();
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b.body.get();
    body->setUserIndex(kBodyTag);
    body->setUserPointer(&b);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.com = rb->centerOfMass();
    b.scale = rb->transform()->lossyScale();
    im.ApplyKinematic(b);
    im.ApplyConstraints(b);
    const btTransform frame = im.BodyFrame(b);
    body->setCenterOfMassTransform(frame);
    body->setInterpolationWorldTransform(frame);
    if (!b.kinematic) {
        body->setLinearVelocity(ToBt(rb->velocity()) * body->getLinearFactor());
        body->setAngularVelocity(ToBt(rb->angularVelocity()) * body->getAngularFactor());
    }
    b.chain.Refresh(rb->transform(), nullptr);
    im.world.addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    rb->state_ = s.get();
    im.bodies.push_back(std::move(s));
    if (!rb->isKinematic) {
        // Colliders that were in the world on their own now move with this body.
        bool changed = false;
        for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
            if (c->state_ && c->state_->still && c->attachedRigidbody() == rb) {
                c->state_->still = false;
                changed = true;
            }
        if (changed) ++im.staticGeometryVersion;
    }
    BodyParentChanged(rb);
}

void PhysicsSystem::RemoveBody(Rigidbody* rb) {
    BodyState* b = rb->state_;
    if (!b) return;
    Impl& im = *impl_;
    if (!b->kinematic && rb->gameObject()->activeInHierarchy()) {
        // Colliders that stay in the world without this body stand still from now on; those leaving
        // with it (object deactivated or destroyed) are not counted.
        bool changed = false;
        for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true)) {
            ColliderState* cs = c->state_;
            if (!cs || cs->still || !c->isActiveAndEnabled()) continue;
            const Rigidbody* owner = c->attachedRigidbody();
            if (owner && owner != rb && !owner->isKinematic) continue;
            cs->still = changed = true;
        }
        if (changed) ++im.staticGeometryVersion;
    }
    for (auto& c : im.colliders)
        if (c->body == b) {
            im.Detach(*c);
            c->dirty = im.attachmentsDirty = true;
        }
    im.WakeTouching(b->body.get());
    im.world.removeRigidBody(b->body.get());
    rb->state_ = nullptr;
    auto& list = im.bodies;
    const size_t index = b->index;
    if (index + 1 != list.size()) {
        std::swap(list[index], list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

void PhysicsSystem::BodyParentChanged(Rigidbody* rb) {
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
        if (ColliderState* s = c->state_) s->dirty = impl_->attachmentsDirty = true;
}

Vector3 PhysicsSystem::BodyVelocity(const Rigidbody* rb) const { return FromBt(rb->state_->body->getLinearVelocity()); }

void PhysicsSystem::SetBodyVelocity(Rigidbody* rb, const Vector3& value) {
    btRigidBody* body = rb->state_->body.get();
    if (rb->state_->kinematic) return;
    body->setLinearVelocity(ToBt(value) * body->getLinearFactor());
    body->activate();
}

Vector3 PhysicsSystem::BodyAngularVelocity(const Rigidbody* rb) const {
    return FromBt(rb->state_->body->getAngularVelocity());
}

void PhysicsSystem::SetBodyAngularVelocity(Rigidbody* rb, const Vector3& value) {
    btRigidBody* body = rb->state_->body.get();
    if (rb->state_->kinematic) return;
    body->setAngularVelocity(ToBt(value) * body->getAngularFactor());
    body->activate();
}

Vector3 PhysicsSystem::BodyPosition(const Rigidbody* rb) const {
    const btTransform& t = rb->state_->body->getWorldTransform();
    const Quaternion q = FromBt(t.getRotation());
    return FromBt(t.getOrigin()) - Rotate(q, rb->transform()->lossyScale() * rb->state_->com);
}

Quaternion PhysicsSystem::BodyRotation(const Rigidbody* rb) const {
    return FromBt(rb->state_->body->getWorldTransform().getRotation());
}

void PhysicsSystem::BodyAddForce(Rigidbody* rb, const Vector3& force, ForceMode mode) {
    BodyState& b = *rb->state_;
    if (b.kinematic) return;
    if (rb->mass != b.mass) impl_->ApplyMass(b);
    btRigidBody* body = b.body.get();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        case ForceMode::Acceleration: body->applyCentralForce(f * std::max(rb->mass, kMinMass)); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
    body->activate();
}

void PhysicsSystem::BodyAddTorque(Rigidbody* rb, const Vector3& torque, ForceMode mode) {
    BodyState& b = *rb->state_;
    if (b.kinematic) return;
    if (rb->mass != b.mass) impl_->ApplyMass(b);
    btRigidBody* body = b.body.get();
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Acceleration: b.pendingAngularAcceleration += torque; break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
    body->activate();
}

void PhysicsSystem::BodyAddForceAtPosition(Rigidbody* rb, const Vector3& force, const Vector3& point, ForceMode mode) {
    BodyState& b = *rb->state_;
    if (b.kinematic) return;
    if (rb->mass != b.mass) impl_->ApplyMass(b);
    btRigidBody* body = b.body.get();
    const btVector3 rel = ToBt(point) - body->getCenterOfMassPosition();
    const float m = std::max(rb->mass, kMinMass);
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, rel); break;
        case ForceMode::Acceleration: body->applyForce(f * m, rel); break;
        case ForceMode::Impulse: body->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: body->applyImpulse(f * m, rel); break;
    }
    body->activate();
}

void PhysicsSystem::BodyMove(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    BodyState& b = *rb->state_;
    if (position) {
        b.hasMovePosition = true;
        b.movePosition = *position;
    }
    if (rotation) {
        b.hasMoveRotation = true;
        b.moveRotation = *rotation;
    }
}

void PhysicsSystem::BodySleep(Rigidbody* rb, bool sleep) {
    BodyState& b = *rb->state_;
    btRigidBody* body = b.body.get();
    if (b.kinematic) return;
    if (sleep) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
        // A body with no time at rest on its clock would be woken again by the next step.
        body->setDeactivationTime(1.0f);
    } else {
        body->activate(true);
    }
}

bool PhysicsSystem::BodySleeping(const Rigidbody* rb) const {
    return rb->state_->body->getActivationState() == ISLAND_SLEEPING;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    impl_->Sync(false, 0.0f);
    const Vector3 to = origin + dir * length;
    RayCallback cb(MakeFilter(layerMask, triggers), origin, to, false);
    impl_->world.rayTest(ToBt(origin), ToBt(to), cb);
    if (cb.hits.empty()) return false;
    if (hit) impl_->FillHit(cb.hits[0], cb.hits[0].fraction * length, *hit);
    return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                  int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return out;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    impl_->Sync(false, 0.0f);
    const Vector3 to = origin + dir * length;
    RayCallback cb(MakeFilter(layerMask, triggers), origin, to, true);
    impl_->world.rayTest(ToBt(origin), ToBt(to), cb);
    // One hit per collider (a mesh reports each triangle), nearest first.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const QueryHit& x, const QueryHit& y) {
        if (x.collider->serial != y.collider->serial) return x.collider->serial < y.collider->serial;
        return x.fraction < y.fraction;
    });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end(),
                              [](const QueryHit& x, const QueryHit& y) { return x.collider == y.collider; }),
                  cb.hits.end());
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const QueryHit& x, const QueryHit& y) { return x.fraction < y.fraction; });
    out.resize(cb.hits.size());
    for (size_t i = 0; i < cb.hits.size(); ++i) impl_->FillHit(cb.hits[i], cb.hits[i].fraction * length, out[i]);
    return out;
}

bool PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!(radius > 0.0f)) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    Impl& im = *impl_;
    im.Sync(false, 0.0f);
    const QueryFilter filter = MakeFilter(layerMask, triggers);
    btSphereShape ball(radius);
    // Whatever the ball overlaps where it starts is left out of the sweep.
    const uint32_t exclude = ++im.stamp;
    {
        btCollisionObject start;
        start.setCollisionShape(&ball);
        start.setWorldTransform(MakeTransform(origin, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
        OverlapCallback mark(filter, &start, exclude, im.found, true);
        im.world.contactTest(&start, mark);
    }
    const Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    SweepCallback cb(filter, exclude);
    im.world.convexSweepTest(&ball, MakeTransform(origin, identity), MakeTransform(origin + dir * length, identity), cb,
                             0.0f);
    if (!cb.found) return false;
    if (hit) im.FillHit(cb.best, cb.best.fraction * length, *hit);
    return true;
}

int PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                 std::vector<Collider*>* all, int layerMask, QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || (!all && results.empty())) return 0;
    impl_->Sync(false, 0.0f);
    return impl_->OverlapBall(center, radius, results, all, MakeFilter(layerMask, triggers));
}

int PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                              std::span<Collider*> results, std::vector<Collider*>* all, int layerMask,
                              QueryTriggerInteraction triggers) {
    if (!all && results.empty()) return 0;
    impl_->Sync(false, 0.0f);
    const Vector3 half = glm::abs(halfExtents);
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(kDefaultBoxMargin, std::min({half.x, half.y, half.z})));
    return impl_->Overlap(box, MakeTransform(center, Normalize(orientation)), results, all,
                          MakeFilter(layerMask, triggers));
}

}  // namespace engine
