#pragma once
#include "game/core/CurrencyCost.h"

namespace game {

// One step of an upgrade: the value it leads to and what it costs.
struct UpgradeResult {
    // The stat's value after the step.
    float nextValue = 0.0f;
    // The step's price; gold only.
    CurrencyCost nextPrice;
};

}  // namespace game
