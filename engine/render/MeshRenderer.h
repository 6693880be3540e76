#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    // A renderer of a mesh with a shared material.
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
        sharedMaterial = std::move(mat);
    }

    // The shape drawn; nothing is drawn without one.
    std::shared_ptr<Mesh> mesh;

protected:
    void Collect(std::vector<DrawRecord>& out) override;
};

}  // namespace engine
