#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class PhysicsSystem;
namespace detail {
struct BodyState;
}

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    // A force (mass x distance / time^2) applied over the next step.
    Force = 0,
    // An acceleration applied over the next step, whatever the mass.
    Acceleration = 5,
    // An instant change of momentum (mass x distance / time).
    Impulse = 1,
    // An instant change of velocity, whatever the mass.
    VelocityChange = 2,
};

// Axes a rigidbody may not move along or turn about. Rotation locks are about the world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
// Union of two constraint sets.
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
// Intersection of two constraint sets.
inline RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) & int(b));
}
// True when every flag of `flags` is set in `set`.
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (int(set) & int(flags)) == int(flags);
}

// Puts the object and the colliders below it (down to the next rigidbody) under the simulation.
// It takes part while enabled and its object is active. Settings are plain fields read at the next
// step; velocities and forces act on the simulated body at once. A dynamic body's pose is written
// to its Transform after each step, and setting the Transform moves (teleports) the body; a
// kinematic body follows its Transform, or MovePosition / MoveRotation for moves that push others.
class Rigidbody : public Component {
public:
    // Mass in kilograms; shared among the colliders by their volumes for turning.
    float mass = 1.0f;
    // Linear damping per second: velocity shrinks by 1 / (1 + drag * dt) each step.
    float drag = 0.0f;
    // Angular damping per second, as drag.
    float angularDrag = 0.05f;
    // Falls with Physics::gravity.
    bool useGravity = true;
    // Moved by script only; pushes dynamic bodies and is not pushed back.
    bool isKinematic = false;
    // Axes the body may not move along or turn about.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // World velocity (measured from the moves for a kinematic body).
    Vector3 velocity() const;
    // Sets the velocity of a dynamic body (frozen axes stay still); wakes it.
    void SetVelocity(const Vector3& value);
    // World angular velocity in radians per second.
    Vector3 angularVelocity() const;
    // Sets the angular velocity, clamped to the maximum angular speed; wakes the body.
    void SetAngularVelocity(const Vector3& value);
    // Highest angular speed (radians per second): this body's own value, else the world-wide
    // Physics::defaultMaxAngularSpeed at the time of reading.
    float maxAngularVelocity() const;
    // Gives this body its own maximum angular speed (negative values count as 0).
    void SetMaxAngularVelocity(float value);
    // Goes back to following Physics::defaultMaxAngularSpeed.
    void ResetMaxAngularVelocity() { maxAngularVelocity_.reset(); }

    // Position of the simulated body (the Transform's, unless a move is pending).
    Vector3 position() const;
    // Rotation of the simulated body.
    Quaternion rotation() const;
    // Local point the body turns about; the object's origin unless set.
    Vector3 centerOfMass() const { return centerOfMass_; }
    // Moves the point the body turns about (local, scaled with the object); applied at the next step.
    void SetCenterOfMass(const Vector3& local) { centerOfMass_ = local; }
    // Back to the object's origin.
    void ResetCenterOfMass() { centerOfMass_ = Vector3(0.0f); }
    // World position of the centre of mass.
    Vector3 worldCenterOfMass() const;
    // Velocity of the body at a world point, turning included.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Pushes a dynamic body through its centre of mass; ignored when kinematic or out of the world.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // AddForce with the force given in the body's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Turns a dynamic body; ignored when kinematic or out of the world.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // AddTorque with the torque given in the body's local axes.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes at a world point, so the body also turns.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

    // Moves the body to a world position during the next step: a kinematic body sweeps there and
    // pushes what it meets, a dynamic one is placed there keeping its velocity.
    void MovePosition(const Vector3& worldPosition);
    // Turns the body to a world rotation during the next step, as MovePosition.
    void MoveRotation(const Quaternion& worldRotation);

    // Stops the body until something touches it or WakeUp.
    void Sleep();
    // Lets a sleeping body move again.
    void WakeUp();
    // True while the simulation leaves the body at rest.
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    friend class PhysicsSystem;
    void LeaveWorld();

    PhysicsSystem* system_ = nullptr;
    detail::BodyState* state_ = nullptr;
    std::optional<float> maxAngularVelocity_;
    Vector3 centerOfMass_{0.0f};
    // Kept while the body is out of the world, applied when it joins.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
};

}  // namespace engine
