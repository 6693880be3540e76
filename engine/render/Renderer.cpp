/*
 * Keeps a renderer registered with the render system while it is enabled, and fills in the part of
 * its draw records that does not depend on the kind of renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<Material> Renderer::material() {
    // SetMaterial sets this flag too, so a material given there is returned as it is, without a
    // copy.
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>("Default");
        if (!sharedMaterial->name.empty() && sharedMaterial->name.find(" (Instance)") == std::string::npos)
            sharedMaterial->name += " (Instance)";
        ownsMaterial_ = true;
    }
    return sharedMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = true;
}

void Renderer::OnEnable() {
    system_ = RenderSystem::Current();
    if (system_) system_->Register(this);
}

void Renderer::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

DrawRecord Renderer::MakeRecord(DrawKind kind) const {
    DrawRecord r;
    r.kind = kind;
    r.rendererId = GetInstanceID();
    r.objectId = gameObject()->GetInstanceID();
    r.layer = gameObject()->layer();
    r.material = sharedMaterial;
    if (sharedMaterial) r.properties = sharedMaterial->properties;
    r.properties.MergeFrom(properties_);
    // Read after the merge, so a colour from the material or from the property block counts; white
    // when neither has one.
    r.color = r.properties.GetColor(Material::kColor, Color(1.f));
    return r;
}

}  // namespace engine
