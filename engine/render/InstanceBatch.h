#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// The per-instance data of one instanced draw, kept by its drawer and rewritten in place: the
// transforms and the named per-instance arrays. A draw shares it instead of copying it, so a
// drawer that sizes it once and reuses it draws every frame without allocating.
struct InstanceBatch {
    std::vector<Matrix4x4> matrices;
    // Per-instance arrays (and any other values of the draw), read over the material's own.
    MaterialPropertyBlock properties;
};

}  // namespace engine
