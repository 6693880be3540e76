#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/core/CurrencyCost.h"

namespace game {

// What a claim pays: currency into the carried tank and experience toward the next level.
struct Reward {
    CurrencyCost currency;
    int32_t experiencePoints = 0;
};

// Reads "currency" and "experiencePoints"; a missing member keeps its value, a wrong one throws.
void from_json(const nlohmann::json& json, Reward& reward);

}  // namespace game
