#pragma once
#include "engine/core/Types.h"

namespace engine {

// Answer of a navmesh point or ray query.
struct NavMeshHit {
    // Whether the query found something (a mesh point, or for a ray the edge that stopped it).
    bool hit = false;
    // The point found on the mesh.
    Vector3 position{0.0f};
    // Distance from the query point (or along the ray) to position.
    float distance = 0.0f;
    // For a ray stopped by a mesh border, the border's outward normal; zero otherwise.
    Vector3 normal{0.0f};
};

}  // namespace engine
