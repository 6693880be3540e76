/*
 * Fills and runs the quest dialog. OpenUi is the way in: it pauses the game, fills the texts,
 * reward rows and buttons from the quest's current state and shows the dialog. Switching the
 * dialog off runs OnDisable, which ends the pause. TakeQuest and GetReward act on selectedData
 * through the manager, then go through OpenUi again and have the quest point redraw its floating
 * button.
 */
#include "game/ui/quest/QuestUi_Single.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"
#include "game/ui/quest/InfoZoneQuest.h"
#include "game/ui/quest/QuestUi_Single_Reward.h"

namespace game {

namespace {

using State = QuestManager::QuestState;

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void QuestUi_Single::Awake() {
    // Wired when first woken, so the first opening already takes clicks.
    if (engine::Button* take = button_TakeQuest.Get()) take->onClick.AddListener(this, &QuestUi_Single::TakeQuest);
    if (engine::Button* claim = button_GetReward.Get()) claim->onClick.AddListener(this, &QuestUi_Single::GetReward);
}

void QuestUi_Single::OnDisable() {
    if (GameCicle* pause = GameCicle::Instance) pause->StopPauseGame();
}

void QuestUi_Single::OpenUi(const std::shared_ptr<QuestData>& questData, InfoZoneQuest* _infoZoneQuest) {
    if (!questData) return;
    // May be null; both button handlers check the point before using it.
    infoZoneQuest = _infoZoneQuest;
    if (GameCicle* pause = GameCicle::Instance) pause->StartPauseGame();
    // TakeQuest and GetReward pass selectedData itself, so this can be a self-assignment, which
    // leaves a shared_ptr unchanged.
    selectedData = questData;
    FillingInformation(*questData);
    FillingRewards(*questData);
    // Both are hidden first, so a quest that is not taken or has no objective does not show the
    // progress of the one opened before.
    if (engine::Slider* slider = sliderProgression.Get()) slider->gameObject()->SetActive(false);
    if (engine::Text* count = prog_textProgression.Get()) count->gameObject()->SetActive(false);

    QuestManager* manager = QuestManager::Instance;
    const QuestProgressPtr taken = manager ? manager->FindActiveQuest(questData->questId) : nullptr;
    // Without a manager the quest counts as not started, and no progress is looked up.
    const State state = manager ? QuestManager::GetQuestState(questData.get()) : State::NotStarted;
    Show(button_TakeQuest, state == State::NotStarted);
    // Stands in when there is nothing to press: the quest is either still running or already
    // claimed.
    Show(button_Blocked, state == State::InProgress || state == State::AlreadyClaimed);
    Show(button_GetReward, state == State::ReadyToClaim);
    const ObjectiveProgressData* first = taken ? taken->FirstObjective() : nullptr;
    if (first && (state == State::InProgress || state == State::ReadyToClaim)) {
        if (engine::Text* count = prog_textProgression.Get()) {
            count->text = first->CountText();
            count->gameObject()->SetActive(true);
        }
        if (engine::Slider* slider = sliderProgression.Get()) {
            slider->SetValue(first->Fraction());
            slider->gameObject()->SetActive(true);
        }
    }
    gameObject()->SetActive(true);
}

void QuestUi_Single::FillingInformation(const QuestData& questData) {
    if (engine::Image* icon = image.Get())
        icon->sprite = questData.subQuests.empty() ? "" : questData.subQuests[0].iconQuest;
    if (engine::Text* name = text_Name.Get()) name->text = questData.title;
    if (engine::Text* description = text_Description.Get()) description->text = questData.description;
}

void QuestUi_Single::FillingRewards(const QuestData& questData) {
    for (const engine::Ref<QuestUi_Single_Reward>& row : rewards)
        if (QuestUi_Single_Reward* r = row.Get()) {
            // Off at once: the destruction waits for the end of the frame, after this frame is drawn.
            r->gameObject()->SetActive(false);
            engine::Destroy(r->gameObject());
        }
    rewards.clear();
    if (!rewardPref) return;
    const CurrencyCost& currency = questData.reward.currency;
    const std::pair<ResourceType, int> parts[] = {{ResourceType::Gold, currency.gold},
                                                  {ResourceType::Rubies, currency.rubies},
                                                  {ResourceType::Diamonds, currency.diamonds},
                                                  {ResourceType::XP, questData.reward.experiencePoints}};
    // Rows follow the order of the array, and amounts of zero or less get none. A reward of 100
    // gold, 0 rubies, 5 diamonds and 20 experience gives three rows: gold, diamonds, XP.
    for (const auto& [type, amount] : parts) {
        if (amount <= 0) continue;
        auto* row = engine::Instantiate<QuestUi_Single_Reward>(rewardPref, rewardParent.Get());
        if (!row) continue;
        row->Set(type, amount);
        rewards.emplace_back(row);
    }
}

void QuestUi_Single::TakeQuest() {
    QuestManager* manager = QuestManager::Instance;
    if (!manager || !selectedData) return;
    manager->GiveQuest(selectedData);
    InfoZoneQuest* point = infoZoneQuest.Get();
    // Reopened after GiveQuest so that the state is read again: the take button gives way to the
    // one for the new state, and the progress can appear.
    OpenUi(selectedData, point);
    // The floating button still shows the state from before the quest was taken; this redraws it.
    if (point) point->ShowUI();
}

void QuestUi_Single::GetReward() {
    QuestManager* manager = QuestManager::Instance;
    if (manager && selectedData) manager->CompleteQuest(selectedData->questId);
    InfoZoneQuest* point = infoZoneQuest.Get();
    if (selectedData) OpenUi(selectedData, point);
    if (point) point->ShowUI();
    // Must stay last: OpenUi above pauses the game and switches the dialog on again, and switching
    // it off here closes it and ends that pause through OnDisable.
    gameObject()->SetActive(false);
}

}  // namespace game
