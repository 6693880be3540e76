// PhysicsWorld: rays, sweeps and overlap queries.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::ColliderGeometry;
using detail::ColliderState;
using detail::PhysicsWorld;

namespace {

using namespace detail;

// Layer mask and trigger option of one query.
struct QueryFilter {
    uint32_t mask;
    bool hitTriggers;
    // A collider passes when its layer's bit is set in the mask and it is not a trigger the query
    // skips. With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and passes, while layer 1 gives
    // 5 >> 1 = 2, whose low bit is clear, and is rejected.
    bool Accept(const ColliderState& c) const {
        // The live layer, so a layer set this frame is seen at once.
        return ((mask >> LayerOf(c.collider)) & 1u) && (!c.trigger || hitTriggers);
    }
    // Coarse test on a broad phase proxy. A lone collider is judged in full here, but a body is
    // let through whole, because its colliders can differ in layer and trigger flag. The callbacks
    // must therefore run Accept again on the collider each hit resolves to.
    bool AcceptObject(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderState* c = AsCollider(o)) return Accept(*c);
        return AsBody(o) != nullptr;
    }
};

// UseGlobal reads the global switch when the query is made, so changing it affects later queries
// only. The signed mask is cast bit for bit, so -1 selects all 32 layers.
QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return QueryFilter{uint32_t(layerMask), hit};
}

// One candidate of a ray or sweep.
struct QueryHit {
    ColliderState* collider;
    // Share of the cast's length, from 0 at the start to 1 at the end. Callers multiply it by the
    // length: 0.2 of a 50 unit cast is a distance of 10.
    float fraction;
    Vector3 normal;
    Vector3 point;
    // Stays -1 unless the collider is a mesh.
    int triangle;
};

// Collects the ray's hits in one of two modes. The value addSingleResult returns tells Bullet how
// far along the ray it still has to look, so the nearest-only mode shortens the ray with each hit
// and the other mode leaves it at full length.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, const Vector3& origin, const Vector3& to, bool all)
        : filter_(filter), origin_(origin), to_(to), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // For a body with a compound shape the index picks the child collider; for a lone collider
        // or a direct body Resolve ignores it.
        ColliderState* c = Resolve(r.m_collisionObject, index);
        // Returning the current closest fraction unchanged drops this hit without shortening the
        // ray, so colliders behind it can still be found.
        if (!c || !filter_.Accept(*c)) return m_closestHitFraction;
        // A ray that starts inside a shape does not see that shape.
        if (c->collider->ContainsPoint(origin_)) return m_closestHitFraction;
        // Bullet may give the normal in the object's own space. Only the rotation is applied,
        // since a direction must not be shifted by the object's position.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The index can be a compound child's slot rather than a triangle, so it is passed on for
        // mesh colliders only.
        const int triangle = c->geometry.kind == ColliderGeometry::Kind::Mesh ? index : -1;
        const float f = r.m_hitFraction;
        QueryHit hit{c, f, Normalize(FromBt(n)), origin_ + (to_ - origin_) * f, triangle};
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        if (!found || f < best.fraction) best = hit;
        found = true;
        m_closestHitFraction = f;
        // Bullet's own hasHit() reads this base class field, so it is kept in step with found.
        m_collisionObject = r.m_collisionObject;
        return f;
    }

    // Every hit when all were asked for; else only the nearest, kept without a list.
    std::vector<QueryHit> hits;
    QueryHit best{};
    bool found = false;

private:
    QueryFilter filter_;
    Vector3 origin_, to_;
    bool all_;
};

// Keeps the nearest hit of a moving ball. Colliders whose excludeStamp equals this cast's stamp
// were overlapped at the start and are ignored, so the marking pass in SphereCast has to run
// before the sweep.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const QueryFilter& filter, uint32_t excludeStamp) : filter_(filter), exclude_(excludeStamp) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = Resolve(r.m_hitCollisionObject, index);
        if (!c || !filter_.Accept(*c) || c->excludeStamp == exclude_) return m_closestHitFraction;
        // On equal fractions the hit reported first stays.
        if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = c->geometry.kind == ColliderGeometry::Kind::Mesh ? index : -1;
        // The hit point needs no transform: despite the field's name, Bullet's sweeps hand it over
        // in world space.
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

// Turns contact points between a query object and the world into a set of colliders. It either
// appends each collider once to the output list or, with markExcluded, only stamps it for a later
// sweep and leaves the list alone.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject* query, uint32_t stamp,
                    std::vector<ColliderState*>& out, bool markExcluded)
        : filter_(filter), query_(query), stamp_(stamp), out_(out), markExcluded_(markExcluded) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.AcceptObject(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // The query object can arrive on either side of the pair, so the other side is found by
        // comparing against it.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query_ ? w1 : w0;
        ColliderState* c = FromWrapper(other);
        // Distance is negative when the shapes penetrate and positive when they are apart, so only
        // gaps wider than the tolerance are refused.
        if (!c || cp.getDistance() > kOverlapTolerance || !filter_.Accept(*c)) return 0;
        if (markExcluded_) {
            c->excludeStamp = stamp_;
            return 0;
        }
        // One collider can yield several contact points; the stamp lets only the first of them add
        // it. Stamping avoids searching the list, and needs no clearing because each query takes a
        // new number.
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
        // True keeps the broad phase walking; false would end the search at the first object.
        return true;
    }

private:
    std::vector<const btCollisionObject*>& out_;
};

// Whether a ball touches a primitive shape placed at `pose` (its geometry already scaled).
bool BallTouches(const btVector3& center, float radius, const ColliderGeometry& g, const btTransform& pose) {
    // The tolerance widens the ball, so shapes that just meet count as touching despite rounding.
    // The cases below compare squared lengths, which avoids a square root.
    const float reach = radius + kOverlapTolerance;
    switch (g.kind) {
        case ColliderGeometry::Kind::Sphere: {
            const float r = reach + g.radius;
            return (center - pose.getOrigin()).length2() <= r * r;
        }
        case ColliderGeometry::Kind::Box: {
            // In the box's own space the nearest point of the box is the centre clamped to the
            // half extents. With half extents of 1 and a centre at (3, 0, 0) that point is (1, 0,
            // 0), 2 away, so a ball of radius 2 touches. A centre inside the box clamps to itself
            // and gives distance 0.
            const btVector3 local = pose.invXform(center);
            const btVector3 half = ToBt(g.size * 0.5f);
            btVector3 clamped = local;
            clamped.setMax(-half);
            clamped.setMin(half);
            return (local - clamped).length2() <= reach * reach;
        }
        case ColliderGeometry::Kind::Capsule: {
            const btVector3 axis = pose.getBasis().getColumn(g.direction);
            // Half the length of the capsule's inner segment, without the round caps: height 4 and
            // radius 0.5 give 1.5. When the height is less than twice the radius this becomes 0
            // and the capsule is treated as a sphere. It also keeps the clamp below from getting a
            // lower bound above its upper one.
            const float half = std::max(0.0f, g.height * 0.5f - g.radius);
            const btVector3 rel = center - pose.getOrigin();
            const float t = std::clamp(rel.dot(axis), -half, half);
            const float r = reach + g.radius;
            return (rel - axis * t).length2() <= r * r;
        }
        // Meshes are not decided here; OverlapBall sends them to the narrow phase before it would
        // call this.
        case ColliderGeometry::Kind::Mesh: return false;
    }
    return false;
}

// The transform comes from the rigidbody when the collider has one, otherwise from the collider
// itself. The caller supplies the distance because a hit holds only a fraction.
void FillHit(const QueryHit& h, float distance, RaycastHit& out) {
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

// Sorting by serial makes the output independent of the order in which the broad phase found
// things. With a list given, everything is appended to it and the span is ignored. Otherwise the
// span is filled and the rest dropped: five found with room for three stores the three lowest
// serials and returns 3.
int Emit(std::vector<ColliderState*>& found, std::span<Collider*> results, std::vector<Collider*>* all) {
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

// OverlapSphere: the broad phase finds candidates, primitives are tested exactly here and meshes
// by the narrow phase.
int OverlapBall(PhysicsWorld& w, const Vector3& centerIn, float radius, std::span<Collider*> results,
                std::vector<Collider*>* all, const QueryFilter& filter) {
    const btVector3 center = ToBt(centerIn);
    // The box is widened by the same tolerance as the exact test, so the broad phase does not drop
    // a shape that BallTouches would accept.
    const btVector3 reach(radius + kOverlapTolerance, radius + kOverlapTolerance, radius + kOverlapTolerance);
    // These buffers belong to the world and are reused between queries, so each query must empty
    // them first.
    w.candidates.clear();
    w.found.clear();
    AabbCollector collect(w.candidates);
    w.broadphase.aabbTest(center - reach, center + reach, collect);
    const uint32_t mark = ++w.stamp;
    // The ball as a backend object is only needed against meshes, so it is made on first use.
    std::optional<btSphereShape> ball;
    // Declared after the ball, so it is destroyed first and its shape pointer never outlives the
    // shape.
    std::optional<btCollisionObject> query;
    auto consider = [&](ColliderState& c, const btTransform& pose) {
        if (c.stamp == mark || !filter.Accept(c)) return;
        if (c.geometry.kind == ColliderGeometry::Kind::Mesh) {
            if (!query) {
                ball.emplace(radius);
                query.emplace();
                query->setCollisionShape(&*ball);
                query->setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
            }
            // The callback stamps and appends the mesh collider itself, so this branch returns
            // without doing either.
            OverlapCallback cb(filter, &*query, mark, w.found, false);
            w.world.contactPairTest(&*query, c.object.get(), cb);
            return;
        }
        if (!BallTouches(center, radius, c.scaled, pose)) return;
        c.stamp = mark;
        w.found.push_back(&c);
    };
    for (const btCollisionObject* o : w.candidates) {
        if (ColliderState* c = AsCollider(o)) {
            consider(*c, o->getWorldTransform());
        } else if (BodyState* b = AsBody(o)) {
            if (b->direct) {
                // A direct body has a single collider whose shape sits at the body's own pose, so
                // no child transform is applied.
                consider(*b->children[0], o->getWorldTransform());
                continue;
            }
            const btCompoundShape& cs = *b->compound;
            // Compound children and the collider list are read by the same index, and the loop
            // stops at the shorter of the two. Each child's pose is the body's pose followed by
            // its local one.
            for (int i = 0; i < cs.getNumChildShapes() && size_t(i) < b->children.size(); ++i)
                consider(*b->children[size_t(i)], o->getWorldTransform() * cs.getChildTransform(i));
        }
    }
    return Emit(w.found, results, all);
}

int Overlap(PhysicsWorld& w, const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results,
            std::vector<Collider*>* all, const QueryFilter& filter) {
    // A temporary object that is never added to the world. It keeps only a pointer to the shape,
    // which therefore has to live until the test is done.
    btCollisionObject query;
    query.setCollisionShape(const_cast<btConvexShape*>(&shape));
    query.setWorldTransform(pose);
    w.found.clear();
    OverlapCallback cb(filter, &query, ++w.stamp, w.found, false);
    w.world.contactTest(&query, cb);
    return Emit(w.found, results, all);
}

}  // namespace

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
    const Vector3 dir = Normalize(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    // The cap also turns an infinite distance into a finite one, without which the end point below
    // could not be computed.
    const float length = std::min(maxDistance, kMaxQueryDistance);
    impl_->Sync(false, 0.0f);
    const Vector3 to = origin + dir * length;
    RayCallback cb(MakeFilter(layerMask, triggers), origin, to, false);
    impl_->world.rayTest(ToBt(origin), ToBt(to), cb);
    if (!cb.found) return false;
    if (hit) FillHit(cb.best, cb.best.fraction * length, *hit);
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
        // Grouping by collider with the nearest hit first is what the next step relies on: unique
        // removes only neighbours and keeps the first of each group. Hits A 0.5, B 0.3, A 0.2 sort
        // to A 0.2, A 0.5, B 0.3 and shrink to A 0.2, B 0.3.
        if (x.collider->serial != y.collider->serial) return x.collider->serial < y.collider->serial;
        return x.fraction < y.fraction;
    });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end(),
                              [](const QueryHit& x, const QueryHit& y) { return x.collider == y.collider; }),
                  cb.hits.end());
    // A stable sort keeps colliders at the same fraction in serial order, so ties come out the
    // same way each time.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const QueryHit& x, const QueryHit& y) { return x.fraction < y.fraction; });
    out.resize(cb.hits.size());
    for (size_t i = 0; i < cb.hits.size(); ++i) FillHit(cb.hits[i], cb.hits[i].fraction * length, out[i]);
    return out;
}

bool PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A zero, negative or NaN radius falls back to a plain ray.
    if (!(radius > 0.0f)) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    PhysicsWorld& im = *impl_;
    im.Sync(false, 0.0f);
    const QueryFilter filter = MakeFilter(layerMask, triggers);
    btSphereShape ball(radius);
    // Whatever the ball overlaps where it starts is left out of the sweep.
    const uint32_t exclude = ++im.stamp;
    {
        btCollisionObject start;
        start.setCollisionShape(&ball);
        start.setWorldTransform(MakeTransform(origin, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
        // In marking mode the callback does not touch the found list; it is passed only because
        // the constructor needs one.
        OverlapCallback mark(filter, &start, exclude, im.found, true);
        im.world.contactTest(&start, mark);
    }
    const Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    SweepCallback cb(filter, exclude);
    im.world.convexSweepTest(&ball, MakeTransform(origin, identity), MakeTransform(origin + dir * length, identity), cb,
                             0.0f);
    if (!cb.found) return false;
    // The distance is how far the ball's centre travelled, not the distance from the origin to the
    // contact point.
    if (hit) FillHit(cb.best, cb.best.fraction * length, *hit);
    return true;
}

int PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                 std::vector<Collider*>* all, int layerMask, QueryTriggerInteraction triggers) {
    // Radius 0 is allowed and tests a point, while negative and NaN radii find nothing. With
    // neither a list nor room in the span there is nowhere to put results, so the work is skipped.
    if (!(radius >= 0.0f) || (!all && results.empty())) return 0;
    impl_->Sync(false, 0.0f);
    return OverlapBall(*impl_, center, radius, results, all, MakeFilter(layerMask, triggers));
}

int PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                              std::span<Collider*> results, std::vector<Collider*>* all, int layerMask,
                              QueryTriggerInteraction triggers) {
    if (!all && results.empty()) return 0;
    impl_->Sync(false, 0.0f);
    // Negative half extents are taken by size, so a mirrored box queries the same volume.
    const Vector3 half = glm::abs(halfExtents);
    btBoxShape box(ToBt(half));
    // Bullet takes the margin out of the box's half extents, so a margin above the smallest one
    // would turn the inner box inside out. Half extents of (0.5, 0.01, 0.5) limit it to at most
    // 0.01.
    box.setMargin(std::min(kDefaultBoxMargin, std::min({half.x, half.y, half.z})));
    return Overlap(*impl_, box, MakeTransform(center, Normalize(orientation)), results, all,
                   MakeFilter(layerMask, triggers));
}

}  // namespace engine
