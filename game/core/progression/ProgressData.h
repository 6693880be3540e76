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
};

}  // namespace game
