/*
 * Runs physics steps and passes the public calls on to the world, which holds all the state.
 * FixedStep leads to Step only in FixedUpdate mode, and Step refuses nested calls and times that
 * are not positive. A step then syncs changes in, simulates, writes poses back and reports
 * contacts, in that order. SyncTransforms does the sync alone.
 */
#include "engine/physics/PhysicsSystem.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const bool kSettingsReset = Statics::Register([] { Physics::ResetSettings(); });

}  // namespace

namespace detail {

PhysicsWorld::PhysicsWorld() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes bounds only for active objects, so UpdateStandalonePose has to update
    // those of a lone collider itself.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(Physics::gravity));
    InstallContactHooks();
}

// Components may outlive the world, so their state pointers are cleared; RemoveCollider then finds
// null and returns.
PhysicsWorld::~PhysicsWorld() {
    for (auto& c : colliders) {
        if (c->object && c->inWorld) world.removeCollisionObject(c->object.get());
        c->transform->RemoveWatcher(c.get());
        PhysicsSystem::StateOf(*c->collider) = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->transform->RemoveWatcher(b.get());
        PhysicsSystem::StateOf(*b->rb) = nullptr;
    }
    colliders.clear();
    bodies.clear();
}

void PhysicsWorld::Step(float dt) {
    stepping = true;
    // Clears the flag on every way out, even when an exception leaves the step.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping};
    world.setGravity(ToBt(Physics::gravity));
    // Whatever left before this step is freed once it is over; what leaves during it, after the next.
    std::vector<std::unique_ptr<ColliderState>> leftColliders;
    std::vector<std::unique_ptr<BodyState>> leftBodies;
    // A collider removed in a contact callback of step 5 lands in the emptied list and is freed at
    // the end of step 6.
    leftColliders.swap(retiredColliders);
    leftBodies.swap(retiredBodies);
    Sync(true, dt);
    // Read after the sync but before the solver changes the velocities.
    for (auto& b : bodies) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
    // Zero substeps makes Bullet advance by exactly dt, with no time carried over.
    world.stepSimulation(dt, 0, dt);
    for (auto& c : colliders) c->fresh = false;
    // Comes before the reports, so callbacks see the new transforms.
    WriteBack();
    ReportContacts();
}

}  // namespace detail

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<detail::PhysicsWorld>()) {}

// Defined here because destroying impl_ needs the complete PhysicsWorld type.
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
    // Written as a negation so that NaN is turned away too.
    if (!(dt > 0.0f)) return;
    impl_->Step(dt);
}

void PhysicsSystem::SyncTransforms() { impl_->Sync(false, 0.0f); }

int PhysicsSystem::colliderCount() const { return int(impl_->colliders.size()); }

int PhysicsSystem::bodyCount() const { return int(impl_->bodies.size()); }

uint64_t PhysicsSystem::staticGeometryVersion() const { return impl_->staticGeometryVersion; }

}  // namespace engine
