#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Event.h"

namespace game {

// A gold counter with progress thresholds: gold gathered towards the next threshold, reset each
// time one is reached. Nothing in the game makes one yet.
class GoldSystem {
public:
    // After every change: (current gold, gained, progress, next threshold).
    engine::Event<int, int, float, int> OnGoldChanged;
    // After every addition: the gain.
    engine::Event<int> OnGoldAdded;
    // Declared for spending; never raised.
    engine::Event<int> OnGoldSpent;
    // Once for each threshold reached.
    engine::Event<> OnGoldThresholdReached;

    // Gold gathered towards the next threshold.
    int32_t currentGold = 0;
    // Factor applied to every addition.
    float goldMultiplier = 1.0f;
    // The thresholds; the first entry is skipped.
    std::array<int32_t, 21> goldThresholds{0,   30,  45,  60,  70,  80,  90,  100, 110, 115, 120,
                                           125, 130, 135, 140, 145, 150, 155, 160, 165, 170};
    // Index of the next threshold.
    int32_t nextThresholdIndex = 1;

    // The threshold the counter is heading for; past the table, the last entry plus 170 for each
    // step beyond it; 0 for an empty table.
    int32_t NextThresholdGold() const;
    // Gold over the next threshold; 0 while that threshold is not positive.
    float ProgressToNextThreshold() const;

    // Announces the starting state: OnGoldChanged, then OnGoldAdded with 0.
    void Init();
    // Adds the amount times the multiplier (rounded half to even, held within int range); amounts of
    // 0 or less are ignored.
    void AddGold(int amount);
    // Back to no gold, without events.
    void ResetGold() { currentGold = 0; }
    // Reaches the next threshold when the gold has got there; surplus gold is dropped.
    void CheckThresholds(int previousGold);

private:
    void Announce(int gained);
};

}  // namespace game
