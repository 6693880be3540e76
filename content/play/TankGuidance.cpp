/*
 * Shows a line to a goal while the tank is full. The watcher sits on its own object because the
 * line's object is switched off much of the time and could not switch itself back on. With no
 * tutorial set, it starts leading at once.
 */
#include "content/play/TankGuidance.h"

#include "content/catalogue/ModelParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/guidance/GuidanceLine_New.h"
#include "game/core/quest/TrainingQuest.h"

namespace content {

void TankGuidance::Update() {
    engine::GameObject* shown = line.Get();
    if (!shown) return;
    if (tutorial && !tutorial->IsTrainingOver()) return;
    // Done once, after the tutorial: the line may have been pointed elsewhere until then, so its
    // end is set back to the goal.
    if (!leading) {
        leading = true;
        if (auto* guidance = shown->GetComponent<game::GuidanceLine_New>()) guidance->SetEndPoint(goal.Get());
    }
    const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance;
    const float capacity = game::ResourceAssemblyVisualizer::Capacity();
    // A capacity of zero never counts as full, otherwise an empty tank would pass as 0 >= 0. With
    // a capacity of 50, 49 hides the line and 50 shows it.
    const bool full = tank && capacity > 0.0f && float(tank->TankCapacity) >= capacity;
    if (shown->activeSelf() != full) shown->SetActive(full);
}

void BuildTankGuidance(engine::Engine& engine, const char* goalName) {
    engine::GameObject* go = engine.CreateGameObject(kGuidanceLineName);
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::LineRenderer>();
    renderer->sharedMaterial = Glow("Guidance Line", {0.3f, 0.95f, 1.0f, 0.85f});
    renderer->endWidth = 0.35f;
    auto* guidance = go->AddComponent<game::GuidanceLine_New>();
    guidance->lineWidth = 0.35f;
    guidance->Y_Offset = 0.4f;
    auto* watcher = engine.CreateGameObject("Tank Guidance")->AddComponent<TankGuidance>();
    watcher->line = go;
    if (engine::GameObject* goal = engine.Find(goalName)) {
        guidance->SetEndPoint(goal->transform());
        watcher->goal = goal->transform();
    }
}

}  // namespace content
