/*
 * Treats a capsule as every point within a radius of a segment. GetWorldSegment derives that
 * segment from the scaled geometry and the transform, and the closest point, containment and
 * bounds all build on it together with worldRadius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule shortened to a ball has both ends at one point; this avoids dividing by zero.
    if (len2 <= 0.0f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}
}  // namespace

float CapsuleCollider::worldRadius() const { return WorldGeometry().radius; }

float CapsuleCollider::worldHeight() const { return WorldGeometry().height; }

void CapsuleCollider::GetWorldSegment(Vector3& a, Vector3& b) const {
    const detail::ColliderGeometry g = WorldGeometry();
    Vector3 axis(0.0f);
    // ScaleGeometry has already clamped the direction to 0..2, so the index stays in range.
    axis[g.direction] = 1.0f;
    // Height 2 and radius 0.5 put the ball centres 0.5 from the middle; a height below twice the
    // radius gives 0, a ball.
    const float half = std::max(0.0f, g.height * 0.5f - g.radius);
    const Vector3 c = worldCenter();
    const Vector3 w = Rotate(worldRotation(), axis) * half;
    a = c - w;
    b = c + w;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    Vector3 a, b;
    GetWorldSegment(a, b);
    const float r = worldRadius();
    const Vector3 q = ClosestOnSegment(point, a, b);
    const Vector3 d = point - q;
    const float len = glm::length(d);
    // Also catches a point on the segment itself, where len is 0 and the division below would
    // fail.
    if (len <= r) return point;
    return q + d * (r / len);
}

bool CapsuleCollider::ContainsPoint(const Vector3& point) const {
    Vector3 a, b;
    GetWorldSegment(a, b);
    const float r = worldRadius();
    const Vector3 d = point - ClosestOnSegment(point, a, b);
    return glm::dot(d, d) <= r * r;
}

detail::ColliderGeometry CapsuleCollider::Geometry() const {
    detail::ColliderGeometry g;
    g.kind = detail::ColliderGeometry::Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction;
    return g;
}

Bounds CapsuleCollider::ComputeBounds() const {
    Vector3 a, b;
    GetWorldSegment(a, b);
    const Vector3 r(worldRadius());
    Bounds out;
    out.SetMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
    return out;
}

}  // namespace engine
