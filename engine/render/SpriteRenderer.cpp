/*
 * Emits one quad mesh record a frame, taking the shared fields from MakeRecord and adding a world
 * matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

void SpriteRenderer::Collect(std::vector<DrawRecord>& out) {
    DrawRecord r = MakeRecord(DrawKind::Mesh);
    r.mesh = Mesh::Primitive(PrimitiveType::Quad);
    const Transform* t = transform();
    Quaternion turn = t->rotation();
    if (faceCamera)
        if (const Camera* camera = Camera::main()) turn = camera->transform()->rotation();
    // Applied right to left: scaled, then turned, then moved, so the size stays along the quad's
    // own axes.
    r.world = glm::translate(Matrix4x4(1.f), t->position()) * glm::mat4_cast(turn) *
              glm::scale(Matrix4x4(1.f), Vector3(size.x, size.y, 1.f));
    out.push_back(std::move(r));
}

}  // namespace engine
