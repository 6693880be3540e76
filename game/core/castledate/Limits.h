#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

// The designer-set range and base price of one upgradable stat.
struct Limits {
    // Starting value of the stat; a fresh upgrade record starts here.
    float min = 0.0f;
    // The value upgrades move toward: the highest for ordinary stats, the lowest for cooldowns.
    float max = 0.0f;
    // Gold price of the first upgrade step.
    int32_t basePrice = 0;

    friend bool operator==(const Limits& a, const Limits& b) = default;
};

// Writes {"min", "max", "basePrice"} in that order.
void to_json(nlohmann::json& json, const Limits& limits);
// Writes {"min", "max", "basePrice"} in that order.
void to_json(nlohmann::ordered_json& json, const Limits& limits);
// Reads the three members; a missing one keeps its value, a member of the wrong kind throws.
void from_json(const nlohmann::json& json, Limits& limits);
// As above, for member-order-keeping JSON.
void from_json(const nlohmann::ordered_json& json, Limits& limits);

}  // namespace game
