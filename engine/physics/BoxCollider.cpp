/*
 * Answers point queries and builds triangles and bounds for a turned box. Points are moved into
 * the box's own axes, where each test becomes one compare or clamp per axis. Size comes scaled
 * from WorldGeometry and the pose from the transform at each call, so no derived value is kept
 * here.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 BoxCollider::worldSize() const { return WorldGeometry().size; }

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 c = worldCenter();
    const Quaternion r = worldRotation();
    const Vector3 h = worldSize() * 0.5f;
    const Vector3 local = Rotate(Inverse(r), point - c);
    const Vector3 clamped = glm::clamp(local, -h, h);
    // An inside point goes back exactly as given, without rounding from the turn there and back.
    if (clamped == local) return point;
    return c + Rotate(r, clamped);
}

bool BoxCollider::ContainsPoint(const Vector3& point) const {
    const Vector3 h = worldSize() * 0.5f;
    const Vector3 local = glm::abs(Rotate(Inverse(worldRotation()), point - worldCenter()));
    return local.x <= h.x && local.y <= h.y && local.z <= h.z;
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    detail::AppendBoxTriangles(worldCenter(), worldSize() * 0.5f, worldRotation(), vertices, indices);
}

detail::ColliderGeometry BoxCollider::Geometry() const {
    detail::ColliderGeometry g;
    g.kind = detail::ColliderGeometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

Bounds BoxCollider::ComputeBounds() const {
    const Vector3 h = worldSize() * 0.5f;
    const glm::mat3 m = glm::mat3_cast(worldRotation());
    // Each world axis gathers the absolute projections of the three turned half edges.
    Vector3 extents(0.0f);
    // A box with edges of 2 turned 45 degrees about y gets extents of about 1.41, 1, 1.41.
    for (int col = 0; col < 3; ++col) extents += glm::abs(m[col]) * h[col];
    Bounds b;
    b.center = worldCenter();
    b.extents = extents;
    return b;
}

}  // namespace engine
