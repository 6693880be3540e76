// PhysicsWorld: collider shapes, and the lone collision objects of colliders no body carries.
#include <algorithm>
#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

void PhysicsWorld::BuildShape(ColliderState& c) {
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
                c.mesh->addTriangle(ToBt(v[size_t(idx[t])]), ToBt(v[size_t(idx[t + 1])]), ToBt(v[size_t(idx[t + 2])]),
                                    false);
            auto shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true, true);
            if (g.size != Vector3(1.0f)) shape->setLocalScaling(ToBt(g.size));
            c.shape = std::move(shape);
            break;
        }
    }
    c.shape->setUserPointer(&c);
}

// A lone collider under a rigidbody keeps its place relative to the simulated body, so it
// arrives with a MovePosition in the same step as the body itself.
btTransform PhysicsWorld::StandalonePose(const ColliderState& c) const {
    const btTransform own = MakeTransform(c.collider->worldCenter(), c.collider->worldRotation());
    if (!c.body) return own;
    return c.body->body->getWorldTransform() * BodyFrame(*c.body).inverse() * own;
}

void PhysicsWorld::BuildStandalone(ColliderState& c) {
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

void PhysicsWorld::RemoveStandalone(ColliderState& c) {
    if (c.object && c.inWorld) {
        // What rested on a solid shape must fall when it goes; a trigger held nothing up.
        if (!c.trigger) WakeTouching(c.object.get());
        world.removeCollisionObject(c.object.get());
    }
    c.inWorld = false;
    c.object.reset();
}

void PhysicsWorld::UpdateStandalonePose(ColliderState& c) {
    c.poseDirty = false;
    if (!c.object || !c.inWorld) return;
    c.object->setWorldTransform(StandalonePose(c));
    world.updateSingleAabb(c.object.get());
    c.fresh = true;
}

}  // namespace engine::detail
