/*
 * Builds a quest record from its definition, answers questions about its objectives, raises its
 * events and converts it to and from JSON. Title, description and objectives are copied at
 * creation, so the record can be shown and saved without its definition. The event methods hand
 * listeners a shared pointer to the record itself, which requires that a shared pointer already
 * owns it.
 */
#include "game/core/quest/QuestProgress.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/services/JsonUtility.h"
#include "game/core/quest/QuestData.h"

namespace game {

QuestProgressPtr QuestProgress::From(const QuestData& data) {
    // Must be created through a shared pointer: shared_from_this throws std::bad_weak_ptr on a
    // record that none owns.
    auto quest = std::make_shared<QuestProgress>();
    quest->questId = data.questId;
    quest->title = data.title;
    quest->description = data.description;
    quest->isMainQuest = data.isMainQuest;
    quest->subQuests.reserve(data.subQuests.size());
    for (const ObjectiveData& objective : data.subQuests)
        quest->subQuests.push_back(ObjectiveProgressData::From(objective));
    return quest;
}

bool QuestProgress::IsCompleted() const {
    // A claimed quest answers false even with every objective done, which stops a second claim.
    // Whether the objectives' own rewards were collected plays no part.
    if (claimed) return false;
    for (const ObjectiveProgressData& objective : subQuests)
        if (!objective.IsDone()) return false;
    return true;
}

ObjectiveProgressData* QuestProgress::FindObjective(const std::string& subQuestId) {
    // The result points into the subQuests vector, so adding or removing objectives can invalidate
    // it.
    for (ObjectiveProgressData& objective : subQuests)
        if (objective.subQuestId == subQuestId) return &objective;
    return nullptr;
}

const ObjectiveProgressData* QuestProgress::FindObjective(const std::string& subQuestId) const {
    for (const ObjectiveProgressData& objective : subQuests)
        if (objective.subQuestId == subQuestId) return &objective;
    return nullptr;
}

const ObjectiveProgressData* QuestProgress::FirstObjective() const {
    return subQuests.empty() ? nullptr : &subQuests.front();
}

bool QuestProgress::StatusSubQuest(const std::string& subQuestId) const {
    // False can mean unfinished or unknown; only the unknown id logs a warning.
    if (const auto* objective = FindObjective(subQuestId)) return objective->IsDone();
    engine::Debug::LogWarning("Вложенный Квест не найден " + subQuestId);
    return false;
}

bool QuestProgress::CollectedSubQuest(const std::string& subQuestId) const {
    if (const auto* objective = FindObjective(subQuestId)) return objective->collected;
    engine::Debug::LogWarning("Вложенный Квест не найден " + subQuestId);
    return false;
}

void QuestProgress::Completed() { OnCompleted.Invoke(shared_from_this()); }

void QuestProgress::QuestClaimed() { OnThisQuestClaimed.Invoke(shared_from_this()); }

void QuestProgress::ProgressChanged() { OnProgressChanged.Invoke(shared_from_this()); }

void to_json(nlohmann::ordered_json& json, const QuestProgress& quest) {
    // ordered_json keeps insertion order, so these assignments fix the order of members in the
    // saved text. A name changed here must change in from_json too.
    json = nlohmann::ordered_json::object();
    json["questId"] = quest.questId;
    json["title"] = quest.title;
    json["description"] = quest.description;
    json["subQuests"] = quest.subQuests;
    json["claimed"] = quest.claimed;
    json["isMainQuest"] = quest.isMainQuest;
    json["isActiveQuest"] = quest.isActiveQuest;
}

void from_json(const nlohmann::ordered_json& json, QuestProgress& quest) {
    using engine::JsonUtility;
    if (!json.is_object()) throw std::invalid_argument("a quest is not a JSON object");
    // Fields absent from the text keep the defaults of the record passed in, so a save without
    // "claimed" loads as unclaimed.
    JsonUtility::Read(json, "questId", quest.questId);
    JsonUtility::Read(json, "title", quest.title);
    JsonUtility::Read(json, "description", quest.description);
    JsonUtility::Read(json, "subQuests", quest.subQuests);
    JsonUtility::Read(json, "claimed", quest.claimed);
    JsonUtility::Read(json, "isMainQuest", quest.isMainQuest);
    JsonUtility::Read(json, "isActiveQuest", quest.isActiveQuest);
}

}  // namespace game
