#pragma once
#include <vector>

#include "engine/physics/MeshCollider.h"

namespace engine {

// Ground built from a grid of heights; walkable unless told otherwise.
class TerrainCollider : public MeshCollider {
public:
    // Starts walkable: a terrain is ground.
    TerrainCollider() { walkable = true; }

    // Builds the surface from `columns` x `rows` samples `spacing` apart, running from the local
    // origin along +x (columns) and +z (rows); heights[row * columns + column] is the local y.
    // Returns false (and leaves the ground empty) for a grid smaller than 2 x 2, a non-positive
    // spacing or too few heights.
    bool SetHeights(int columns, int rows, float spacing, const std::vector<float>& heights);
    // Samples along x of the last grid.
    int columns() const { return columns_; }
    // Samples along z of the last grid.
    int rows() const { return rows_; }
    // Distance between neighbouring samples.
    float spacing() const { return spacing_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    float spacing_ = 0.0f;
};

}  // namespace engine
