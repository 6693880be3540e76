#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class QuestEntryUI;

// The quest log: one row per taken quest that is not the main quest, rebuilt each time the log opens
// and after every claim while it is open.
class QuestLogPanel : public engine::Behaviour {
public:
    // Where the rows go.
    engine::Ref<engine::Transform> contentParent;
    // Template of a row (its root carries a QuestEntryUI).
    engine::Prefab questEntryPrefab;
    // Nothing here reads it; the scene wires it.
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<QuestEntryUI>> spawnedEntries;

    void OnAnyQuestClaimed(const QuestProgressPtr& quest);
    // For a scene event that wants the rows rebuilt after progress.
    void OnResourceGathered();
    // Rebuilds every row from the manager's taken quests.
    void RefreshQuestList();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
