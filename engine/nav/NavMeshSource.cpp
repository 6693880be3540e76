/*
 * Keeps a box or triangle list in local space and hands it to the navmesh build in world space.
 * Setters and enable changes only raise the system's dirty flag; the geometry is read later, when
 * active sources are collected.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

void NavMeshSource::SetBox(const Vector3& boxCenter, const Vector3& boxSize, Kind role) {
    shape = Shape::Box;
    center = boxCenter;
    size = boxSize;
    kind = role;
    // An inactive source skips the flag, since OnEnable raises it later.
    if (auto* system = NavMeshSystem::Get(); system && isActiveAndEnabled()) system->MarkSourcesDirty();
}

void NavMeshSource::SetTriangles(std::vector<Vector3> triangleVertices, std::vector<int> triangleIndices, Kind role) {
    shape = Shape::Triangles;
    vertices = std::move(triangleVertices);
    indices = std::move(triangleIndices);
    kind = role;
    if (auto* system = NavMeshSystem::Get(); system && isActiveAndEnabled()) system->MarkSourcesDirty();
}

void NavMeshSource::AppendTo(NavMeshBuildInput& input) const {
    const Transform* t = transform();
    const bool walkable = kind == Kind::Walkable;
    if (shape == Shape::Box) {
        // Scale goes into the size, so 1,2,1 under scale 2 becomes 2,4,2; rotation is passed
        // separately.
        input.AddBox(t->TransformPoint(center), size * t->lossyScale(), t->rotation(), walkable);
        return;
    }
    std::vector<Vector3> world;
    world.reserve(vertices.size());
    // Order is kept, so the local indices still fit.
    for (const Vector3& v : vertices) world.push_back(t->TransformPoint(v));
    input.AddTriangles(world, indices, walkable);
}

void NavMeshSource::OnEnable() {
    if (auto* system = NavMeshSystem::Get()) system->MarkSourcesDirty();
}

void NavMeshSource::OnDisable() {
    if (auto* system = NavMeshSystem::Get()) system->MarkSourcesDirty();
}

}  // namespace engine
