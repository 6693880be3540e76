/*
 * Turns a grid of heights into a triangle mesh and hands it to the MeshCollider base through
 * SetMesh. Bad input empties both the grid and the mesh, so the old ground does not linger.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Debug.h"

namespace engine {

bool TerrainCollider::SetHeights(int columns, int rows, float spacing, const std::vector<float>& heights) {
    // The counts are checked before the casts to size_t, where a negative one would become huge.
    // Writing !(spacing > 0) also rejects NaN.
    if (columns < 2 || rows < 2 || !(spacing > 0.0f) || heights.size() < size_t(columns) * size_t(rows)) {
        Debug::LogError(
            "TerrainCollider: a height grid needs at least 2 x 2 samples, a positive spacing and one "
            "height per sample");
        columns_ = rows_ = 0;
        spacing_ = 0.0f;
        SetMesh({}, {});
        return false;
    }
    columns_ = columns;
    rows_ = rows;
    spacing_ = spacing;
    std::vector<Vector3> vertices;
    vertices.reserve(size_t(columns) * size_t(rows));
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            vertices.emplace_back(float(x) * spacing, heights[size_t(z) * size_t(columns) + size_t(x)],
                                  float(z) * spacing);
    std::vector<int> indices;
    indices.reserve(size_t(columns - 1) * size_t(rows - 1) * 6);
    for (int z = 0; z + 1 < rows; ++z)
        for (int x = 0; x + 1 < columns; ++x) {
            // Corners of one cell, x digit first. With 3 columns, cell x = 1, z = 0 has v00 = 1,
            // v10 = 2, v01 = 4 and v11 = 5.
            const int v00 = z * columns + x, v10 = v00 + 1, v01 = v00 + columns, v11 = v01 + 1;
            // Clockwise seen from above, so the surface faces up.
            indices.insert(indices.end(), {v00, v01, v10, v10, v01, v11});
        }
    SetMesh(std::move(vertices), indices);
    return true;
}

}  // namespace engine
