/*
 * Small helpers that hang named primitives and empty points under a parent, from which the default
 * models are put together.
 */
#include "content/catalogue/ModelParts.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

std::shared_ptr<engine::Material> Glow(const std::string& name, const engine::Color& color) {
    auto material = engine::Material::Create(name, color, engine::Material::kUnlit);
    // An alpha of 0.7 moves the material to queue 3000; at 1.0 it keeps its default queue.
    if (color.a < 1.0f) material->renderQueue = 3000;
    return material;
}

engine::GameObject* Part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::Vector3& at, const engine::Vector3& scale,
                         std::shared_ptr<engine::Material> material) {
    engine::GameObject* go = parent.AddChild(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type), std::move(material));
    return go;
}

engine::GameObject* Part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::Vector3& at, const engine::Vector3& scale, const engine::Color& color) {
    // Makes a new material on each call. To let several parts share one, use the overload that
    // takes a material.
    return Part(parent, name, type, at, scale, engine::Material::Create(name, color));
}

engine::GameObject* Empty(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject* go = parent.AddChild(name);
    go->transform()->SetLocalPosition(at);
    return go;
}

}  // namespace content
