#include "content/GameReport.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace content {

nlohmann::json GameReport(engine::Engine& engine) {
    engine.MakeCurrent();
    nlohmann::json game = nlohmann::json::object();
    int objects = 0;
    for (engine::GameObject* go : engine.scene().Objects()) objects += go->IsAlive() && go->activeInHierarchy();
    game["activeObjects"] = objects;
    game["hasMainCamera"] = engine::Camera::main() != nullptr;
    return game;
}

}  // namespace content
