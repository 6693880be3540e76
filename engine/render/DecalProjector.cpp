/*
 * Registers the projector with the render system while it is enabled and turns it into one decal
 * draw per Collect call.
 */
#include "engine/render/DecalProjector.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void DecalProjector::OnEnable() {
    system_ = RenderSystem::Current();
    if (system_) system_->Register(this);
}

void DecalProjector::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

void DecalProjector::Collect(std::vector<DrawRecord>& out) {
    // Without a material or with an empty face there is nothing to draw, so no record is added.
    if (!material || size.x <= 0.f || size.y <= 0.f) return;
    DrawRecord r;
    r.kind = DrawKind::Decal;
    r.rendererId = GetInstanceID();
    r.objectId = gameObject()->GetInstanceID();
    r.layer = gameObject()->layer();
    r.material = material;
    r.properties = material->properties;
    r.color = material->color();
    r.fade = std::clamp(fadeFactor, 0.f, 1.f);
    r.mesh = shape ? shape : Mesh::Primitive(PrimitiveType::Quad);
    // Moves the flat shape to the middle of the box's depth: size.z of 4 puts it 2 units along
    // local z. The scale applies before this shift, so width and height don't stretch it.
    const Matrix4x4 centre = glm::translate(Matrix4x4(1.f), Vector3(0.f, 0.f, size.z * 0.5f));
    r.world = transform()->localToWorldMatrix() * centre * glm::scale(Matrix4x4(1.f), Vector3(size.x, size.y, 1.f));
    out.push_back(std::move(r));
}

}  // namespace engine
