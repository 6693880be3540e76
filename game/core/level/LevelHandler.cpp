/*
 * Publishes the scene's handler through Instance and withdraws it only if still its own.
 */
#include "game/core/level/LevelHandler.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(LevelHandler::Instance);

void LevelHandler::Awake() { Instance = this; }

void LevelHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
