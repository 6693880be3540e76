#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static triangle geometry (ground, walls) given as local vertices and three indices per triangle.
// A mesh never joins a rigidbody's simulated shape: under a rigidbody it only follows the transform
// and counts as that body's for trigger rules. It is a surface, so it contains no points.
class MeshCollider : public Collider {
public:
    // Replaces the triangles; a triangle with an index outside the vertices is dropped.
    void SetMesh(std::vector<Vector3> vertices, const std::vector<int>& indices);
    // Local vertices.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Three vertex indices per triangle.
    const std::vector<int>& indices() const { return indices_; }
    // Number of triangles kept.
    int triangleCount() const { return int(indices_.size() / 3); }
    // Increments whenever the triangles change.
    uint64_t meshVersion() const { return version_; }
    // The triangles in world space; indices refer to the returned vertices.
    void GetWorldTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& worldIndices) const;

    Vector3 ClosestPoint(const Vector3& point) const override;
    bool ContainsPoint(const Vector3& point) const override { return false; }
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderGeometry Geometry() const override;

protected:
    Bounds ComputeBounds() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    uint64_t version_ = 0;
};

}  // namespace engine
