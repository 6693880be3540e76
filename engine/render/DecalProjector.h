#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

class Mesh;

// Projects a material onto what lies in front of it along its forward axis (range circles on
// the ground). Drawn as a flat shape across the middle of its box.
class DecalProjector : public Component {
public:
    // Width and height of the projected shape, and depth of the projection box.
    Vector3 size{1.f, 1.f, 1.f};
    std::shared_ptr<Material> material;
    // The shape, laid out in the unit square (-0.5 .. 0.5 on x and y) and stretched over the size;
    // the whole square when none is given.
    std::shared_ptr<Mesh> shape;
    // Opacity 0..1.
    float fadeFactor = 1.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    void Collect(std::vector<DrawRecord>& out);
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
