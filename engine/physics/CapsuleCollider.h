#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule: a cylinder with half-ball ends along one local axis.
class CapsuleCollider : public Collider {
public:
    // Local offset of the capsule's middle.
    ColliderSetting<Vector3> center{Vector3(0.0f)};
    // Local radius of the body and its ends.
    ColliderSetting<float> radius = 0.5f;
    // Full length from tip to tip, ends included; never less than twice the radius in effect.
    ColliderSetting<float> height = 2.0f;
    // Axis of the capsule: 0 x, 1 y, 2 z.
    ColliderSetting<int> direction = 1;

    // Radius after the object's scale.
    float worldRadius() const;
    // Tip-to-tip length after the object's scale.
    float worldHeight() const;
    // World centres of the two end balls.
    void GetWorldSegment(Vector3& a, Vector3& b) const;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool ContainsPoint(const Vector3& point) const override;
    detail::ColliderGeometry Geometry() const override;

protected:
    Bounds ComputeBounds() const override;
};

}  // namespace engine
