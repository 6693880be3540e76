/*
 * Adds one draw record carrying the mesh and its object's world matrix, or nothing without a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::Collect(std::vector<DrawRecord>& out) {
    if (!mesh) return;
    DrawRecord r = MakeRecord(DrawKind::Mesh);
    r.mesh = mesh;
    r.world = transform()->localToWorldMatrix();
    out.push_back(std::move(r));
}

}  // namespace engine
