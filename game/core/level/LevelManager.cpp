/*
 * Publishes the loader through Instance. Destruction clears the pointer only when it still names
 * this object, so a later loader stays reachable.
 */
#include "game/core/level/LevelManager.h"

#include <stdexcept>

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(LevelManager::Instance);

void LevelManager::Awake() { Instance = this; }

void LevelManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Vector3 LevelManager::GetPlayerStartPosition() { throw std::logic_error("not implemented"); }

void LevelManager::LoadLevel(const std::any&) { throw std::logic_error("not implemented"); }

}  // namespace game
