/*
 * Counts gold towards a moving threshold: AddGold scales and adds the amount, lets CheckThresholds
 * reset the counter and move the index, and then announces the result. Because the announcement
 * comes last, OnGoldThresholdReached is heard before OnGoldChanged, which already carries the
 * reset gold and the new threshold.
 */
#include "game/castle/core/GoldSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
constexpr int32_t kPastTheEndStep = 170;

int32_t SaturatedInt(double value) {
    // NaN is tested first because clamp would pass it through, and converting it to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}
}  // namespace

int32_t GoldSystem::NextThresholdGold() const {
    if (goldThresholds.empty()) return 0;
    const int64_t length = static_cast<int64_t>(goldThresholds.size());
    const int64_t index = std::max<int64_t>(nextThresholdIndex, 0);
    if (index < length) return goldThresholds[static_cast<size_t>(index)];
    // The sum is 64-bit so that a large index cannot overflow it. With 21 entries ending in 170,
    // index 21 gives 170 + 170 * 1 = 340.
    const int64_t beyond = static_cast<int64_t>(goldThresholds.back()) + kPastTheEndStep * (index - length + 1);
    return SaturatedInt(static_cast<double>(beyond));
}

float GoldSystem::ProgressToNextThreshold() const {
    const int32_t next = NextThresholdGold();
    return next > 0 ? static_cast<float>(currentGold) / static_cast<float>(next) : 0.0f;
}

void GoldSystem::Announce(int gained) {
    OnGoldChanged.Invoke(currentGold, gained, ProgressToNextThreshold(), NextThresholdGold());
    OnGoldAdded.Invoke(gained);
}

void GoldSystem::Init() { Announce(0); }

void GoldSystem::AddGold(int amount) {
    if (amount <= 0) return;
    // With a multiplier of 1.5, an amount of 3 gives 4.5, which rounds to 4.
    const int32_t gained = SaturatedInt(std::nearbyint(static_cast<double>(goldMultiplier) * amount));
    const int previous = currentGold;
    currentGold = SaturatedInt(static_cast<double>(currentGold) + gained);
    CheckThresholds(previous);
    Announce(gained);
}

void GoldSystem::CheckThresholds(int) {
    if (currentGold < NextThresholdGold() || goldThresholds.empty()) return;
    const int32_t length = static_cast<int32_t>(goldThresholds.size());
    // A table of no positive threshold would step on for ever; one round of it is enough.
    for (int32_t round = 0; round <= length; ++round) {
        OnGoldThresholdReached.Invoke();
        // Listeners above still see the gold that reached the threshold; 50 gold against a
        // threshold of 30 then becomes 0, not 20.
        currentGold = 0;
        ++nextThresholdIndex;
        // In the default table index 21 steps back by max(170 / 170, 1) = 1 to 20, so the last
        // threshold repeats from then on.
        if (nextThresholdIndex >= length) {
            // Stepping back by less than one (a last threshold below 170) would leave the index past
            // the table.
            nextThresholdIndex -= std::max(goldThresholds.back() / kPastTheEndStep, 1);
            nextThresholdIndex = std::clamp(nextThresholdIndex, 0, length - 1);
        }
        if (NextThresholdGold() > 0) return;
    }
}

}  // namespace game
