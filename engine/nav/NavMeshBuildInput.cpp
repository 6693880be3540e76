#include "engine/nav/NavMeshBuildInput.h"

#include "engine/core/QuaternionMath.h"

namespace engine {

void NavMeshBuildInput::AddTriangles(const std::vector<Vector3>& triangleVertices,
                                     const std::vector<int>& triangleIndices, bool isWalkable) {
    const int base = int(vertices.size());
    const int count = int(triangleVertices.size());
    vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
    for (size_t t = 0; t + 2 < triangleIndices.size(); t += 3) {
        const int a = triangleIndices[t], b = triangleIndices[t + 1], c = triangleIndices[t + 2];
        // A bad index would read past the vertex array inside Recast; such a triangle is dropped.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices.push_back(base + a);
        indices.push_back(base + b);
        indices.push_back(base + c);
        walkable.push_back(isWalkable ? 1 : 0);
    }
}

void NavMeshBuildInput::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                               bool isWalkable) {
    if (!isWalkable) {
        obstacleBoxes.push_back({center, size, rotation});
        return;
    }
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corners.push_back(center + Rotate(rotation, local));
    }
    // Each face clockwise seen from outside, so the top's normal points up and reads as walkable.
    static const std::vector<int> faces = {
        2, 6, 7, 2, 7, 3,  // top
        0, 1, 5, 0, 5, 4,  // bottom
        0, 4, 6, 0, 6, 2,  // left
        1, 3, 7, 1, 7, 5,  // right
        0, 2, 3, 0, 3, 1,  // back
        4, 5, 7, 4, 7, 6,  // front
    };
    AddTriangles(corners, faces, true);
}

void NavMeshBuildInput::Clear() {
    vertices.clear();
    indices.clear();
    walkable.clear();
    obstacleBoxes.clear();
}

}  // namespace engine
