// PhysicsWorld: pushing collider and body changes to the simulation, and simulated poses back to the transforms.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace detail {

int LayerOf(const Collider* c) { return c->gameObject()->layer() & 31; }

TransformChain::Result TransformChain::Refresh(const Transform* start, const Transform* stop) {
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

void PhysicsWorld::Detach(ColliderState& c) {
    if (c.inCompound && c.body) {
        auto& ch = c.body->children;
        ch.erase(std::remove(ch.begin(), ch.end(), &c), ch.end());
        if (c.shape) c.body->compound->removeChildShape(c.shape.get());
        if (c.body->direct) {
            // The body may not keep pointing at a shape that is about to go.
            c.body->direct = false;
            c.body->body->setCollisionShape(c.body->compound.get());
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(c.body->body->getBroadphaseHandle(), &dispatcher);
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

BodyState* PhysicsWorld::FindBody(const Collider* col) const {
    for (const GameObject* go = col->gameObject(); go; go = go->parentObject())
        for (Rigidbody* rb : go->GetComponents<Rigidbody>())
            if (BodyState* s = PhysicsSystem::StateOf(*rb)) return s;
    return nullptr;
}

void PhysicsWorld::ResolveAttachments() {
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

// Settings, teleports and (when stepping) requested moves of one body.
void PhysicsWorld::SyncBody(BodyState& b, bool step, float dt) {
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
        const Vector3 origin =
            b.hasMovePosition ? b.movePosition : FromBt(current.getOrigin()) - Rotate(currentRotation, scale * b.com);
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

void PhysicsWorld::PollCollider(ColliderState& c, bool step) {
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

void PhysicsWorld::Sync(bool step, float dt) {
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

void PhysicsWorld::WriteBack() {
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

}  // namespace detail

using detail::ColliderState;
using detail::LayerOf;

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

}  // namespace engine
