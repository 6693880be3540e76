#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"

namespace content {

// An unlit material; a see-through colour draws in the transparent queue.
std::shared_ptr<engine::Material> Glow(const std::string& name, const engine::Color& color);
// A primitive child at a local position and scale, for the simple models of the default parts.
engine::GameObject* Part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::Vector3& at, const engine::Vector3& scale,
                         std::shared_ptr<engine::Material> material);
engine::GameObject* Part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::Vector3& at, const engine::Vector3& scale, const engine::Color& color);
// An empty child at a local position (mount and aiming points).
engine::GameObject* Empty(engine::GameObject& parent, const std::string& name, const engine::Vector3& at);

}  // namespace content
