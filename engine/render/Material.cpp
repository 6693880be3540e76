/*
 * Builds a shared material with its name, shader and main colour set in one call.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string materialName, const Color& c, std::string shaderName) {
    auto m = std::make_shared<Material>(std::move(materialName), std::move(shaderName));
    m->SetColor(c);
    return m;
}

}  // namespace engine
