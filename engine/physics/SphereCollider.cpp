/*
 * Answers point queries and bounds for a ball in world space, using the centre and radius that the
 * base class derives from the local shape given by Geometry.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

float SphereCollider::worldRadius() const { return WorldGeometry().radius; }

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 d = point - c;
    const float len = glm::length(d);
    // Points inside come back unchanged, which also keeps a zero len out of the division below.
    // Outside, radius 2 and a point 5 away scale d by 0.4.
    if (len <= r) return point;
    return c + d * (r / len);
}

bool SphereCollider::ContainsPoint(const Vector3& point) const {
    const float r = worldRadius();
    const Vector3 d = point - worldCenter();
    // Squared lengths avoid a square root; the surface counts as inside.
    return glm::dot(d, d) <= r * r;
}

detail::ColliderGeometry SphereCollider::Geometry() const {
    detail::ColliderGeometry g;
    g.kind = detail::ColliderGeometry::Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}

Bounds SphereCollider::ComputeBounds() const { return Bounds(worldCenter(), Vector3(2.0f * worldRadius())); }

}  // namespace engine
