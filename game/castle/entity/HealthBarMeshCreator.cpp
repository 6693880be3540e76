/*
 * Builds the bar's quad from four corners, with the UVs listed in the same order as the vertices.
 */
#include "game/castle/entity/HealthBarMeshCreator.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace game {

std::shared_ptr<engine::Mesh> HealthBarMeshCreator::CreateMesh() {
    auto mesh = std::make_shared<engine::Mesh>("HealthBarQuad");
    mesh->SetVertices({{-0.5f, -0.1f, 0.f}, {0.5f, -0.1f, 0.f}, {-0.5f, 0.1f, 0.f}, {0.5f, 0.1f, 0.f}});
    mesh->uv = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    // Both triangles share the edge between corners 1 and 2 and wind the same way.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    mesh->RecalculateNormals();
    engine::Debug::Log("HealthBar mesh created with proper UVs!");
    return mesh;
}

}  // namespace game
