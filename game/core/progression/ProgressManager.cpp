#include "game/core/progression/ProgressManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(ProgressManager::Instance);

void ProgressManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void ProgressManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ProgressManager::AddAmount(int amount) {
    if (amount <= 0) return;
    currentProgress.currentAmount += amount;
    OnProgressChanged.Invoke(currentProgress.currentAmount);
}

}  // namespace game
