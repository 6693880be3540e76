#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/quest/Reward.h"

namespace game {

// One objective of a quest definition: an amount of one reported id.
struct ObjectiveData {
    std::string subQuestId;
    // The reported id it counts (an entity's quest item, a quest zone's id).
    std::string targetId;
    int32_t requiredAmount = 1;
    // Sprite id of its icon; empty for none.
    std::string iconQuest;
    std::string description = "Соберите ...";
    // Paid by the claim of this objective alone.
    Reward rewards;

    // "current/required".
    std::string GetProgressText(int current) const;
};

// Reads the members by name; a missing member keeps its default, a wrong one throws.
void from_json(const nlohmann::json& json, ObjectiveData& objective);

}  // namespace game
