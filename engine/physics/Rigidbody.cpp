/*
 * Forwards the body's reads, velocity changes, forces and moves to the PhysicsSystem found in
 * OnEnable. A non-null state_ marks the body as part of the simulation: getters then ask the
 * system, and otherwise fall back on the stored velocities or the Transform. Velocities set
 * outside the world are kept in the fields, while forces, moves and sleep requests are dropped
 * there. Disabling and destroying both end in LeaveWorld.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Zeroes the components whose constraint bit is set. Position flags start at bit 1 and rotation
// flags at bit 4, in x, y, z order, so FreezeRotationY (32) is 1 << (4 + 1) and clears out[1].
Vector3 Masked(const Vector3& v, RigidbodyConstraints c, bool rotation) {
    const int shift = rotation ? 4 : 1;
    Vector3 out = v;
    for (int axis = 0; axis < 3; ++axis)
        if (int(c) & (1 << (shift + axis))) out[axis] = 0.0f;
    return out;
}
}  // namespace

Vector3 Rigidbody::velocity() const { return state_ ? system_->BodyVelocity(this) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& value) {
    if (isKinematic) return;
    velocity_ = Masked(value, constraints, false);
    if (state_) system_->SetBodyVelocity(this, velocity_);
}

Vector3 Rigidbody::angularVelocity() const { return state_ ? system_->BodyAngularVelocity(this) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (isKinematic) return;
    Vector3 w = Masked(value, constraints, true);
    const float limit = maxAngularVelocity();
    const float speed = glm::length(w);
    // Scales the whole vector, so the turning axis is kept: a speed of 20 under a limit of 5 is
    // multiplied by 0.25.
    if (speed > limit && speed > 0.0f) w *= limit / speed;
    angularVelocity_ = w;
    if (state_) system_->SetBodyAngularVelocity(this, angularVelocity_);
}

float Rigidbody::maxAngularVelocity() const {
    return maxAngularVelocity_ ? *maxAngularVelocity_ : Physics::defaultMaxAngularSpeed;
}

// Only stores the limit; a spin already set is not clamped again here.
void Rigidbody::SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0.0f ? 0.0f : value; }

Vector3 Rigidbody::position() const { return state_ ? system_->BodyPosition(this) : transform()->position(); }

Quaternion Rigidbody::rotation() const { return state_ ? system_->BodyRotation(this) : transform()->rotation(); }

Vector3 Rigidbody::worldCenterOfMass() const {
    // The local point is scaled, then rotated, then offset, so (1, 0, 0) at scale 2 lies two units
    // along the body's own x axis.
    return position() + Rotate(rotation(), transform()->lossyScale() * centerOfMass_);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Turning adds w x r, with r measured from the centre of mass: spin (0, 3, 0) at r = (2, 0, 0)
    // adds (0, 0, -6).
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (state_ && !isKinematic) system_->BodyAddForce(this, force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(Rotate(rotation(), force), mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (state_ && !isKinematic) system_->BodyAddTorque(this, torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(Rotate(rotation(), torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (state_ && !isKinematic) system_->BodyAddForceAtPosition(this, force, worldPoint, mode);
}

void Rigidbody::MovePosition(const Vector3& worldPosition) {
    // A null pointer marks the half of the pose that this move leaves alone.
    if (state_) system_->BodyMove(this, &worldPosition, nullptr);
}

void Rigidbody::MoveRotation(const Quaternion& worldRotation) {
    const Quaternion q = Normalize(worldRotation);
    if (state_) system_->BodyMove(this, nullptr, &q);
}

void Rigidbody::Sleep() {
    if (state_) system_->BodySleep(this, true);
}

void Rigidbody::WakeUp() {
    if (state_) system_->BodySleep(this, false);
}

bool Rigidbody::IsSleeping() const { return state_ && system_->BodySleeping(this); }

void Rigidbody::OnEnable() {
    Scene* scene = gameObject()->scene();
    Engine* engine = scene ? scene->engine() : nullptr;
    // Looked up on each enable; without a scene, engine or physics system it is null and the body
    // stays out of the world.
    system_ = engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
    if (system_) system_->AddBody(this);
}

void Rigidbody::OnDisable() { LeaveWorld(); }

void Rigidbody::OnDestroy() { LeaveWorld(); }

void Rigidbody::OnTransformParentChanged() {
    if (system_ && state_) system_->BodyParentChanged(this);
}

void Rigidbody::LeaveWorld() {
    // Returning here also keeps a velocity that was set before the body joined the world.
    if (!system_ || !state_) return;
    system_->RemoveBody(this);
    // A body that comes back (a pooled projectile, say) starts at rest.
    velocity_ = angularVelocity_ = Vector3(0.0f);
}

}  // namespace engine
