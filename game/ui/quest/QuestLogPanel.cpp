/*
 * Builds the quest log's rows from the manager's list of quests. Opening the log and each claim
 * heard while it is open lead to RefreshQuestList, which discards the old rows and creates new
 * ones instead of updating them. OnEnable and OnDisable pair the claim subscription, so a closed
 * log does no rebuilding on claims.
 */
#include "game/ui/quest/QuestLogPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/quest/QuestManager.h"
#include "game/ui/quest/QuestEntryUI.h"

namespace game {

void QuestLogPanel::OnEnable() {
    RefreshQuestList();
    if (QuestManager* manager = QuestManager::Instance)
        manager->OnQuestClaimed.Add(this, &QuestLogPanel::OnAnyQuestClaimed);
}

void QuestLogPanel::OnDisable() {
    if (QuestManager* manager = QuestManager::Instance)
        manager->OnQuestClaimed.Remove(this, &QuestLogPanel::OnAnyQuestClaimed);
}

void QuestLogPanel::OnAnyQuestClaimed(const QuestProgressPtr&) { RefreshQuestList(); }

void QuestLogPanel::OnResourceGathered() { RefreshQuestList(); }

void QuestLogPanel::RefreshQuestList() {
    for (const engine::Ref<QuestEntryUI>& entry : spawnedEntries)
        if (QuestEntryUI* e = entry.Get()) {
            // Off at once: the destruction waits for the end of the frame, after this frame is drawn.
            e->gameObject()->SetActive(false);
            engine::Destroy(e->gameObject());
        }
    // Cleared before the checks below, so without a manager or a template the log is left empty,
    // not holding references to rows about to be destroyed.
    spawnedEntries.clear();
    const QuestManager* manager = QuestManager::Instance;
    if (!manager || !questEntryPrefab) return;
    for (const QuestProgressPtr& quest : manager->allQuests) {
        // The pointer is read unchecked, so allQuests must hold no empty entries.
        if (quest->isMainQuest) continue;
        auto* entry = engine::Instantiate<QuestEntryUI>(questEntryPrefab, contentParent.Get());
        if (!entry) continue;
        entry->Initialize(quest);
        spawnedEntries.emplace_back(entry);
    }
}

}  // namespace game
