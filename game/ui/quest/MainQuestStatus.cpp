#include "game/ui/quest/MainQuestStatus.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/quest/QuestManager.h"
#include "game/ui/quest/MainQuestTab.h"

namespace game {

void MainQuestStatus::Start() { TryFollow(); }

void MainQuestStatus::Update() {
    if (!mainQuestProgress) TryFollow();
}

bool MainQuestStatus::TryFollow() {
    // The manager gives the main quest on its own first frame, which may come after this one.
    const QuestManager* manager = QuestManager::Instance;
    mainQuestProgress = manager ? manager->GetMainQuest() : nullptr;
    if (!mainQuestProgress) return false;
    mainQuestProgress->OnProgressChanged.Add(this, &MainQuestStatus::StatusUpdate);
    StatusUpdate(mainQuestProgress);
    if (engine::Text* logo = _text_Quest_Logo.Get()) logo->text = mainQuestProgress->title;
    if (engine::Text* description = _text_Quest_Description.Get()) description->text = mainQuestProgress->description;
    return true;
}

void MainQuestStatus::OnDestroy() {
    if (mainQuestProgress) mainQuestProgress->OnProgressChanged.Remove(this, &MainQuestStatus::StatusUpdate);
}

void MainQuestStatus::StatusUpdate(const QuestProgressPtr&) {
    for (const engine::Ref<MainQuestTab>& tab : questTabs)
        if (MainQuestTab* t = tab.Get()) {
            // Off at once: the destruction waits for the end of the frame, after this frame is drawn.
            t->gameObject()->SetActive(false);
            engine::Destroy(t->gameObject());
        }
    questTabs.clear();
    if (!mainQuestProgress || !questTab) return;
    for (const ObjectiveProgressData& objective : mainQuestProgress->subQuests) {
        auto* tab = engine::Instantiate<MainQuestTab>(questTab, tabParent.Get());
        if (!tab) continue;
        tab->Init(objective);
        questTabs.emplace_back(tab);
    }
}

}  // namespace game
