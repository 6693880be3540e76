/*
 * Runs the tutorial as a chain of three quests, where claiming one leads to the next.
 * StartTrainingQuest gives the current quest and listens for its completion, OnCompleted claims
 * it, and the manager's claim event brings control back through OnMyQuestClaimed to
 * StartTrainingQuest. All of this happens synchronously inside one resource report. No stage
 * number is stored; the stage is worked out from the quest states each time.
 */
#include "game/core/quest/TrainingQuest.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/castle/guidance/GuidanceLine_New.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"

namespace game {

namespace {

using engine::Debug;
using State = QuestManager::QuestState;

}  // namespace

void TrainingQuest::Start() { TryBegin(); }

void TrainingQuest::Update() {
    // Tries again each frame until both managers exist; begun then keeps the subscriptions from
    // being made twice.
    if (!begun) TryBegin();
}

bool TrainingQuest::TryBegin() {
    ProgressManager* progress = ProgressManager::Instance;
    QuestManager* quests = QuestManager::Instance;
    // Either manager may come later than the tutorial's first frame; it waits for both.
    if (!progress || !quests) return false;
    begun = true;
    // Read once here, because the events subscribed below bring only later changes.
    level = progress->GetCurrentLevel();
    xp = progress->GetCurrentAmount();
    progress->OnLevelChanged.Add(this, &TrainingQuest::OnLevelChanged);
    progress->OnProgressChanged.Add(this, &TrainingQuest::OnProgressChanged);
    quests->OnQuestClaimed.Add(this, &TrainingQuest::OnMyQuestClaimed);
    if (!SkipStartingQuest) {
        StartTrainingQuest();
        return true;
    }
    Debug::Log("Skip Starting Quest");
    EndTraining(false);
    return true;
}

void TrainingQuest::OnDestroy() {
    // Nothing was subscribed before begun was set. After that either manager may already be gone,
    // so both are checked again.
    if (!begun) return;
    if (ProgressManager* progress = ProgressManager::Instance) {
        progress->OnLevelChanged.Remove(this, &TrainingQuest::OnLevelChanged);
        progress->OnProgressChanged.Remove(this, &TrainingQuest::OnProgressChanged);
    }
    if (QuestManager* quests = QuestManager::Instance)
        quests->OnQuestClaimed.Remove(this, &TrainingQuest::OnMyQuestClaimed);
}

bool TrainingQuest::IsDone(const std::shared_ptr<QuestData>& quest) const {
    const State state = QuestManager::GetQuestState(quest.get());
    // A quest that is ready but not yet claimed counts as done here, so the stage moves past it.
    // An unset definition reads as NotStarted and is not done.
    return state == State::ReadyToClaim || state == State::AlreadyClaimed;
}

bool TrainingQuest::IsTrainingQuest(const QuestProgressPtr& p, const std::shared_ptr<QuestData>& quest) const {
    // Compares ids because the record and its definition are separate objects.
    return p && quest && p->questId == quest->questId;
}

void TrainingQuest::ShowLine(bool shown) {
    if (GuidanceLine_New* line = _GuidanceLine_New.Get()) line->gameObject()->SetActive(shown);
}

void TrainingQuest::MoveStartTo(const engine::Ref<engine::Transform>& place) {
    engine::Transform* start = pointStart.Get();
    if (start && place) start->SetPosition(place->position());
}

void TrainingQuest::EndTraining(bool finished) {
    // Hidden on every call, even after the tutorial is over; the steps below the check run once.
    ShowLine(false);
    if (trainingOver) return;
    trainingOver = true;
    if (finished) Debug::Log("End Training");
    MoveStartTo(playerStart_Training_2);
    // Armed once: later claims must not keep pushing the offer back.
    if (ADS_Manager* ads = ADS_Manager::Instance) ads->StartAdvertisingAlgorithm();
}

void TrainingQuest::StartTrainingQuest() {
    Debug::Log("StartTrainingQuest");
    std::shared_ptr<QuestData> quest;
    // The first quest that is not done is the stage: with the move quest claimed and the eating
    // quest in progress, the second branch is taken.
    if (!IsDone(Training_Move)) {
        quest = Training_Move;
        if (GuidanceLine_New* line = _GuidanceLine_New.Get()) line->SetEndPoint(endPoint_Move_0.Get());
        ShowLine(true);
    } else if (!IsDone(Training_EatAlien)) {
        quest = Training_EatAlien;
        // This stage has no end point, so the line stays hidden.
        ShowLine(false);
    } else if (!IsDone(Training_GoBase)) {
        quest = Training_GoBase;
        if (GuidanceLine_New* line = _GuidanceLine_New.Get()) line->SetEndPoint(endPoint_Move_2.Get());
        ShowLine(true);
    } else {
        EndTraining(true);
    }
    if (quest) MoveStartTo(playerStart_Training_0);
    Debug::Log("StartTrainingQuest -");
    QuestManager* quests = QuestManager::Instance;
    if (!quest || !quests) return;
    Debug::Log("quest");
    // After a restart the quest may already be taken and is then refused. The record is therefore
    // looked up by id below, which finds a new or a loaded one alike; loaded records start without
    // listeners.
    quests->GiveQuest(quest);
    if (const QuestProgressPtr record = quests->FindActiveQuest(quest->questId)) {
        // Every look at the stage listens again; one listener per record is enough.
        record->OnCompleted.Remove(this, &TrainingQuest::OnCompleted);
        record->OnCompleted.Add(this, &TrainingQuest::OnCompleted);
    }
}

void TrainingQuest::OnCompleted(const QuestProgressPtr& p) {
    QuestManager* quests = QuestManager::Instance;
    if (!quests || !p) return;
    if (IsTrainingQuest(p, Training_Move) || IsTrainingQuest(p, Training_EatAlien)) {
        // Must come before the claim: CompleteQuest starts the next stage before it returns, and
        // the base stage shows the line again. Hiding it afterwards would remove that new line.
        ShowLine(false);
        quests->CompleteQuest(p->questId);
    } else if (IsTrainingQuest(p, Training_GoBase)) {
        quests->CompleteQuest(p->questId);
        // A successful claim has normally ended the tutorial already through OnMyQuestClaimed, and
        // this call then only hides the line. It also ends the tutorial when the claim was
        // refused.
        EndTraining(true);
    }
}

void TrainingQuest::OnMyQuestClaimed(const QuestProgressPtr& progress) {
    if (!progress) return;
    Debug::Log("Завершён квест: " + progress->title);
    progress->OnCompleted.Remove(this, &TrainingQuest::OnCompleted);
    // The claimed quest is already in the claimed list by now, so its state is AlreadyClaimed and
    // the next stage is chosen. The quest given here becomes the tracked one, which CompleteQuest
    // respects when it continues.
    StartTrainingQuest();
}

void TrainingQuest::OnLevelChanged(int newLevel) { level = newLevel; }

void TrainingQuest::OnProgressChanged(int newXP) { xp = newXP; }

void TrainingQuest::OnAvailableItemsChanged(TypeModule type, const std::vector<int32_t>&) {
    Debug::Log("OnAvailableItemsChanged - " + ToString(type));
    if (type != TypeModule::Crew) return;
    // Unsubscribes before reporting, so later crew changes do not report again.
    if (PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance())
        loadout->OnAvailableItemsChanged.Remove(this, &TrainingQuest::OnAvailableItemsChanged);
    QuestManager::ReportResource("Archers", 1);
}

}  // namespace game
