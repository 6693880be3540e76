#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// World-space geometry a navmesh is built from: triangles that are walkable ground or solid
// obstacles, and obstacle boxes that carve their volume out of the floor.
struct NavMeshBuildInput {
    // A box in the world; its volume (and the agent radius around it) is kept free of the mesh.
    struct Box {
        Vector3 center{0.0f};
        Vector3 size{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Triangle corners.
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> indices;
    // One flag per triangle: 1 for ground the agent may walk (slope permitting), 0 for a solid that blocks.
    std::vector<uint8_t> walkable;
    // Volumes carved out of the mesh.
    std::vector<Box> obstacleBoxes;

    // Appends a triangle list; indices refer to the given vertices. Front faces are clockwise seen from
    // their front (as render meshes), so walkable ground must be clockwise seen from above.
    void AddTriangles(const std::vector<Vector3>& triangleVertices, const std::vector<int>& triangleIndices,
                      bool isWalkable);
    // A walkable box is solid ground whose top can be walked; an obstacle box is carved out.
    void AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, bool isWalkable);
    // Number of triangles.
    int triangleCount() const { return int(indices.size() / 3); }
    // Empties every list.
    void Clear();
};

}  // namespace engine
