#include "game/core/gamecore/GameCicle.h"

#include "engine/core/Application.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(GameCicle::Instance);

void GameCicle::Awake() {
    Instance = this;
    engine::Application::SetTargetFrameRate(60);
}

void GameCicle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
