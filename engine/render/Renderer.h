#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class RenderSystem;

// Base of the components that draw with a material: drawn while enabled and active.
class Renderer : public Component {
public:
    // The material shared with every renderer that uses it.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own copy of the shared material, made on first use, so edits stay here.
    std::shared_ptr<Material> material();
    // Uses the given material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> m);

    // Copies this renderer's values into `block` (an empty block when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties_; }
    // Replaces this renderer's values; the material is not touched.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }
    bool HasPropertyBlock() const { return !properties_.isEmpty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Appends this frame's draws.
    virtual void Collect(std::vector<DrawRecord>& out) = 0;
    // A record with the shared fields filled in: ids, layer, material, merged values and colour.
    DrawRecord MakeRecord(DrawKind kind) const;

private:
    friend class RenderSystem;
    MaterialPropertyBlock properties_;
    bool ownsMaterial_ = false;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
