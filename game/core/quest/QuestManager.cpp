/*
 * Keeps the live quest records in two lists, taken and claimed, and moves a record from the first
 * to the second when its reward is paid. Awake loads the save before Start gives the main quest,
 * so a restart meets its earlier progress instead of a fresh record. A report runs from
 * ReportResource through the OnResourceGathered event into HandleResourceGathered, which counts,
 * tells listeners and saves. Those listeners may call CompleteQuest while the report is still
 * being handled. Rewards and icons are not in the save; they come from the definitions, looked up
 * by quest id.
 */
#include "game/core/quest/QuestManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/services/JsonUtility.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestSaveContainer.h"
#include "game/core/sound/SoundManager.h"

namespace game {

ENGINE_STATIC_RESET(QuestManager::Instance);

namespace {

using engine::Debug;
using engine::Format;

constexpr const char* kNotReady = "Квест не готов к получению награды";

}  // namespace

void QuestManager::Awake() {
    // The duplicate leaves before LoadQuests, so only the registered manager holds the saved lists
    // and writes them back.
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    LoadQuests();
}

void QuestManager::Start() {
    // Keeps an unregistered manager from subscribing or giving the main quest.
    if (Instance != this) return;
    OnResourceGathered.Add(this, &QuestManager::HandleResourceGathered);
    // When the save already holds the main quest, GiveQuest refuses it with a warning and its
    // counts stay as loaded.
    if (MainQuest) GiveQuest(MainQuest);
    QuestProgressPtr tracked;
    // The saved isActiveQuest flag is what restores tracking after a restart. The first flagged
    // record wins, and SetActiveQuest runs even when none is found, so listeners are told that
    // nothing is tracked.
    for (const QuestProgressPtr& quest : allQuests)
        if (quest->isActiveQuest) {
            tracked = quest;
            break;
        }
    SetActiveQuest(tracked);
}

void QuestManager::OnDestroy() {
    if (!OnResourceGathered.empty()) OnResourceGathered.Remove(this, &QuestManager::HandleResourceGathered);
    // Only the registered manager clears the pointer; a duplicate being destroyed leaves it alone.
    if (Instance == this) Instance = nullptr;
}

void QuestManager::ReportResource(const std::string& resourceId, int count) {
    // Reports are not queued: one that comes before Start has subscribed HandleResourceGathered is
    // not counted later.
    if (!Instance || Instance->OnResourceGathered.empty()) return;
    Instance->OnResourceGathered.Invoke(resourceId, count);
}

QuestManager::QuestState QuestManager::GetQuestState(const QuestData* data) {
    if (!data) return QuestState::NotStarted;
    const QuestManager* manager = Instance;
    if (!manager) {
        Debug::LogError("Нет QuestManager: состояние квеста " + data->questId + " неизвестно");
        return QuestState::NotStarted;
    }
    // Claimed records are looked up first. A taken quest is ReadyToClaim only when all its
    // objectives are done: with two objectives and one done it is still InProgress.
    for (const QuestProgressPtr& quest : manager->completedQuests)
        if (quest->questId == data->questId) return QuestState::AlreadyClaimed;
    if (const QuestProgressPtr quest = manager->FindActiveQuest(data->questId))
        return quest->IsCompleted() ? QuestState::ReadyToClaim : QuestState::InProgress;
    return QuestState::NotStarted;
}

bool QuestManager::IsMainQuestId(const std::string& questId) const {
    // Compares with the assigned definition's id; the record's own isMainQuest flag is not
    // consulted.
    return MainQuest && MainQuest->questId == questId;
}

void QuestManager::GiveQuest(const std::shared_ptr<QuestData>& questData) {
    if (!questData) {
        Debug::LogWarning("Квест не задан");
        return;
    }
    const std::string& id = questData->questId;
    const auto same = [&id](const QuestProgressPtr& quest) { return quest->questId == id; };
    // Both lists are searched, so a claimed quest cannot be taken a second time and
    // FindActiveQuest can rely on the first match for ids given here.
    if (std::any_of(allQuests.begin(), allQuests.end(), same) ||
        std::any_of(completedQuests.begin(), completedQuests.end(), same)) {
        Debug::LogWarning("Квест " + id + " уже существует");
        return;
    }
    QuestProgressPtr quest = QuestProgress::From(*questData);
    allQuests.push_back(quest);
    // A newly given quest takes over tracking, except the main one. This comes before SaveQuests
    // so that the new flag is part of the save.
    if (!IsMainQuestId(id)) SetActiveQuest(quest);
    Debug::Log("Выдан квест: " + questData->title);
    SaveQuests();
}

void QuestManager::SetActiveQuest(const QuestProgressPtr& quest) {
    // The old flag is cleared before the new one is set, so passing the quest that is already
    // tracked leaves it flagged.
    if (activeQuests) activeQuests->isActiveQuest = false;
    activeQuests = quest;
    if (activeQuests) activeQuests->isActiveQuest = true;
    NewActiveQuests.Invoke(activeQuests);
}

// Works in order: count, tell progress listeners, announce finished quests, save. All listeners
// run inside this call, so a claim made by one of them is complete before the next quest is looked
// at.
void QuestManager::HandleResourceGathered(const std::string& resourceId, int amount) {
    if (allQuests.empty()) return;
    // Listeners may claim, give or drop quests while they are told, so each pass walks its own copy.
    std::vector<QuestProgressPtr> touched;
    for (const QuestProgressPtr& quest : std::vector<QuestProgressPtr>(allQuests)) {
        if (quest->claimed) continue;
        bool counted = false;
        for (ObjectiveProgressData& objective : quest->subQuests) {
            // The amount is not shared out: a report of 2 that matches objectives in two quests
            // calls Count(2) on both.
            if (objective.targetId != resourceId) continue;
            objective.Count(amount);
            counted = true;
            Debug::Log(Format("Прогресс {0} → {1}: {2}/{3}", quest->title, objective.targetId, objective.currentAmount,
                              objective.requiredAmount));
            if (objective.IsDone() && IsMainQuestId(quest->questId) && _getSoundMainQuest && SoundManager::Instance)
                SoundManager::Instance->PlayOneShot(_getSoundMainQuest);
        }
        if (counted) touched.push_back(quest);
    }
    // Told once every quest has counted, so a listener reads the new counts of all of them.
    for (const QuestProgressPtr& quest : touched) quest->ProgressChanged();
    // Walks the whole list again, not just the touched quests, so a finished but unclaimed quest
    // is announced on every report, whatever id it carries. IsCompleted is asked at each quest's
    // turn, which drops one that an earlier listener has just claimed.
    for (const QuestProgressPtr& quest : std::vector<QuestProgressPtr>(allQuests)) {
        if (!quest->IsCompleted()) continue;
        Debug::Log("Квест готов к получению награды: " + quest->title);
        quest->Completed();
    }
    // Saved last to include what listeners changed; a report that matched no objective causes no
    // write here.
    if (!touched.empty()) SaveQuests();
}

std::shared_ptr<QuestData> QuestManager::LoadDefinition(const std::string& questId) {
    // The quest id doubles as the resource name under the folder, so renaming either breaks the
    // link to saved records.
    std::shared_ptr<QuestData> data = engine::Resources::Load<QuestData>(QuestData::kFolder + questId);
    if (!data) Debug::LogError(std::string("Не найден QuestData: ") + QuestData::kFolder + questId);
    return data;
}

bool QuestManager::PayReward(const Reward& reward) {
    PlayerCastle* castle = PlayerCastle::Instance;
    // Checked before anything is paid, so a refusal never leaves the experience paid without the
    // currency. A reward with empty currency needs no castle.
    if (!reward.currency.IsEmpty() && !castle) {
        Debug::LogError("Нет замка игрока: награда не выплачена");
        return false;
    }
    Debug::Log(Format("[+] {0} опыта", reward.experiencePoints));
    if (ProgressManager* progress = ProgressManager::Instance) progress->AddAmount(reward.experiencePoints);
    Debug::Log(Format("[+] Валюта: {0}", reward.currency.ToString()));
    if (castle) castle->AddResource(reward.currency);
    return true;
}

void QuestManager::CompleteQuest(const std::string& questId) {
    // Holds its own shared pointer, which keeps the record alive once it is erased from the list.
    const QuestProgressPtr quest = FindActiveQuest(questId);
    if (!quest || !quest->IsCompleted()) {
        Debug::LogWarning(kNotReady);
        return;
    }
    const std::shared_ptr<QuestData> data = LoadDefinition(questId);
    // The steps that can refuse come before the lists change, so after a failure the quest is
    // still taken and can be claimed later.
    if (!data || !PayReward(data->reward)) return;

    allQuests.erase(std::find(allQuests.begin(), allQuests.end(), quest));
    completedQuests.push_back(quest);
    // Set before listeners are told, so IsCompleted already answers false for them.
    quest->claimed = true;
    quest->QuestClaimed();
    Debug::Log("Награда получена и квест перемещён в выполненные: " + quest->title);
    SaveQuests();
    OnQuestClaimed.Invoke(quest);

    // Asked only now: a listener of the claim may already have tracked the quest it gave next.
    if (activeQuests != quest) return;
    QuestProgressPtr next;
    // Picks the earliest taken quest other than the main one: with main, A and B taken and A just
    // claimed, B is tracked. With only the main quest left, tracking becomes empty.
    for (const QuestProgressPtr& candidate : allQuests)
        if (!IsMainQuestId(candidate->questId)) {
            next = candidate;
            break;
        }
    SetActiveQuest(next);
}

void QuestManager::CompleteSubQuest(const std::string& questId, const std::string& subQuestId) {
    const QuestProgressPtr quest = FindActiveQuest(questId);
    if (!quest) {
        Debug::LogWarning("Квест не найден");
        return;
    }
    // An unknown objective id also ends here, because StatusSubQuest answers false for it.
    if (!quest->StatusSubQuest(subQuestId)) {
        Debug::LogWarning(kNotReady);
        return;
    }
    if (quest->CollectedSubQuest(subQuestId)) {
        Debug::LogWarning("Награда уже получена");
        return;
    }
    const std::shared_ptr<QuestData> data = LoadDefinition(questId);
    if (!data) return;
    const ObjectiveData* definition = data->FindObjective(subQuestId);
    if (!definition || !PayReward(definition->rewards)) return;
    // The pointer cannot be null, as StatusSubQuest found this id above. The mark is set only
    // after payment, so a refused reward can be asked for again.
    quest->FindObjective(subQuestId)->collected = true;
    SaveQuests();
    OnSubQuestClaimed.Invoke(quest);
}

QuestProgressPtr QuestManager::GetMainQuest() const {
    // Searches taken quests only, so the result is null again once the main quest is claimed.
    return MainQuest ? FindActiveQuest(MainQuest->questId) : nullptr;
}

bool QuestManager::HasActiveQuest(const std::string& questId) const { return FindActiveQuest(questId) != nullptr; }

QuestProgressPtr QuestManager::FindActiveQuest(const std::string& questId) const {
    for (const QuestProgressPtr& quest : allQuests)
        if (quest->questId == questId) return quest;
    return nullptr;
}

void QuestManager::SaveQuests() {
    // Copies the pointers, not the records, so the JSON is written from the live state.
    QuestSaveContainer container{allQuests, completedQuests};
    engine::PlayerPrefs::SetString(SAVE_KEY, engine::JsonUtility::ToJson(container, true));
    engine::PlayerPrefs::Save();
}

void QuestManager::LoadQuests() {
    const std::string text = engine::PlayerPrefs::GetString(SAVE_KEY, "");
    if (text.empty()) return;
    std::optional<QuestSaveContainer> container = engine::JsonUtility::FromJson<QuestSaveContainer>(text, SAVE_KEY);
    if (!container) return;
    // The lists are replaced only after the whole text has been read.
    allQuests = std::move(container->activeQuests);
    completedQuests = std::move(container->completedQuests);
    for (const QuestProgressPtr& quest : allQuests) RestoreIcons(*quest);
    for (const QuestProgressPtr& quest : completedQuests) RestoreIcons(*quest);
    Debug::Log(Format("Загружено: {0} активных + {1} выполненных квестов", allQuests.size(), completedQuests.size()));
}

void QuestManager::RestoreIcons(QuestProgress& quest) {
    const std::shared_ptr<QuestData> data = engine::Resources::Load<QuestData>(QuestData::kFolder + quest.questId);
    if (!data) return;
    // Objectives are matched by id, not position, so reordering a definition does not mix up the
    // icons.
    for (ObjectiveProgressData& objective : quest.subQuests)
        if (const ObjectiveData* definition = data->FindObjective(objective.subQuestId))
            objective.iconQuest = definition->iconQuest;
}

}  // namespace game
