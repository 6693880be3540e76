#pragma once
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {

// What a draw paints.
enum class DrawKind {
    Mesh,       // one mesh at `world`
    Instanced,  // one mesh at each of `instanceMatrices`, per-instance arrays in `properties`
    Lines,      // a ribbon through `points`
    Particles,  // camera-facing squares at `particles`
    Decal,      // a flat square on the projector's x-y plane, `world` already scaled by its size
};

// One live particle as a backend draws it.
struct RenderParticle {
    Vector3 position{0.f};
    float size = 1.f;
    Color color{1.f};
};

// One draw of a frame, with everything a backend needs and a test may check.
struct DrawRecord {
    DrawKind kind = DrawKind::Mesh;
    // Instance id of the drawing component (0 for Graphics calls) and of its game object.
    int rendererId = 0;
    int objectId = 0;
    int layer = 0;
    // What is drawn and with which material (either may be null for lines and particles).
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // The colour the draw ends up with: the property block's "_Color", else the material's.
    Color color{1.f};
    // Object to world transform of a single mesh.
    Matrix4x4 world{1.f};
    // The material's values with the renderer's (or the call's) property block over them.
    MaterialPropertyBlock properties;

    // Instanced draws: how many, and each one's transform.
    int instanceCount = 1;
    std::vector<Matrix4x4> instanceMatrices;
    // Instanced draws from a drawer's own batch: its transforms and arrays, shared rather than
    // copied into the two fields above (the recording backend copies them in when it keeps a frame).
    std::shared_ptr<const InstanceBatch> batch;

    // Lines: world points, widths, the end colour (`color` is the start) and whether it closes.
    std::vector<Vector3> points;
    float startWidth = 1.f, endWidth = 1.f;
    Color endColor{1.f};
    bool loop = false;

    // Particles: every live one.
    std::vector<RenderParticle> particles;

    // Decal opacity 0..1.
    float fade = 1.f;
};

namespace detail {
// Point lists of the line draws a frame was built with, handed on to the next frame's lines, so a line
// drawn every frame allocates nothing once its list has grown.
std::vector<Vector3> TakePointList();
void KeepPointList(std::vector<Vector3>&& points);
}  // namespace detail

}  // namespace engine
