#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

struct NavMeshBuildInput;

// Marks static scene geometry for the navmesh: walkable ground or an obstacle, as a box or as
// triangles, both given in the object's local space and placed by its transform when the mesh is built.
// Enabling or disabling a source makes the navigation system rebuild (see NavMeshSystem::autoBuild).
class NavMeshSource : public Component {
public:
    // Which role the geometry plays.
    enum class Kind { Walkable, Obstacle };
    // Which description of the geometry is used.
    enum class Shape { Box, Triangles };

    // Walkable ground or obstacle.
    Kind kind = Kind::Walkable;
    // Box or triangles.
    Shape shape = Shape::Box;
    // Box centre in local space.
    Vector3 center{0.0f};
    // Box size in local space.
    Vector3 size{1.0f};
    // Triangle corners in local space.
    std::vector<Vector3> vertices;
    // Three indices per triangle, clockwise seen from the front.
    std::vector<int> indices;

    // Sets a box of the given role.
    void SetBox(const Vector3& boxCenter, const Vector3& boxSize, Kind role);
    // Sets a triangle list of the given role.
    void SetTriangles(std::vector<Vector3> triangleVertices, std::vector<int> triangleIndices, Kind role);
    // Adds this geometry, in world space, to a build input.
    void AppendTo(NavMeshBuildInput& input) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
