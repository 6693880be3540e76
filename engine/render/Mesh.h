#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Triangle geometry: positions with optional normals, vertex colours and texture coordinates.
// Meshes are shared between renderers through shared_ptr; a backend caches its GPU copy by
// version, so call MarkModified after editing the arrays in place.
class Mesh {
public:
    Mesh() = default;
    // An empty mesh with a name (shown in tools and logs).
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    std::string name;
    // Positions in the mesh's own space.
    std::vector<Vector3> vertices;
    // One per vertex, or empty (flat normals are made by RecalculateNormals).
    std::vector<Vector3> normals;
    // One per vertex, or empty for white.
    std::vector<Color> colors;
    // One per vertex, or empty for zero.
    std::vector<Vector2> uv;
    // Three per triangle, clockwise as seen by a viewer in front of the face.
    std::vector<uint32_t> triangles;

    // The shared built-in mesh of a shape; the same object on every call, so do not edit it.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    // Replaces the arrays and bumps the version.
    void SetVertices(std::vector<Vector3> v);
    void SetTriangles(std::vector<uint32_t> t);
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    // Tells backends the arrays changed.
    void MarkModified() { ++version_; }
    // Bumped by every change a backend must pick up.
    uint32_t version() const { return version_; }
    int vertexCount() const { return int(vertices.size()); }
    // Axis-aligned box around the vertices: min and max corners (both zero for an empty mesh).
    void Bounds(Vector3& min, Vector3& max) const;

private:
    uint32_t version_ = 1;
};

}  // namespace engine
