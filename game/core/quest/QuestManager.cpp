#include "game/core/quest/QuestManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(QuestManager::Instance);

void QuestManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void QuestManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QuestManager::ReportResource(const std::string& resourceId, int count) {
    if (!Instance || Instance->OnResourceGathered.empty()) return;
    Instance->OnResourceGathered.Invoke(resourceId, count);
}

}  // namespace game
