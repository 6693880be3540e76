#include "content/hud/HealthBars.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthBarMeshCreator.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/core/healthbar/GPUHealthBarManager.h"

namespace content {

void BuildHealthBars(engine::Engine& engine) {
    engine::GameObject* go = engine.CreateGameObject(kHealthBarsName);
    // Built switched off so the manager wakes with its mesh and material in place.
    go->SetActive(false);
    auto* bars = go->AddComponent<game::GPUHealthBarManager>();
    bars->healthBarMesh = go->AddComponent<game::HealthBarMeshCreator>()->CreateMesh();
    auto material = std::make_shared<engine::Material>("Health Bars", engine::Material::kUnlit);
    material->instanceColorArray = game::GPUHealthBarManager::kHealthColor;
    material->instanceFillArray = game::GPUHealthBarManager::kHealth;
    bars->healthBarMaterial = material;
    // The quad is 1 x 0.2: a bar 1.2 wide and 0.28 tall, over the heads of the field's units.
    bars->barWidth = 1.2f;
    bars->barHeight = 1.4f;
    bars->yOffset = 1.8f;
    // The camera follows from some way behind the castle: bars reach past the castle's own surroundings.
    bars->maxViewDistance = 35.0f;
    go->SetActive(true);
}

void AddOwnLivesBar(engine::GameObject& root, game::BasicEntity& entity, float height, float width) {
    engine::GameObject* go = root.AddChild("Lives Bar");
    go->transform()->SetLocalPosition({0.0f, height, 0.0f});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sharedMaterial = std::make_shared<engine::Material>("Lives Bar", engine::Material::kBar);
    renderer->faceCamera = true;
    // Hidden until the first hit.
    renderer->SetEnabled(false);
    auto* bar = go->AddComponent<game::HealthProgressBar>();
    bar->spriteRenderer = renderer;
    bar->width = width;
    bar->height = width * 0.12f;
    bar->bgColor = {0.12f, 0.12f, 0.12f, 1.0f};
    entity.healthProgressBar = bar;
    entity.showHealthBar = true;
}

}  // namespace content
