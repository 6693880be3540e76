#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/quest/QuestProgress.h"

namespace game {

// The saved form of every quest: the taken, unclaimed ones and the claimed ones.
struct QuestSaveContainer {
    std::vector<QuestProgressPtr> activeQuests;
    std::vector<QuestProgressPtr> completedQuests;
};

// Writes {"activeQuests": [...], "completedQuests": [...]} in that order.
void to_json(nlohmann::ordered_json& json, const QuestSaveContainer& container);
// Reads both lists; an absent list stays empty, a wrong member throws.
void from_json(const nlohmann::ordered_json& json, QuestSaveContainer& container);

}  // namespace game
