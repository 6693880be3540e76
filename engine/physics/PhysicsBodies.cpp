// PhysicsWorld: rigid bodies (mass and inertia, kinematic switches, constraints, compound shapes).
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace detail {

namespace {

// Weighs the shapes of a body against each other when ComputeInertia splits its mass. A mesh has
// no volume here and so takes no share beside solid shapes.
float Volume(const ColliderGeometry& g) {
    constexpr float kPi = 3.14159265358979f;
    switch (g.kind) {
        case ColliderGeometry::Kind::Sphere: return 4.0f / 3.0f * kPi * g.radius * g.radius * g.radius;
        case ColliderGeometry::Kind::Box: return g.size.x * g.size.y * g.size.z;
        case ColliderGeometry::Kind::Capsule: {
            // Height includes both round caps. Radius 0.5 and height 2 leave a cylinder of 1,
            // about 0.785 + 0.524 = 1.309 in all; a height below the diameter counts as a plain
            // sphere.
            const float cylinder = std::max(0.0f, g.height - 2.0f * g.radius);
            return kPi * g.radius * g.radius * cylinder + 4.0f / 3.0f * kPi * g.radius * g.radius * g.radius;
        }
        case ColliderGeometry::Kind::Mesh: return 0.0f;
    }
    return 0.0f;
}

// One multiplier per world axis, 0 when frozen and 1 when free: freezing only Y gives (1, 0, 1).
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

}  // namespace

// Applies drag and the spin limit after the solver has set this step's velocities and before
// Bullet moves the bodies with them, which is why the base call comes last.
void DynamicsWorld::integrateTransforms(btScalar dt) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        const BodyState* s = AsBody(body);
        if (!s) continue;
        btVector3 v = body->getLinearVelocity();
        btVector3 w = body->getAngularVelocity();
        // Dividing by 1 + dt * drag can slow a body but never reverse it, however large the drag.
        // With dt 0.02 and drag 5 the factor is 1 / 1.1, about 0.909.
        if (s->drag > 0.0f) v *= 1.0f / (1.0f + dt * s->drag);
        if (s->angularDrag > 0.0f) w *= 1.0f / (1.0f + dt * s->angularDrag);
        const float speed = w.length();
        // Shortens the spin without turning its axis: at speed 14 and limit 7, each component is
        // halved.
        if (speed > s->maxAngular) w *= s->maxAngular / speed;
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
    }
    btDiscreteDynamicsWorld::integrateTransforms(dt);
}

// Bullet turns a body about its origin, so the frame sits at the centre of mass, not at the
// transform's position. BodyPosition reverses this offset.
btTransform PhysicsWorld::BodyFrame(const BodyState& b) const {
    return MakeTransform(b.transform->TransformPoint(b.com), b.transform->rotation());
}

// Splits the mass among the child shapes by volume and adds up their inertia about the body's
// centre, keeping only the diagonal terms. Entry i of children must describe child shape i, an
// order RebuildCompound sets up.
btVector3 PhysicsWorld::ComputeInertia(const BodyState& b, float mass) const {
    const btCompoundShape& cs = *b.compound;
    const int n = cs.getNumChildShapes();
    // A body without shapes gets the inertia of a solid unit cube, so torque can still turn it.
    if (n == 0) return btVector3(mass / 6.0f, mass / 6.0f, mass / 6.0f);
    float total = 0.0f;
    for (const ColliderState* c : b.children) total += Volume(c->scaled);
    btVector3 sum(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        // When no child has volume, the mass is divided equally instead of dividing by zero.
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
            // A part of mass 3 lying 2 along Y adds 12 about X and Z and nothing about Y.
            v += m * (d.length2() - d[k] * d[k]);
            sum[k] += v;
        }
    }
    return sum;
}

void PhysicsWorld::ApplyMass(BodyState& b) {
    Rigidbody* rb = b.rb;
    // Remembers the value before clamping, because the force methods compare it with rb->mass to
    // notice a change.
    b.mass = rb->mass;
    btRigidBody* body = b.body.get();
    if (b.kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // Bullet takes a mass of zero to mean immovable, so a dynamic body is held at kMinMass or
        // above.
        const float m = std::max(rb->mass, kMinMass);
        body->setMassProps(m, ComputeInertia(b, m));
    }
    body->updateInertiaTensor();
}

void PhysicsWorld::ApplyKinematic(BodyState& b) {
    btRigidBody* body = b.body.get();
    // Set before ApplyMass runs, since that reads it to choose between zero and real mass.
    b.kinematic = b.rb->isKinematic;
    if (b.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because Bullet's ordinary setter will not leave DISABLE_DEACTIVATION, the state
        // the kinematic branch sets.
        body->forceActivationState(ACTIVE_TAG);
    }
    ApplyMass(b);
    if (!b.kinematic) body->activate(true);
    for (ColliderState* c : b.children) c->simulated = !b.kinematic;
}

void PhysicsWorld::ApplyConstraints(BodyState& b) {
    btRigidBody* body = b.body.get();
    b.constraints = b.rb->constraints;
    const btVector3 lf = LinearFactor(b.constraints), af = AngularFactor(b.constraints);
    body->setLinearFactor(lf);
    body->setAngularFactor(af);
    // The factors only filter later changes, so speed already present on a frozen axis must be
    // removed here: (3, -2, 0) with Y frozen becomes (3, 0, 0).
    body->setLinearVelocity(body->getLinearVelocity() * lf);
    body->setAngularVelocity(body->getAngularVelocity() * af);
}

void PhysicsWorld::Teleport(BodyState& b) {
    btRigidBody* body = b.body.get();
    const btTransform frame = BodyFrame(b);
    body->setCenterOfMassTransform(frame);
    // For a kinematic body, setting the centre leaves the old pose as the interpolation transform;
    // overwriting it closes the gap that could be read as motion.
    body->setInterpolationWorldTransform(frame);
    body->activate(true);
    if (b.inWorld) world.updateSingleAabb(body);
}

// Builds the body's shape afresh from its children, then updates mass and bounds to match. Sorting
// by serial makes the child order independent of the order of attachment.
void PhysicsWorld::RebuildCompound(BodyState& b) {
    btCompoundShape& cs = *b.compound;
    while (cs.getNumChildShapes() > 0) cs.removeChildShapeByIndex(cs.getNumChildShapes() - 1);
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->serial < y->serial; });
    // Turns world poses into body-local ones: with an unrotated frame at (0, 1, 0), a collider
    // centred at (0, 3, 0) becomes a child at (0, 2, 0).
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
        // A lone child with no offset or turn can serve as the body's shape without the compound
        // around it. The absolute value is needed because q and -q are the same rotation.
        b.direct = local.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.w()) - 1.0f) < 1e-6f;
    }
    b.body->setCollisionShape(b.direct ? cs.getChildShape(0) : static_cast<btCollisionShape*>(&cs));
    b.scale = b.transform->lossyScale();
    // Must follow the loop, because the inertia is worked out from the scaled geometry and child
    // transforms set there.
    ApplyMass(b);
    if (b.inWorld) {
        world.updateSingleAabb(b.body.get());
        // Cached contacts name children by index; drop them so they are found afresh.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), &dispatcher);
    }
    b.rebuild = false;
    b.childPosesDirty = false;
}

void PhysicsWorld::UpdateChildPoses(BodyState& b) {
    // A direct body uses the child shape itself, which cannot carry an offset, so a moved child
    // needs a rebuild to choose the shape again.
    if (b.direct) {
        RebuildCompound(b);
        return;
    }
    btCompoundShape& cs = *b.compound;
    const btTransform inverse = BodyFrame(b).inverse();
    for (size_t i = 0; i < b.children.size(); ++i) {
        const Collider* col = b.children[i]->collider;
        // Passing false puts off the bounds update, which then runs once after the loop rather
        // than per child.
        cs.updateChildTransform(int(i), inverse * MakeTransform(col->worldCenter(), col->worldRotation()), false);
    }
    cs.recalculateLocalAabb();
    if (b.inWorld) world.updateSingleAabb(b.body.get());
    b.childPosesDirty = false;
}

}  // namespace detail

using detail::BodyState;
using detail::ColliderState;
using detail::FromBt;
using detail::kBodyTag;
using detail::kMinMass;
using detail::ToBt;

// Creates the Bullet body and its state, and queues it in joining instead of adding it to the
// world at once. A second call for the same rigidbody does nothing.
void PhysicsSystem::AddBody(Rigidbody* rb) {
    if (rb->state_) return;
    detail::PhysicsWorld& im = *impl_;
    auto s = std::make_unique<BodyState>();
    BodyState& b = *s;
    b.world = &im;
    b.rb = rb;
    b.transform = rb->transform();
    b.serial = im.nextSerial++;
    // Must always equal the body's position in bodies; RemoveBody relies on it to find the entry
    // without a search.
    b.index = im.bodies.size();
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    // The mass and inertia given here last only until ApplyKinematic below calls ApplyMass.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b.body.get();
    body->setUserIndex(kBodyTag);
    // Points at the heap object, so the address holds when the unique_ptr moves into bodies or
    // changes slot there.
    body->setUserPointer(&b);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Stops Bullet from assigning the world's gravity when the body is added.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.com = rb->centerOfMass();
    b.scale = rb->transform()->lossyScale();
    im.ApplyKinematic(b);
    im.ApplyConstraints(b);
    const btTransform frame = im.BodyFrame(b);
    body->setCenterOfMassTransform(frame);
    body->setInterpolationWorldTransform(frame);
    if (!b.kinematic) {
        // ApplyConstraints ran before these velocities were set, so the frozen axes are masked
        // again here.
        body->setLinearVelocity(ToBt(rb->velocity()) * body->getLinearFactor());
        body->setAngularVelocity(ToBt(rb->angularVelocity()) * body->getAngularFactor());
    }
    b.chain.Refresh(rb->transform(), nullptr);
    b.transform->AddWatcher(&b);
    im.MarkRebuild(b);
    im.joining.push_back(&b);
    rb->state_ = s.get();
    im.bodies.push_back(std::move(s));
    BodyParentChanged(rb);
}

void PhysicsSystem::RemoveBody(Rigidbody* rb) {
    BodyState* b = rb->state_;
    if (!b) return;
    detail::PhysicsWorld& im = *impl_;
    // A copy, so the loop holds even if Detach edits the body's own lists.
    std::vector<ColliderState*> carried = b->children;
    carried.insert(carried.end(), b->loners.begin(), b->loners.end());
    for (ColliderState* c : carried) {
        im.Detach(*c);
        im.MarkDirty(*c);
    }
    if (b->inWorld) {
        // Done before removal, while the body's contacts still exist to show what it touches.
        im.WakeTouching(b->body.get());
        im.world.removeRigidBody(b->body.get());
    }
    rb->state_ = nullptr;
    auto& list = im.bodies;
    const size_t index = b->index;
    // Swaps with the last entry and pops, so nothing else shifts: removing index 1 of 4 moves the
    // last body to slot 1 and gives it index 1.
    if (index + 1 != list.size()) {
        std::swap(list[index], list.back());
        list[index]->index = index;
    }
    // Ownership goes to Retire, so the state is not destroyed on the spot here.
    im.Retire(std::move(list.back()));
    list.pop_back();
}

void PhysicsSystem::BodyParentChanged(Rigidbody* rb) {
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
        if (ColliderState* s = c->state_) impl_->MarkDirty(*s);
}

Vector3 PhysicsSystem::BodyVelocity(const Rigidbody* rb) const { return FromBt(rb->state_->body->getLinearVelocity()); }

// Ignored for a kinematic body. Otherwise frozen axes are masked and the body is woken, since a
// sleeping one would not move.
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
    // Undoes the offset from BodyFrame, using the simulated pose: with centre of mass (0, 1, 0),
    // scale 2, no rotation and the body at (5, 3, 0), the result is (5, 1, 0).
    return FromBt(t.getOrigin()) - Rotate(q, rb->transform()->lossyScale() * rb->state_->com);
}

Quaternion PhysicsSystem::BodyRotation(const Rigidbody* rb) const {
    return FromBt(rb->state_->body->getWorldTransform().getRotation());
}

void PhysicsSystem::BodyAddForce(Rigidbody* rb, const Vector3& force, ForceMode mode) {
    BodyState& b = *rb->state_;
    if (b.kinematic) return;
    // Picks up a mass edited since the last use; otherwise Bullet would divide by the old one and
    // accelerations would come out wrong.
    if (rb->mass != b.mass) impl_->ApplyMass(b);
    btRigidBody* body = b.body.get();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Multiplying by mass cancels Bullet's division: acceleration 3 on mass 2 is a force of 6.
        // Forces act during the next step, while the two modes below change velocity at once.
        case ForceMode::Acceleration: body->applyCentralForce(f * std::max(rb->mass, kMinMass)); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // Setting a velocity bypasses the linear factor that impulses go through, so it is
            // applied by hand.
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
        // Kept as an acceleration for later, because turning it into torque takes the inertia
        // tensor, not just the mass.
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
    // Bullet expects the offset from the centre of mass in world axes, not the point itself.
    const btVector3 rel = ToBt(point) - body->getCenterOfMassPosition();
    const float m = std::max(rb->mass, kMinMass);
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, rel); break;
        case ForceMode::Acceleration: body->applyForce(f * m, rel); break;
        case ForceMode::Impulse: body->applyImpulse(f, rel); break;
        // Scaling by mass fixes the linear change only: 2 on mass 3 is an impulse of 6 and adds
        // speed 2, while the spin still depends on inertia.
        case ForceMode::VelocityChange: body->applyImpulse(f * m, rel); break;
    }
    body->activate();
}

// Only records the targets; a null pointer leaves that half of the request as it was, and a later
// call replaces an earlier target still waiting.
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
    // ApplyKinematic keeps these bodies permanently active, so sleep and wake requests don't
    // apply.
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
    // A body that merely wants to deactivate still counts as awake.
    return rb->state_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
