/*
 * Holds triangles in local space and puts them into world space on demand, applying the
 * transform's current matrix in each query, so no world-space copy can go stale. SetMesh alone
 * changes the triangles, and it drops bad indices up front, which lets the other methods index the
 * vertices unchecked. Each change also raises a version number, which Geometry reports in place of
 * the triangles themselves.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, const std::vector<int>& indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    const int count = int(vertices_.size());
    // Writing t + 2 < size avoids size() - 2, which would wrap for an empty list; one or two
    // leftover indices are ignored.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // With 3 vertices, {0,1,2, 0,2,3} keeps only the first triangle. The vertices themselves
        // all stay, so unused ones still widen ComputeBounds.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    ++version_;
    ++detail::colliderSettingEdits;
}

void MeshCollider::GetWorldTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& worldIndices) const {
    worldVertices.clear();
    worldIndices = indices_;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    worldVertices.reserve(vertices_.size());
    for (const Vector3& v : vertices_) worldVertices.push_back(Vector3(m * Vector4(v, 1.0f)));
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    // Taken before anything is appended: with 8 vertices already there, local index 2 becomes 10.
    const int base = int(vertices.size());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& v : vertices_) vertices.push_back(Vector3(m * Vector4(v, 1.0f)));
    for (int i : indices_) indices.push_back(base + i);
}

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
    // With no triangles there is no surface to measure, so the point itself comes back.
    if (indices_.empty()) return point;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const Vector3 a(m * Vector4(vertices_[size_t(indices_[t])], 1.0f));
        const Vector3 b(m * Vector4(vertices_[size_t(indices_[t + 1])], 1.0f));
        const Vector3 c(m * Vector4(vertices_[size_t(indices_[t + 2])], 1.0f));
        const Vector3 q = detail::ClosestPointOnTriangle(point, a, b, c);
        const Vector3 d = q - point;
        const float d2 = glm::dot(d, d);
        // Squared distances order the same as real ones without a root; on a tie the earlier
        // triangle wins.
        if (d2 < bestDistance) {
            bestDistance = d2;
            best = q;
        }
    }
    return best;
}

detail::ColliderGeometry MeshCollider::Geometry() const {
    detail::ColliderGeometry g;
    g.kind = detail::ColliderGeometry::Kind::Mesh;
    g.size = Vector3(1.0f);
    g.meshVersion = version_;
    return g;
}

Bounds MeshCollider::ComputeBounds() const {
    if (vertices_.empty()) return Bounds(transform()->position(), Vector3(0.0f));
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Starts inside out, so the first vertex sets both corners.
    Vector3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (const Vector3& v : vertices_) {
        const Vector3 w(m * Vector4(v, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine
