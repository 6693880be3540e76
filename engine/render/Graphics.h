#pragma once
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws that belong to no renderer, queued for this frame's render of the current engine.
class Graphics {
public:
    // One mesh at `count` transforms in one draw; per-instance arrays ride in `properties`
    // (a float or vector array of at least `count` values). The material must enable instancing.
    static void DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                  const std::shared_ptr<Material>& material, const Matrix4x4* matrices, int count,
                                  const MaterialPropertyBlock* properties = nullptr, int layer = 0);
    static void DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                  const std::shared_ptr<Material>& material, const std::vector<Matrix4x4>& matrices,
                                  int count, const MaterialPropertyBlock* properties = nullptr, int layer = 0);
    // One mesh at the batch's first `count` transforms, its per-instance arrays read from the batch.
    // The batch is shared with the draw, not copied: it must stay as it is until the frame is drawn.
    static void DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int submeshIndex,
                                  const std::shared_ptr<Material>& material,
                                  const std::shared_ptr<const InstanceBatch>& batch, int count, int layer = 0);
    // One mesh at one transform.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int layer = 0,
                         const MaterialPropertyBlock* properties = nullptr);
};

}  // namespace engine
