/*
 * Builds the experience record from saved numbers without checking them, and divides in float so
 * that 50 of 200 points gives 0.25, not 0.
 */
#include "game/core/progression/ProgressData.h"

namespace game {

ProgressData::ProgressData(int32_t savedLevel, int32_t savedCurrentAmount, int32_t savedNextRequirement)
    : level(savedLevel), currentAmount(savedCurrentAmount), nextLevelRequirement(savedNextRequirement) {}

float ProgressData::GetProgressPercentage() const {
    if (nextLevelRequirement <= 0) return 0.0f;
    return static_cast<float>(currentAmount) / static_cast<float>(nextLevelRequirement);
}

}  // namespace game
