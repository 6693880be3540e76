#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/quest/ObjectiveData.h"
#include "game/core/quest/Reward.h"

namespace game {

// A quest as the designers ship it, loadable from "Quests/" + its id: its objectives and what
// claiming the whole quest pays.
class QuestData {
public:
    // Resource folder of the quest definitions.
    static constexpr const char* kFolder = "Quests/";

    std::string questId = "collect_wood_10";
    std::string title = "Заготовка древесины";
    bool isMainQuest = false;
    std::string description = "Соберите немного дерева для постройки.";
    std::vector<ObjectiveData> subQuests;
    Reward reward;
    // Kept for the designers; the quest logic does not read it.
    float durationHours = 0.0f;

    // The objective with that id, or null.
    const ObjectiveData* FindObjective(const std::string& subQuestId) const;
};

// Reads the members by name; a missing member keeps its default, a wrong one throws.
void from_json(const nlohmann::json& json, QuestData& quest);

}  // namespace game
