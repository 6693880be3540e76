/*
 * Holds what all shapes share: triangle helpers, material choice, scaling and membership of the
 * physics world. A shape describes itself unscaled through Geometry(), and WorldGeometry passes
 * that with the transform's scale to ScaleGeometry, which keeps the scaling rules in one place.
 * Enabling looks up the scene's PhysicsSystem and registers there; disabling and destroying both
 * end in LeaveWorld.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {

void AppendBoxTriangles(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                        std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const int base = int(vertices.size());
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z);
        vertices.push_back(center + Rotate(rotation, local));
    }
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    static constexpr int kFaces[36] = {
        2, 6, 7, 2, 7, 3,  // top
        0, 1, 5, 0, 5, 4,  // bottom
        0, 4, 6, 0, 6, 2,  // left
        1, 3, 7, 1, 7, 5,  // right
        0, 2, 3, 0, 3, 1,  // back
        4, 5, 7, 4, 7, 6,  // front
    };
    // Face indices count from this box's first corner, so with 8 vertices already in the buffer
    // corner 2 is written as 10.
    for (int f : kFaces) indices.push_back(base + f);
}

Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Voronoi regions of the vertices, then edges, then the face.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // Both projections are negative or zero, so p lies behind a along both edges.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along the edge: length
    // 4 with p level with 1 gives 4 / 16 = 0.25.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum == 0.0f) return a;  // degenerate triangle
    // Weights of b and c; a takes the remainder, so the three sum to 1.
    const float v = vb / sum, w = vc / sum;
    return a + ab * v + ac * w;
}

}  // namespace detail

PhysicMaterial* Collider::material() {
    // Repeated calls return the same copy until another material is assigned to sharedMaterial;
    // that one is then copied afresh.
    if (!instance_ || sharedMaterial != instance_) {
        instance_ = std::make_shared<PhysicMaterial>(sharedMaterial ? *sharedMaterial : PhysicMaterial{});
        instance_->name += " (Instance)";
        sharedMaterial = instance_;
    }
    return instance_.get();
}

const PhysicMaterial& Collider::contactMaterial() const {
    static const PhysicMaterial kDefault;
    return sharedMaterial ? *sharedMaterial : kDefault;
}

// The object itself is searched before its parents, and an inactive or disabled body is passed
// over, so a body further up can take its place.
Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* go = gameObject(); go; go = go->parentObject())
        for (Rigidbody* rb : go->GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider::layer() const { return gameObject()->layer(); }

Bounds Collider::bounds() const { return isActiveAndEnabled() ? ComputeBounds() : Bounds(); }

void Collider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Bounds b = ComputeBounds();
    // The bounds are already aligned with the world axes, hence the identity rotation.
    detail::AppendBoxTriangles(b.center, b.extents, Quaternion(1.0f, 0.0f, 0.0f, 0.0f), vertices, indices);
}

detail::ColliderGeometry Collider::ScaleGeometry(const detail::ColliderGeometry& geometry, const Vector3& scale) {
    using Kind = detail::ColliderGeometry::Kind;
    detail::ColliderGeometry s = geometry;
    const Vector3 a = glm::abs(scale);
    switch (geometry.kind) {
        case Kind::Sphere: s.radius = std::abs(geometry.radius) * std::max({a.x, a.y, a.z}); break;
        case Kind::Box: s.size = glm::abs(geometry.size) * a; break;
        case Kind::Capsule: {
            const int d = std::clamp(geometry.direction, 0, 2);
            s.direction = d;
            // A radius of 0.5 and height of 2 along y under scale (2, 3, 1) become radius 1 and
            // height 6.
            s.radius = std::abs(geometry.radius) * std::max(a[(d + 1) % 3], a[(d + 2) % 3]);
            s.height = std::abs(geometry.height) * a[d];
            break;
        }
        // The scale keeps its sign here, unlike the other kinds, so a mirrored mesh stays
        // mirrored.
        case Kind::Mesh: s.size = scale; break;
    }
    // The centre is still the local one; worldCenter takes it through the transform instead.
    return s;
}

detail::ColliderGeometry Collider::WorldGeometry() const {
    return ScaleGeometry(Geometry(), transform()->lossyScale());
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(Geometry().center); }

Quaternion Collider::worldRotation() const { return transform()->rotation(); }

void Collider::OnEnable() {
    Scene* scene = gameObject()->scene();
    Engine* engine = scene ? scene->engine() : nullptr;
    // Without a scene, engine or physics system this stays null, and the later calls to leave or
    // change parent do nothing.
    system_ = engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
    if (system_) system_->AddCollider(this);
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::OnDestroy() { LeaveWorld(); }

void Collider::OnTransformParentChanged() {
    // attachedRigidbody walks up the parents, so a new parent can mean a different body.
    if (system_ && state_) system_->ColliderParentChanged(this);
}

void Collider::LeaveWorld() {
    // Nothing here clears system_ on leaving, so state_ is tested too, as destroying may follow
    // disabling.
    if (system_ && state_) system_->RemoveCollider(this);
}

}  // namespace engine
