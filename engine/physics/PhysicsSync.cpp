// PhysicsWorld: pushing collider and body changes to the simulation, and simulated poses back to the transforms.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace detail {

// Wraps the number into 0 to 31, so a layer of 33 counts as 1.
int LayerOf(const Collider* c) { return c->gameObject()->layer() & 31; }

// Compares by depth: link i must name the same transform as last time, so a reparented object
// shows up as a topology change and a plain move only as changed. Values are compared exactly.
// After the links are cleared, the next call stores each transform anew.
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
    // The walk ended sooner than last time. With three links stored and two walked, i is 2 and the
    // last link is dropped.
    if (i != links.size()) {
        links.resize(i);
        r.changed = r.topologyChanged = true;
    }
    // With a null stop this is true, as the walk ends at the root. Otherwise false means that the
    // stop is no longer above the start.
    r.reachedStop = t == stop;
    return r;
}

namespace {

// Lists are worked through in the order of the world's own lists, as a full pass would, so the
// simulation sees changes in the same order whatever else moved.
template <typename State>
void InWorldOrder(std::vector<State*>& list) {
    // A retired state keeps its old index, which another one may have taken over by now. Such ties
    // do no harm, since the loops over these lists skip retired states.
    std::sort(list.begin(), list.end(), [](const State* x, const State* y) { return x->index < y->index; });
}

}  // namespace

// A compound child keeps its place in the body while WriteBack moves both, so it has nothing to
// report. Triggers and meshes on the same body do report, because their own collision objects must
// follow.
void ColliderState::TransformChanged(Transform&) {
    if (inCompound && body == world->writingBack) return;
    world->MarkMoved(*this);
}

// Only the body being written is passed over; another body below it in the hierarchy still learns
// that it was moved.
void BodyState::TransformChanged(Transform&) {
    if (this == world->writingBack) return;
    world->MarkMoved(*this);
}

void PhysicsWorld::MarkDirty(ColliderState& c) {
    if (c.dirty) return;
    c.dirty = true;
    unattached.push_back(&c);
}

// The flag is set even when the collider is not listed; the next step finds it by the flag and
// PollCollider clears it.
void PhysicsWorld::MarkMoved(ColliderState& c) {
    if (c.moved) return;
    c.moved = true;
    // What a dynamic body carries waits for the step, which looks at every collider anyway.
    if (!c.simulated) movedColliders.push_back(&c);
}

void PhysicsWorld::MarkMoved(BodyState& b) {
    if (b.moved) return;
    b.moved = true;
    // Dynamic bodies follow their transforms at the step only, which looks at every body.
    if (b.kinematic) movedBodies.push_back(&b);
}

// Shares one queue entry with MarkChildPoses. If both flags are set, Sync does only the rebuild.
void PhysicsWorld::MarkRebuild(BodyState& b) {
    b.rebuild = true;
    if (b.reshapeQueued) return;
    b.reshapeQueued = true;
    reshaped.push_back(&b);
}

void PhysicsWorld::MarkChildPoses(BodyState& b) {
    b.childPosesDirty = true;
    if (b.reshapeQueued) return;
    b.reshapeQueued = true;
    reshaped.push_back(&b);
}

void PhysicsWorld::MarkPose(ColliderState& c) {
    if (c.poseDirty) return;
    c.poseDirty = true;
    reposed.push_back(&c);
}

// Counts a change in either direction; setting the same value again leaves the version alone.
void PhysicsWorld::SetStill(ColliderState& c, bool still) {
    if (c.still == still) return;
    c.still = still;
    ++staticGeometryVersion;
}

// Watching ends first, so the transform no longer calls a state on its way out. Work lists may
// still point to it, hence the flag that their loops test.
void PhysicsWorld::Retire(std::unique_ptr<ColliderState> c) {
    c->transform->RemoveWatcher(c.get());
    c->retired = true;
    retiredColliders.push_back(std::move(c));
}

void PhysicsWorld::Retire(std::unique_ptr<BodyState> b) {
    b->transform->RemoveWatcher(b.get());
    b->retired = true;
    retiredBodies.push_back(std::move(b));
}

// Undoes whatever attachment the collider has, going by its current body and inCompound, so it
// must run before those are overwritten. A collider that was never attached passes through the
// lone branch with nothing to remove.
void PhysicsWorld::Detach(ColliderState& c) {
    if (c.inCompound && c.body) {
        auto& ch = c.body->children;
        ch.erase(std::remove(ch.begin(), ch.end(), &c), ch.end());
        // The compound holds a plain pointer to the child shape, so the entry has to go before the
        // shape is rebuilt or freed.
        if (c.shape) c.body->compound->removeChildShape(c.shape.get());
        if (c.body->direct) {
            // The body may not keep pointing at a shape that is about to go.
            c.body->direct = false;
            c.body->body->setCollisionShape(c.body->compound.get());
            // Cached pairs hold collision algorithms chosen for the old shape type, so they are
            // dropped and made again. A body that has not joined yet has no broad phase proxy to
            // look up.
            if (c.body->inWorld)
                broadphase.getOverlappingPairCache()->cleanProxyFromPairs(c.body->body->getBroadphaseHandle(),
                                                                          &dispatcher);
        }
        MarkRebuild(*c.body);
    } else {
        if (c.body) {
            auto& lone = c.body->loners;
            lone.erase(std::remove(lone.begin(), lone.end(), &c), lone.end());
        }
        RemoveStandalone(c);
    }
    c.inCompound = false;
    c.simulated = false;
    c.body = nullptr;
    c.childIndex = -1;
}

// The search starts at the collider's own object and the nearest body wins. Rigidbodies without a
// state are passed over, so a collider may belong to one further up.
BodyState* PhysicsWorld::FindBody(const Collider* col) const {
    for (const GameObject* go = col->gameObject(); go; go = go->parentObject())
        for (Rigidbody* rb : go->GetComponents<Rigidbody>())
            if (BodyState* s = PhysicsSystem::StateOf(*rb)) return s;
    return nullptr;
}

// Settles for each dirty collider which body carries it and in what form. Lone objects are built
// right here; compound children only queue their body, which Sync reshapes afterwards.
void PhysicsWorld::ResolveAttachments() {
    InWorldOrder(unattached);
    for (size_t i = 0; i < unattached.size(); ++i) {
        ColliderState& c = *unattached[i];
        if (c.retired || !c.dirty) continue;
        c.dirty = false;
        Collider* col = c.collider;
        BodyState* want = FindBody(col);
        c.geometry = col->Geometry();
        const bool trigger = col->isTrigger;
        // Only solid shapes other than meshes merge into the body's compound. A trigger or mesh
        // under a body becomes a loner with its own collision object.
        const bool compound = want && !trigger && c.geometry.kind != ColliderGeometry::Kind::Mesh;
        // Needs the old body and inCompound to find the lists to leave, so it comes before the new
        // values.
        Detach(c);
        c.body = want;
        c.inCompound = compound;
        c.simulated = compound && !want->kinematic;
        c.trigger = trigger;
        SetStill(c, !trigger && !want);
        c.chain.links.clear();
        c.layer = LayerOf(col);
        // A compound child is placed relative to its body, so its chain ends there. A lone
        // collider is placed in the world and watches all its parents up to the root.
        c.chain.Refresh(c.transform, compound ? want->transform : nullptr);
        // Placed afresh below, so earlier moves are taken care of.
        c.moved = false;
        c.scaled = Collider::ScaleGeometry(c.geometry, c.transform->lossyScale());
        if (compound) {
            want->children.push_back(&c);
            MarkRebuild(*want);
        } else {
            if (want) want->loners.push_back(&c);
            BuildStandalone(c);
        }
    }
    unattached.clear();
}

// Takes over settings by comparing them with the cached copies, so that unchanged ones cost no
// call into Bullet.
void PhysicsWorld::SyncSettings(BodyState& b) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    if (rb->isKinematic != b.kinematic) {
        // The world sorts bodies into moving and still ones when they are added.
        if (b.inWorld) world.removeRigidBody(body);
        ApplyKinematic(b);
        if (b.inWorld) AddToWorld(b);
    }
    // The simulated frame has its origin at the centre of mass, so moving that centre shifts both
    // the child shapes and the body's pose.
    if (rb->centerOfMass() != b.com) {
        b.com = rb->centerOfMass();
        MarkRebuild(b);
        Teleport(b);
    }
    if (rb->mass != b.mass) ApplyMass(b);
    if (rb->constraints != b.constraints) ApplyConstraints(b);
    b.drag = std::max(0.0f, rb->drag);
    b.angularDrag = std::max(0.0f, rb->angularDrag);
    b.maxAngular = std::max(0.0f, rb->maxAngularVelocity());
    // Gravity is kept per body: zero for a kinematic body or one with useGravity off, otherwise
    // the global value.
    const Vector3 gravity = rb->useGravity && !b.kinematic ? Physics::gravity : Vector3(0.0f);
    if (gravity != b.gravity) {
        b.gravity = gravity;
        body->setGravity(ToBt(gravity));
    }
}

// A report of movement is only a hint. The chain decides whether any local pose up to the root
// differs, so a transform moved and put back causes no teleport.
void PhysicsWorld::SyncPose(BodyState& b) {
    b.moved = false;
    const auto moved = b.chain.Refresh(b.transform, nullptr);
    if (!moved.changed) return;
    // Child shapes carry the scale in their geometry, so a new scale needs new shapes as well as a
    // new pose.
    if (b.transform->lossyScale() != b.scale) MarkRebuild(b);
    Teleport(b);
}

// Turns the requested position and rotation into one target pose; whichever of the two was not
// requested is taken from the current pose.
void PhysicsWorld::SyncMoves(BodyState& b, float dt) {
    btRigidBody* body = b.body.get();
    if (b.hasMovePosition || b.hasMoveRotation) {
        const btTransform& current = body->getWorldTransform();
        const Vector3 scale = b.transform->lossyScale();
        const Quaternion currentRotation = FromBt(current.getRotation());
        const Quaternion q = b.hasMoveRotation ? b.moveRotation : currentRotation;
        // This is the object's position, not the centre of mass. With scale 1, com (0,1,0) and an
        // unrotated body at (0,3,0), the object is at (0,2,0). A move that only turns it 180
        // degrees about z keeps that point and puts the centre at (0,1,0).
        const Vector3 origin =
            b.hasMovePosition ? b.movePosition : FromBt(current.getOrigin()) - Rotate(currentRotation, scale * b.com);
        const btTransform target = MakeTransform(origin + Rotate(q, scale * b.com), q);
        if (b.kinematic) {
            // The step measures the kinematic velocity from the last pose to this one.
            body->setWorldTransform(target);
        } else {
            // A dynamic body is placed at once and keeps its velocity. Activation is forced so
            // that a sleeping body simulates from its new pose.
            body->setCenterOfMassTransform(target);
            body->activate(true);
        }
        // Tells PollCollider to move the body's loners along, and WriteBack to write the pose even
        // if the body is kinematic or asleep.
        b.movedByTarget = true;
        b.hasMovePosition = b.hasMoveRotation = false;
    }
    // Acceleration times dt gives the change in velocity: 10 rad/s² over 0.02 s adds 0.2 rad/s,
    // scaled per axis by the angular factor. A kinematic body drops the request.
    if (b.pendingAngularAcceleration != Vector3(0.0f)) {
        if (!b.kinematic)
            body->setAngularVelocity(body->getAngularVelocity() +
                                     ToBt(b.pendingAngularAcceleration * dt) * body->getAngularFactor());
        b.pendingAngularAcceleration = Vector3(0.0f);
    }
}

// Finds the cheapest update that covers what changed: a new attachment, a new shape, or only a new
// pose. It mostly queues work that Sync carries out later in the same pass.
void PhysicsWorld::PollCollider(ColliderState& c, bool step) {
    // Between steps only what scripts move directly is looked at: dynamic bodies and the
    // shapes they carry keep their simulated pose until the next step.
    if (!step && c.simulated && !c.dirty) return;
    c.moved = false;
    // Attachments are made again from scratch anyway.
    if (c.dirty) return;
    Collider* col = c.collider;
    // The body has its target pose already, but the transforms get it only in WriteBack, so the
    // chain below would see no change.
    if (c.body && !c.inCompound && c.body->movedByTarget) MarkPose(c);
    if (col->isTrigger != c.trigger) {
        MarkDirty(c);
        return;
    }
    const ColliderGeometry g = col->Geometry();
    const bool geometryChanged = !(g == c.geometry);
    const Transform* stop = c.inCompound ? c.body->transform : nullptr;
    const auto moved = c.chain.Refresh(c.transform, stop);
    // A different parent, or a body that is no longer above, may mean another owner, so the
    // attachment is looked up again.
    if (moved.topologyChanged || !moved.reachedStop) {
        MarkDirty(c);
        return;
    }
    if (!moved.changed && !geometryChanged) return;
    c.geometry = g;
    const ColliderGeometry scaled = Collider::ScaleGeometry(g, c.transform->lossyScale());
    const bool shapeChanged = !(scaled == c.scaled);
    if (c.inCompound) {
        if (shapeChanged)
            MarkRebuild(*c.body);
        else
            MarkChildPoses(*c.body);
        return;
    }
    // The old object is removed first, which also wakes what touched a solid one. Building anew
    // clears poseDirty, so a pose queued above is not applied twice.
    if (shapeChanged) {
        c.scaled = scaled;
        RemoveStandalone(c);
        BuildStandalone(c);
        return;
    }
    MarkPose(c);
}

void PhysicsWorld::AddToWorld(BodyState& b) {
    // The group marks kinematic bodies, so the broad phase can pass over two of them without
    // looking further (see PairFilter).
    const int group = b.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    world.addRigidBody(b.body.get(), group, btBroadphaseProxy::AllFilter);
}

// Runs last in Sync, once the queued shapes are built. Until inWorld is set, Detach and
// SyncSettings leave the broad phase and the world's body list alone.
void PhysicsWorld::Join(BodyState& b) {
    // Settings made right after the body was added hold from the start, so it goes in once.
    if (b.rb->isKinematic != b.kinematic) ApplyKinematic(b);
    // Moved since it was added while it may not yet have been told to follow its transform.
    SyncPose(b);
    AddToWorld(b);
    b.inWorld = true;
}

// The order matters. Bodies come first because lone colliders are placed from the body's pose.
// Polling then fills the unattached, reshaped and reposed lists, attachments may queue more
// reshaping, and new bodies join once their shapes are done.
void PhysicsWorld::Sync(bool step, float dt) {
    if (step) {
        for (auto& b : bodies) {
            // Requested moves come last, so a MovePosition overrides a transform change made
            // before the same step.
            SyncSettings(*b);
            if (b->moved) SyncPose(*b);
            SyncMoves(*b, dt);
        }
        movedBodies.clear();
    } else if (!movedBodies.empty()) {
        InWorldOrder(movedBodies);
        for (BodyState* b : movedBodies)
            if (!b->retired && b->moved) SyncPose(*b);
        movedBodies.clear();
    }

    // A query skips simulated colliders, so it may not use up an edit for the step. If the counter
    // goes from 4 to 5 and a query runs, editsSeen is 5 but editsSeenByStep stays 4, and the next
    // step still polls everything. A step brings both up to date.
    uint64_t& seen = step ? editsSeenByStep : editsSeen;
    const bool edited = seen != colliderSettingEdits;
    seen = editsSeen = colliderSettingEdits;
    if (step) {
        // Layers and rigidbody moves are not announced; a step looks at every collider for them.
        for (auto& c : colliders) {
            c->layer = LayerOf(c->collider);
            if (edited || c->moved || (c->body && !c->inCompound && c->body->movedByTarget)) PollCollider(*c, true);
        }
        movedColliders.clear();
    } else if (edited) {
        // The edit counter does not say which collider was edited, so all of them are polled.
        for (auto& c : colliders) PollCollider(*c, false);
        movedColliders.clear();
    } else if (!movedColliders.empty()) {
        InWorldOrder(movedColliders);
        for (ColliderState* c : movedColliders)
            if (!c->retired && c->moved) PollCollider(*c, false);
        movedColliders.clear();
    }

    if (!unattached.empty()) ResolveAttachments();
    if (!reshaped.empty()) {
        InWorldOrder(reshaped);
        for (BodyState* b : reshaped) {
            if (b->retired) continue;
            b->reshapeQueued = false;
            if (b->rebuild)
                RebuildCompound(*b);
            else if (b->childPosesDirty)
                UpdateChildPoses(*b);
        }
        reshaped.clear();
    }
    // Runs after the bodies were synced, so lone colliders are placed from the current body pose.
    if (!reposed.empty()) {
        InWorldOrder(reposed);
        for (ColliderState* c : reposed)
            if (!c->retired && c->poseDirty) UpdateStandalonePose(*c);
        reposed.clear();
    }
    if (!joining.empty()) {
        InWorldOrder(joining);
        for (BodyState* b : joining)
            if (!b->retired) Join(*b);
        joining.clear();
    }
}

// Bodies that the simulation cannot have moved are skipped: kinematic and sleeping ones, unless a
// requested move placed them in this step.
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
        Transform* t = b.transform;
        writingBack = &b;
        const btTransform& frame = body->getWorldTransform();
        const Quaternion q = FromBt(frame.getRotation());
        Vector3 p = FromBt(frame.getOrigin());
        // Steps back from the centre of mass to the object's position, the reverse of the offset
        // added in SyncMoves.
        if (b.com != Vector3(0.0f)) p -= Rotate(q, t->lossyScale() * b.com);
        t->SetPositionAndRotation(p, q);
        writingBack = nullptr;
        // Records the written pose as already seen; otherwise the next SyncPose would take it for
        // a move from outside and teleport the body.
        b.chain.Refresh(t, nullptr);
    }
}

}  // namespace detail

using detail::ColliderState;
using detail::LayerOf;

// Only registers the collider; its shape and attachment are made at the next sync. The world owns
// the state and the collider keeps a plain pointer, whose presence makes a second call do nothing.
void PhysicsSystem::AddCollider(Collider* collider) {
    if (collider->state_) return;
    auto s = std::make_unique<ColliderState>();
    s->world = impl_.get();
    s->collider = collider;
    s->transform = collider->transform();
    s->layer = LayerOf(collider);
    s->serial = impl_->nextSerial++;
    s->index = impl_->colliders.size();
    collider->state_ = s.get();
    s->transform->AddWatcher(s.get());
    impl_->MarkDirty(*s);
    impl_->colliders.push_back(std::move(s));
}

void PhysicsSystem::RemoveCollider(Collider* collider) {
    ColliderState* s = collider->state_;
    if (!s) return;
    // Dropping the still flag first counts the loss of a solid, bodiless collider in the static
    // geometry version.
    impl_->SetStill(*s, false);
    impl_->Detach(*s);
    collider->state_ = nullptr;
    auto& list = impl_->colliders;
    const size_t index = s->index;
    // Fills the gap with the last entry instead of shifting the rest. Removing index 1 of 5 moves
    // entry 4 to index 1, and the removed one ends up at the back.
    if (index + 1 != list.size()) {
        std::swap(list[index], list.back());
        list[index]->index = index;
    }
    impl_->Retire(std::move(list.back()));
    list.pop_back();
}

// A new parent may bring another rigidbody, so the attachment is redone even if the pose stays the
// same.
void PhysicsSystem::ColliderParentChanged(Collider* collider) {
    if (ColliderState* s = collider->state_) impl_->MarkDirty(*s);
}

}  // namespace engine
