#pragma once
#include "engine/core/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a flat quad (centred, in its object's x-y plane) of the given size at its object's
// position: turned with its object, or, facing the camera, always square to the view.
class SpriteRenderer : public Renderer {
public:
    // Width and height in world units.
    Vector2 size{1.f, 1.f};
    // Turned to the main camera every frame instead of following the object's rotation.
    bool faceCamera = false;

protected:
    void Collect(std::vector<DrawRecord>& out) override;
};

}  // namespace engine
