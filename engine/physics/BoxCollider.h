#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box around a local centre, aligned with the object's axes.
class BoxCollider : public Collider {
public:
    // Local offset of the box's centre.
    Vector3 center{0.0f};
    // Local edge lengths.
    Vector3 size{1.0f};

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
