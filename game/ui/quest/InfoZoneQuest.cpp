/*
 * Ties one quest point to its zone, its floating button and the quest dialog. Set-up is retried
 * from Update until the quest manager exists, then runs once and subscribes to the zone and the
 * buttons. From then on entering the zone calls ShowUI, which reads the quest's state afresh, and
 * a click hands the quest and this point to the dialog, which calls ShowUI again after taking or
 * claiming. A claim heard through questProgress ends in OffZoneQuest.
 */
#include "game/ui/quest/InfoZoneQuest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/quest/ActivationZone.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"
#include "game/ui/quest/QuestUi_Single.h"
#include "game/ui/quest/ZoneQuestButton.h"

namespace game {

namespace {

using State = QuestManager::QuestState;

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void InfoZoneQuest::Start() { TrySetUp(); }

void InfoZoneQuest::Update() {
    if (!setUp) TrySetUp();
}

bool InfoZoneQuest::TrySetUp() {
    // The state is the manager's; until it exists there is nothing to offer.
    if (!QuestManager::Instance) return false;
    // Set before the work, so Update stops retrying and the listeners below are added once.
    setUp = true;
    if (QuestManager::GetQuestState(quest.get()) == State::AlreadyClaimed) OffZoneQuest();
    if (ActivationZone* zone = activationZone.Get()) {
        zone->Activation.AddListener(this, &InfoZoneQuest::ShowUI);
        zone->DeActivation.AddListener(this, &InfoZoneQuest::HideUI);
    }
    for (const engine::Ref<engine::Button>* button : {&button_TakeQuest, &button_ProgressQuest, &button_GetRewardQuest})
        if (engine::Button* b = button->Get()) {
            // All three buttons open the same dialog; clearing first leaves that as their only
            // reaction.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, &InfoZoneQuest::ShowUiQuestPanel);
        }
    // A quest finished before this frame is claimed elsewhere too (the tracker, the log): listen to it as well.
    const State state = QuestManager::GetQuestState(quest.get());
    if (!questProgress && (state == State::InProgress || state == State::ReadyToClaim)) FollowProgress();
    return true;
}

void InfoZoneQuest::OnDisable() {
    if (ActivationZone* zone = activationZone.Get()) zone->Activation.RemoveListener(this, &InfoZoneQuest::ShowUI);
}

// Both callers come here only while questProgress is empty, so the claim listener is not added
// twice to one record. If the manager finds no record, questProgress stays empty and a later
// ShowUI can try again.
void InfoZoneQuest::FollowProgress() {
    QuestManager* manager = QuestManager::Instance;
    if (!manager || !quest) return;
    questProgress = manager->FindActiveQuest(quest->questId);
    if (questProgress) questProgress->OnThisQuestClaimed.Add(this, &InfoZoneQuest::OnQuestClaimed);
}

void InfoZoneQuest::ShowUI() {
    if (!QuestManager::Instance || !quest) return;
    const State state = QuestManager::GetQuestState(quest.get());
    // The dialog calls ShowUI after a claim too. If the claim has already switched this point off,
    // the call stops here and the floating button is not brought back.
    if (!isActiveAndEnabled()) return;
    // Claimed somewhere this point never heard of (it was taken elsewhere): it has nothing left to offer.
    if (state == State::AlreadyClaimed) {
        OffZoneQuest();
        return;
    }
    if (ZoneQuestButton* button = zoneQuest.Get())
        if (ActivationZone* zone = activationZone.Get()) button->ShowButtonInGame(zone->gameObject());
    // The three conditions exclude each other, so at most one button is on; a claimed quest has
    // already left above.
    Show(button_TakeQuest, state == State::NotStarted);
    Show(button_ProgressQuest, state == State::InProgress);
    Show(button_GetRewardQuest, state == State::ReadyToClaim);
    if (state == State::NotStarted) {
        if (engine::Text* text = take_textInfo.Get()) text->text = quest->title;
    }
    if (!questProgress && state != State::NotStarted) FollowProgress();
    if (state == State::InProgress) {
        if (engine::Text* text = prog_textInfo.Get()) text->text = quest->title;
        // Without a record or an objective the count goes blank and the bar to 0, so nothing stays
        // from an earlier showing.
        const ObjectiveProgressData* first = questProgress ? questProgress->FirstObjective() : nullptr;
        if (engine::Text* text = prog_textProgression.Get()) text->text = first ? first->CountText() : "";
        if (engine::Slider* slider = sliderProgression.Get()) slider->SetValue(first ? first->Fraction() : 0.0f);
    }
}

void InfoZoneQuest::HideUI() {
    if (ZoneQuestButton* button = zoneQuest.Get()) button->CloseButtonInGame();
}

void InfoZoneQuest::ShowUiQuestPanel() {
    if (game::QuestUi_Single* dialog = QuestUi_Single.Get()) dialog->OpenUi(quest, this);
}

void InfoZoneQuest::OnQuestClaimed(const QuestProgressPtr&) { OffZoneQuest(); }

void InfoZoneQuest::OffZoneQuest() {
    if (ActivationZone* zone = activationZone.Get()) zone->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    if (questProgress) questProgress->OnThisQuestClaimed.Remove(this, &InfoZoneQuest::OnQuestClaimed);
}

}  // namespace game
