/*
 * Drives one row of the quest log. Initialize must run first, since it stores the quest that the
 * display, the toggle and the claim all work on. Switching the toggle on passes the quest to the
 * manager as the tracked one; the manager's NewActiveQuests event then lets the other rows switch
 * theirs off. OnDestroy takes back both subscriptions.
 */
#include "game/ui/quest/QuestEntryUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/quest/QuestManager.h"

namespace game {

void QuestEntryUI::Initialize(const QuestProgressPtr& quest) {
    currentQuest = quest;
    if (engine::Text* title = titleText.Get()) title->text = quest ? quest->title : "";
    UpdateVisuals();
    QuestManager* manager = QuestManager::Instance;
    if (engine::Toggle* t = toggle.Get()) {
        t->onValueChanged.AddListener(this, &QuestEntryUI::ToggleChanged);
        // The listener is already attached here, but ToggleChanged ignores a switch to off, so
        // clearing the toggle does not alter the tracked quest.
        if (!manager || manager->GetActiveQuest() != quest) t->SetIsOn(false);
    }
    if (manager) manager->NewActiveQuests.Add(this, &QuestEntryUI::NewActiveQuests);
}

void QuestEntryUI::UpdateVisuals() {
    std::string text = kSeveralTasks;
    float fraction = 0.5f;
    // One objective shows its own count and fraction. Any other number, or no quest, keeps the
    // defaults: two objectives give the several-tasks text and a half-full bar.
    if (currentQuest && currentQuest->subQuests.size() == 1) {
        const ObjectiveProgressData& only = currentQuest->subQuests[0];
        text = only.CountText();
        fraction = only.Fraction();
    }
    if (engine::Text* progress = progressText.Get()) progress->text = text;
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(fraction);
    gameObject()->SetActive(true);
}

void QuestEntryUI::NewActiveQuests(const QuestProgressPtr& questProgress) {
    if (questProgress == currentQuest) return;
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(false);
}

void QuestEntryUI::ToggleChanged(bool state) {
    if (state && QuestManager::Instance) QuestManager::Instance->SetActiveQuest(currentQuest);
}

void QuestEntryUI::TryClaim() {
    if (currentQuest && QuestManager::Instance) QuestManager::Instance->CompleteQuest(currentQuest->questId);
}

void QuestEntryUI::OnDestroy() {
    if (engine::Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(this, &QuestEntryUI::ToggleChanged);
    if (QuestManager* manager = QuestManager::Instance)
        manager->NewActiveQuests.Remove(this, &QuestEntryUI::NewActiveQuests);
}

}  // namespace game
