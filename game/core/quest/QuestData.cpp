/*
 * Turns quest definitions from JSON into QuestData and answers lookups on them. Reading nests: a
 * quest reads its objectives and its reward, and each objective reads a reward of its own. Each
 * level rejects anything but a JSON object before reading members.
 */
#include "game/core/quest/QuestData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/services/JsonUtility.h"
#include "engine/services/Resources.h"

namespace game {

namespace {

using engine::JsonUtility;

// Registers the type while statics are initialised; the comma expression runs the call for its
// effect and yields true only to give the constant a value.
[[maybe_unused]] const bool kLoaderRegistered = (engine::Resources::RegisterType<QuestData>("QuestData"), true);

}  // namespace

void from_json(const nlohmann::json& json, Reward& reward) {
    if (!json.is_object()) throw std::invalid_argument("a reward is not a JSON object");
    JsonUtility::Read(json, "currency", reward.currency);
    JsonUtility::Read(json, "experiencePoints", reward.experiencePoints);
}

// The amount is not capped, so 12 of 10 reads "12/10".
std::string ObjectiveData::GetProgressText(int current) const {
    return std::to_string(current) + "/" + std::to_string(requiredAmount);
}

void from_json(const nlohmann::json& json, ObjectiveData& objective) {
    if (!json.is_object()) throw std::invalid_argument("an objective is not a JSON object");
    JsonUtility::Read(json, "subQuestId", objective.subQuestId);
    JsonUtility::Read(json, "targetId", objective.targetId);
    JsonUtility::Read(json, "requiredAmount", objective.requiredAmount);
    JsonUtility::Read(json, "iconQuest", objective.iconQuest);
    JsonUtility::Read(json, "description", objective.description);
    // The key is plural here, while the quest's own is "reward".
    JsonUtility::Read(json, "rewards", objective.rewards);
}

// With duplicate ids the first objective wins. The pointer leads into subQuests, so it holds only
// while that vector is unchanged and the quest lives.
const ObjectiveData* QuestData::FindObjective(const std::string& subQuestId) const {
    for (const ObjectiveData& objective : subQuests)
        if (objective.subQuestId == subQuestId) return &objective;
    return nullptr;
}

void from_json(const nlohmann::json& json, QuestData& quest) {
    if (!json.is_object()) throw std::invalid_argument("QuestData is not a JSON object");
    JsonUtility::Read(json, "questId", quest.questId);
    JsonUtility::Read(json, "title", quest.title);
    JsonUtility::Read(json, "isMainQuest", quest.isMainQuest);
    JsonUtility::Read(json, "description", quest.description);
    JsonUtility::Read(json, "subQuests", quest.subQuests);
    JsonUtility::Read(json, "reward", quest.reward);
    JsonUtility::Read(json, "durationHours", quest.durationHours);
}

}  // namespace game
