#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

class UpgradeData_Module;

// The steps the debug tools push into upgrade records, held where the stats still make sense.
namespace debugsteps {

// No cooldown is stepped below this: a cooldown of zero or less would fire every frame.
inline constexpr float kShortestCooldown = 0.1f;
// Largest amount one typed entry may add.
inline constexpr int32_t kLargestAmount = 1000000;

// Adds to both cooldowns, each lowering held so the result stays at kShortestCooldown or above
// (a cooldown already below it is not lowered further); raising is never held.
void StepCooldown(UpgradeData_Module& record, float autoDelta, float abilityDelta);
// Adds to the automatic damage and charges, neither lowered below zero.
void StepAutomatic(UpgradeData_Module& record, float damage, int charges);
// Adds to the ability damage and charges, neither lowered below zero.
void StepAbility(UpgradeData_Module& record, float damage, int charges);
// Sets the two legendary flags to exactly these states.
void SetLegendary(UpgradeData_Module& record, bool type_0, bool type_1);

// A typed amount: the whole text (spaces around it allowed) a whole number from 1 to kLargestAmount;
// anything else (signs, fractions, letters, zero, empty, too large) is no amount.
std::optional<int32_t> ParseAmount(std::string_view text);

}  // namespace debugsteps

}  // namespace game
