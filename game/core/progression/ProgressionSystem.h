#pragma once
#include "game/core/castledate/Limits.h"
#include "game/core/progression/UpgradeResult.h"

namespace game {

// The price-and-step curve of upgrades: each step covers a fixed share of the distance left, and the
// price rises with the square of the distance already covered. No state.
class ProgressionSystem {
public:
    // Share of the remaining distance a growing stat covers per step.
    static constexpr float STEP_FACTOR = 0.012f;
    // Share of the remaining distance a cooldown covers per step.
    static constexpr float STEP_FACTOR_Cooldown = 0.032f;
    // How much steeper the price gets toward the end of the range.
    static constexpr float PRICE_CURVE = 45.0f;
    // The price of a stat that cannot go further: more gold than any wallet holds.
    static constexpr int32_t MAXED_PRICE = 2147483647;

    ProgressionSystem() = delete;

    // Next step of a stat that grows from min toward max (damage, charges, lives, speed, tank).
    static UpgradeResult GetNextUpgrade(float currentValue, Limits limits);
    // Next step of a cooldown, which falls from min toward max.
    static UpgradeResult GetNextCooldownUpgrade(float currentValue, Limits limits);
    // Next step of a count, which grows by at least one whole unit per step.
    static UpgradeResult GetNextUpgradeIntegerNumber(float currentValue, Limits limits);
};

}  // namespace game
