#pragma once
#include "engine/core/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sweep query found. The pointers are valid until the objects are destroyed; keep a
// Ref when a hit must outlive the frame.
struct RaycastHit {
    Vector3 point{0.0f};
    // Surface normal at the point, facing back along the query.
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The rigidbody the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    // The rigidbody's transform when there is one, else the collider's.
    Transform* transform = nullptr;
    // Triangle of a mesh collider that was hit, -1 for other shapes.
    int triangleIndex = -1;
};

}  // namespace engine
