#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball around a local centre.
class SphereCollider : public Collider {
public:
    // Local offset of the ball's centre.
    ColliderSetting<Vector3> center{Vector3(0.0f)};
    // Local radius.
    ColliderSetting<float> radius = 0.5f;

    // Radius after the object's scale.
    float worldRadius() const;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool ContainsPoint(const Vector3& point) const override;
    detail::ColliderGeometry Geometry() const override;

protected:
    Bounds ComputeBounds() const override;
};

}  // namespace engine
