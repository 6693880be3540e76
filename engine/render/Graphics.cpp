/*
 * Turns each call into a draw record and queues it on the current render system. Missing inputs or
 * a count below one drop the call silently, while a wrong sub-mesh or a material without
 * instancing is logged as an error. Transforms given as an array are copied into the record; a
 * batch is only referenced.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// The material must not be null. The call's block is laid over a copy of the material's values
// before the colour is read, so a blue "_Color" in the block wins over a red one in the material,
// and white is used when neither sets it.
DrawRecord Record(DrawKind kind, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                  int layer, const MaterialPropertyBlock* properties) {
    DrawRecord r;
    r.kind = kind;
    r.mesh = mesh;
    r.material = material;
    r.layer = layer;
    r.properties = material->properties;
    if (properties) r.properties.MergeFrom(*properties);
    r.color = r.properties.GetColor(Material::kColor, Color(1.f));
    return r;
}

// Logs the reason whenever it refuses. Only sub-mesh 0 is accepted.
bool CanDrawInstanced(const Mesh& mesh, int submeshIndex, const Material& material) {
    if (submeshIndex != 0) {
        Debug::LogError(Format("DrawMeshInstanced: mesh '{0}' has no sub-mesh {1}", mesh.name, submeshIndex));
        return false;
    }
    if (!material.enableInstancing) {
        Debug::LogError(Format("DrawMeshInstanced: material '{0}' does not enable instancing", material.name));
        return false;
    }
    return true;
}

}  // namespace

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                 const std::shared_ptr<Material>& material, const Matrix4x4* matrices, int count,
                                 const MaterialPropertyBlock* properties, int layer) {
    RenderSystem* rs = RenderSystem::Current();
    // Must come before CanDrawInstanced, which takes the mesh and material by reference.
    if (!rs || !mesh || !material || !matrices || count <= 0) return;
    if (!CanDrawInstanced(*mesh, submeshIndex, *material)) return;
    DrawRecord r = Record(DrawKind::Instanced, mesh, material, layer, properties);
    r.instanceCount = count;
    // Copied, so the caller may reuse or free its array as soon as the call returns.
    r.instanceMatrices.assign(matrices, matrices + count);
    rs->QueueImmediate(std::move(r));
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                 const std::shared_ptr<Material>& material, const std::vector<Matrix4x4>& matrices,
                                 int count, const MaterialPropertyBlock* properties, int layer) {
    // Never reads past the caller's array.
    const int n = std::min(count, int(matrices.size()));
    // With 4 matrices and a count of 10, 4 are drawn. An empty vector gives 0, which the pointer
    // version turns away.
    DrawMeshInstanced(mesh, submeshIndex, material, matrices.data(), n, properties, layer);
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                 const std::shared_ptr<Material>& material,
                                 const std::shared_ptr<const InstanceBatch>& batch, int count, int layer) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !mesh || !material || !batch || count <= 0) return;
    if (!CanDrawInstanced(*mesh, submeshIndex, *material)) return;
    // The material's values are shared, not merged with the batch's: nothing is copied.
    DrawRecord r = Record(DrawKind::Instanced, mesh, material, layer, nullptr);
    // Limited to the transforms the batch holds at this moment; shrinking the batch before the
    // frame is drawn would leave this count too high.
    r.instanceCount = std::min(count, int(batch->matrices.size()));
    r.batch = batch;
    rs->QueueImmediate(std::move(r));
}

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                        const std::shared_ptr<Material>& material, int layer, const MaterialPropertyBlock* properties) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !mesh || !material) return;
    // A single mesh needs neither the sub-mesh nor the instancing check.
    DrawRecord r = Record(DrawKind::Mesh, mesh, material, layer, properties);
    r.world = matrix;
    rs->QueueImmediate(std::move(r));
}

}  // namespace engine
