#pragma once
#include <cstdint>

namespace game {

// The player's experience state: the level and the points gathered toward the next one.
struct ProgressData {
    // Current level, from 1.
    int32_t level = 1;
    // Points toward the next level (not a total).
    int32_t currentAmount = 0;
    // Points needed to leave the current level.
    int32_t nextLevelRequirement = 100;

    // Level 1, no points, 100 to the next level.
    ProgressData() = default;
    // The record as it was saved.
    ProgressData(int32_t savedLevel, int32_t savedCurrentAmount, int32_t savedNextRequirement);

    // Points over requirement, not clamped; 0 when the requirement is 0 or less.
    float GetProgressPercentage() const;

    friend bool operator==(const ProgressData& a, const ProgressData& b) = default;
};

}  // namespace game
