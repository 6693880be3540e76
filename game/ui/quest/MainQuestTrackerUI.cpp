/*
 * Keeps the HUD card in step with the manager's tracked quest. Run starts, gathered resources,
 * newly tracked quests and claims of the shown quest all lead to RefreshMainQuest, which compares
 * the manager's quest with trackedQuest. The same quest only gets its objective redrawn in place;
 * a different one goes through Hide, then FillAndShow when the hide completes, then Show.
 * ShowSequence and HideSequence are shared by these steps, and each new move kills both before it
 * starts.
 */
#include "game/ui/quest/MainQuestTrackerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/quest/QuestManager.h"

namespace game {

void MainQuestTrackerUI::Start() { TryListen(); }

void MainQuestTrackerUI::Update() {
    if (!listensToRuns || !listensToQuests) TryListen();
}

bool MainQuestTrackerUI::TryListen() {
    // Either manager may wake after the card; it listens to each as soon as it is there.
    if (!listensToRuns && GameManager::Instance) {
        // The flag is raised along with the subscription: while the other manager is missing,
        // Update calls this again each frame and would otherwise add the same handler repeatedly.
        listensToRuns = true;
        GameManager::Instance->OnStartGame.Add(this, &MainQuestTrackerUI::OnStartGame);
    }
    if (!listensToQuests && QuestManager::Instance) {
        listensToQuests = true;
        QuestManager* manager = QuestManager::Instance;
        manager->OnQuestClaimed.Add(this, &MainQuestTrackerUI::OnQuestClaimedHandler);
        manager->OnResourceGathered.Add(this, &MainQuestTrackerUI::OnResourceUpdate);
        manager->NewActiveQuests.Add(this, &MainQuestTrackerUI::NewActiveQuests);
        // The manager may have told its tracked quest before the card listened.
        RefreshMainQuest();
    }
    return listensToRuns && listensToQuests;
}

void MainQuestTrackerUI::OnDestroy() {
    ShowSequence.Kill();
    HideSequence.Kill();
}

void MainQuestTrackerUI::OnStartGame() { RefreshMainQuest(); }

void MainQuestTrackerUI::NewActiveQuests(const QuestProgressPtr&) { RefreshMainQuest(); }

void MainQuestTrackerUI::OnResourceUpdate(const std::string&, int) { RefreshMainQuest(); }

void MainQuestTrackerUI::OnQuestClaimedHandler(const QuestProgressPtr& quest) {
    // Compared by id, so it holds even if the claim carries another record object of the same
    // quest.
    if (trackedQuest && quest && quest->questId == trackedQuest->questId) RefreshMainQuest();
}

void MainQuestTrackerUI::OnClaimButtonPressed() {
    if (trackedQuest && QuestManager::Instance) QuestManager::Instance->CompleteQuest(trackedQuest->questId);
}

void MainQuestTrackerUI::RefreshMainQuest() {
    const QuestManager* manager = QuestManager::Instance;
    const QuestProgressPtr tracked = manager ? manager->GetActiveQuest() : nullptr;
    if (!tracked) {
        // Forgetting the quest makes the same one count as a change if it is tracked again, so the
        // card slides back in. This Hide gets no completion callback, which is why the card stays
        // out.
        trackedQuest = nullptr;
        Hide();
        return;
    }
    if (tracked != trackedQuest) {
        trackedQuest = tracked;
        Hide();
        // The callback reads trackedQuest when the hide ends, not now. If the quest changes from A
        // to B and then to C during the slide, the second Hide kills the first sequence and only C
        // is filled in.
        const engine::Ref<MainQuestTrackerUI> self(this);
        HideSequence.OnComplete([self] {
            if (self) self->FillAndShow();
        });
        return;
    }
    if (ShowObjective())
        if (engine::Image* image = taskImage.Get()) image->SetEnabled(true);
}

void MainQuestTrackerUI::FillAndShow() {
    if (!trackedQuest) return;
    if (engine::Text* title = titleText.Get()) title->text = trackedQuest->title;
    if (engine::Text* description = descriptionText.Get()) description->text = trackedQuest->description;
    ShowObjective();
    Show();
}

bool MainQuestTrackerUI::ShowObjective() {
    if (!trackedQuest) return false;
    for (const ObjectiveProgressData& objective : trackedQuest->subQuests) {
        // Collected objectives are passed over in list order: with the first of three collected,
        // the second is shown. When none is left, the icon, count and bar keep their values.
        if (objective.collected) continue;
        if (engine::Image* image = taskImage.Get()) image->sprite = objective.iconQuest;
        if (engine::Text* progress = progressText.Get()) progress->text = objective.CountText();
        if (engine::Slider* bar = mainProgressBar.Get()) bar->SetValue(objective.Fraction());
        return true;
    }
    return false;
}

void MainQuestTrackerUI::Hide() {
    // Whatever still runs would fight the new move, or fill the card with a quest no longer tracked.
    ShowSequence.Kill();
    HideSequence.Kill();
    engine::Transform* card = panelRoot ? panelRoot->transform() : nullptr;
    HideSequence = engine::Tween::CreateSequence();
    if (!card) return;
    // The joined moves run together, so the hide lasts as long as its longer part, 0.2 s. With the
    // 0.3 s of Show, a change of quest takes about 0.5 s.
    HideSequence.Join(engine::Tween::LocalMoveX(card, kHiddenX, 0.15f).SetEase(engine::Ease::Linear))
        .Join(engine::Tween::Scale(card, engine::Vector3(0.0f, 0.8f, 1.0f), 0.2f).SetEase(engine::Ease::Linear));
}

void MainQuestTrackerUI::Show() {
    ShowSequence.Kill();
    HideSequence.Kill();
    engine::Transform* card = panelRoot ? panelRoot->transform() : nullptr;
    ShowSequence = engine::Tween::CreateSequence();
    if (!card) return;
    ShowSequence.Join(engine::Tween::LocalMoveX(card, 0.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .Join(engine::Tween::Scale(card, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
}

}  // namespace game
