#pragma once
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch.
struct ContactPoint {
    Vector3 point{0.0f};
    // Points from the other collider towards the one receiving the callback.
    Vector3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    // The receiver's own collider in this contact.
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A collision callback's view of the other side. Valid only during the callback.
struct Collision {
    // The collider that was hit.
    Collider* collider = nullptr;
    // Its rigidbody, if any.
    Rigidbody* rigidbody = nullptr;
    // The object the hit collider sits on.
    GameObject* gameObject = nullptr;
    // The rigidbody's transform when there is one, else the collider's.
    Transform* transform = nullptr;
    // Empty for an exit.
    std::vector<ContactPoint> contacts;
    // The receiver's velocity minus the other's, as they were before the step that reported it.
    Vector3 relativeVelocity{0.0f};
    // Total impulse the solver applied to the receiver through this contact in the step.
    Vector3 impulse{0.0f};

    // Number of contact points.
    int contactCount() const { return int(contacts.size()); }
    // One contact point; index must be below contactCount().
    const ContactPoint& GetContact(int index) const { return contacts[size_t(index)]; }
};

}  // namespace engine
