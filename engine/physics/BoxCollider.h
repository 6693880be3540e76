#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box around a local centre, aligned with the object's axes.
class BoxCollider : public Collider {
public:
    // Local offset of the box's centre.
    ColliderSetting<Vector3> center{Vector3(0.0f)};
    // Local edge lengths.
    ColliderSetting<Vector3> size{Vector3(1.0f)};

    // Edge lengths after the object's scale.
    Vector3 worldSize() const;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool ContainsPoint(const Vector3& point) const override;
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderGeometry Geometry() const override;

protected:
    Bounds ComputeBounds() const override;
};

}  // namespace engine
