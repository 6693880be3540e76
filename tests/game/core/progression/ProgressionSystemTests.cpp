/*
 * Checks the three upgrade curves, which take a stat's current value and its limits and return the
 * next value with the price of getting there. Single steps are compared with worked numbers first,
 * at the start, in the middle, at the end and for broken input; a walk then feeds each result back
 * in until the curve reports that nothing is left to buy. A limit runs from its start to its end,
 * so for cooldowns min is the larger number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/castledate/Limits.h"
#include "game/core/progression/ProgressionSystem.h"

namespace game {
namespace {

// The price that marks a stat with no step left. A price too large for an int is cut to the same
// number.
constexpr int32_t kMaxed = 2147483647;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

using Curve = UpgradeResult (*)(float, Limits);

struct Case {
    const char* name;
    Curve curve;
    float current;
    Limits limits;
    float nextValue;
    int32_t gold;
};

// Compares within float rounding, which never accepts NaN, so cases that expect NaN need their own
// check. The price must be gold alone, with the other two parts 0.
void ExpectStep(const Case& c) {
    SCOPED_TRACE(c.name);
    const UpgradeResult result = c.curve(c.current, c.limits);
    EXPECT_FLOAT_EQ(result.nextValue, c.nextValue);
    EXPECT_EQ(result.nextPrice, CurrencyCost(c.gold, 0, 0));
}

constexpr Curve Grow = &ProgressionSystem::GetNextUpgrade;
constexpr Curve Fall = &ProgressionSystem::GetNextCooldownUpgrade;
constexpr Curve Count = &ProgressionSystem::GetNextUpgradeIntegerNumber;

// Growing covers 1.2% of the distance left, rounded to hundredths: from 10 to 100 that is 90 x
// 0.012 = 1.08. The gold in these rows fits base x (1 + 45 x t^2), where t is the share of the
// range already covered at the current value, so halfway costs 12.25 times the base. A count adds
// 1 when its step stays within the same whole number: 2.5 becomes 2.53, then 3.53.
TEST(ProgressionSystem, StepsCoverAShareOfTheDistanceLeftAndPricesRiseWithTheDistanceCovered) {
    const Limits damage{10.0f, 100.0f, 50};
    const Limits cooldown{5.0f, 1.0f, 20};
    const Limits charges{1.0f, 5.0f, 100};
    const Case cases[] = {
        {"growing from the start", Grow, 10.0f, damage, 11.08f, 50},
        {"growing halfway: 612.5 rounds to even", Grow, 55.0f, damage, 55.54f, 612},
        {"growing halfway: 367.5 rounds to even", Grow, 55.0f, {10.0f, 100.0f, 30}, 55.54f, 368},
        {"growing, the price share stops at 0.999", Grow, 99.85f, {-100.0f, 100.0f, 100}, 99.86f, 4591},
        {"below the start the curve rises again", Grow, 5.0f, damage, 6.14f, 57},
        {"far below the start", Grow, 0.0f, damage, 1.2f, 78},
        {"cooldown from the start", Fall, 5.0f, cooldown, 4.87f, 20},
        {"cooldown halfway", Fall, 3.0f, cooldown, 2.94f, 245},
        {"count whose step keeps the whole part adds one", Count, 1.0f, charges, 2.05f, 100},
        {"count may pass its top by less than one", Count, 4.9f, charges, 5.9f, 4378},
        {"count whose step crosses a whole number keeps it", Count, 2.99f, {1.0f, 100.0f, 10}, 4.15f, 10},
        {"count in the middle", Count, 2.5f, charges, 3.53f, 733},
    };
    for (const Case& c : cases) ExpectStep(c);
}

// The value comes back unchanged, even from beyond the end. In the one-value ranges the current
// value lies on the side where a step would still be open, so it is the empty range that stops
// them; it leaves no distance to take a share of.
TEST(ProgressionSystem, AStatAtItsEndCostsMoreThanAnyWalletHolds) {
    const Limits damage{10.0f, 100.0f, 50};
    const Limits cooldown{5.0f, 1.0f, 20};
    const Case cases[] = {
        {"growing at 0.999 of the top", Grow, 99.9f, damage, 99.9f, kMaxed},
        {"growing at the top", Grow, 100.0f, damage, 100.0f, kMaxed},
        {"growing past the top", Grow, 150.0f, damage, 150.0f, kMaxed},
        {"count past the top", Count, 5.9f, {1.0f, 5.0f, 100}, 5.9f, kMaxed},
        {"cooldown at 1.001 of the bottom", Fall, 1.001f, cooldown, 1.001f, kMaxed},
        {"cooldown at the bottom", Fall, 1.0f, cooldown, 1.0f, kMaxed},
        {"cooldown below the bottom", Fall, 0.5f, cooldown, 0.5f, kMaxed},
        {"a range of one value", Grow, 3.0f, {7.0f, 7.0f, 10}, 3.0f, kMaxed},
        {"a cooldown range of one value", Fall, 9.0f, {7.0f, 7.0f, 10}, 9.0f, kMaxed},
        {"a count range of one value", Count, -9.0f, {-5.0f, -5.0f, 10}, -9.0f, kMaxed},
    };
    for (const Case& c : cases) ExpectStep(c);
}

// With NaN or infinity in the input the current value is returned at the maximum price. A bad
// price alone does not stop the step: the last two rows still move, with the gold held between 0
// and the int maximum.
TEST(ProgressionSystem, BrokenNumbersGiveNoStepAndPricesStayInRange) {
    const Case cases[] = {
        {"a NaN value", Grow, kNaN, {10.0f, 100.0f, 50}, kNaN, kMaxed},
        {"a NaN cooldown", Fall, kNaN, {5.0f, 1.0f, 20}, kNaN, kMaxed},
        {"a NaN limit", Count, 2.0f, {1.0f, kNaN, 20}, 2.0f, kMaxed},
        {"an infinite limit", Grow, 2.0f, {1.0f, std::numeric_limits<float>::infinity(), 20}, 2.0f, kMaxed},
        {"a negative base price is free, never a payout", Grow, 55.0f, {10.0f, 100.0f, -50}, 55.54f, 0},
        {"a price beyond the int range stays unbuyable", Grow, 99.0f, {10.0f, 100.0f, 100000000}, 99.01f, kMaxed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UpgradeResult result = c.curve(c.current, c.limits);
        if (std::isnan(c.nextValue))
            EXPECT_TRUE(std::isnan(result.nextValue));
        else
            EXPECT_FLOAT_EQ(result.nextValue, c.nextValue);
        EXPECT_EQ(result.nextPrice, CurrencyCost(c.gold, 0, 0));
    }
}

// Buying every step from the start must end at the top: each paid step moves the stat, none passes
// the end (counts excepted, by less than one), and no price falls.
TEST(ProgressionSystem, BuyingEveryStepReachesTheEndAndEveryStepMovesTheStat) {
    struct Walk {
        const char* name;
        Curve curve;
        Limits limits;
    };
    const Walk walks[] = {
        {"damage", Grow, {10.0f, 60.0f, 100}},        {"small range", Grow, {0.5f, 2.0f, 10}},
        {"lives", Grow, {100.0f, 500.0f, 10}},        {"cooldown", Fall, {3.0f, 1.0f, 120}},
        {"short cooldown", Fall, {12.0f, 0.5f, 180}}, {"charges", Count, {1.0f, 5.0f, 150}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const bool falls = walk.curve == Fall;
        // Cooldowns start at min too, which is their highest value.
        float value = walk.limits.min;
        int32_t lastPrice = 0;
        int steps = 0;
        // The cap turns a curve that never reports its end into a failure instead of an endless
        // loop.
        for (; steps < 5000; ++steps) {
            const UpgradeResult next = walk.curve(value, walk.limits);
            // This works as an end mark only while real prices stay far below it; the dearest base
            // here, 180, reaches at most about 46 times that.
            if (next.nextPrice.gold == kMaxed) break;
            ASSERT_TRUE(falls ? next.nextValue < value : next.nextValue > value)
                << "step " << steps << " from " << value;
            // Equal prices are allowed, since small steps can round to the same gold.
            ASSERT_GE(next.nextPrice.gold, lastPrice);
            lastPrice = next.nextPrice.gold;
            value = next.nextValue;
        }
        EXPECT_LT(steps, 5000) << "never maxed";
        if (falls)
            EXPECT_GE(value, walk.limits.max);
        else if (walk.curve == Count)
            EXPECT_LT(value, walk.limits.max + 1.0f);
        else
            EXPECT_LE(value, walk.limits.max);
    }
}

// From 59.6 the share is 0.4 x 0.012 = 0.0048, which rounds back to 59.6, so the step is raised to
// 0.01. The end still limits it: 1.005 - 0.01 would pass the bottom, so the result is 1.0.
TEST(ProgressionSystem, NearTheEndAStepStillMovesOneHundredth) {
    const Case cases[] = {
        {"growing where the share rounds away", Grow, 59.6f, {10.0f, 60.0f, 100}, 59.61f, 4528},
        {"growing to the top", Grow, 4.99f, {1.0f, 5.0f, 100}, 5.0f, 4578},
        {"cooldown where the share rounds away", Fall, 1.1f, {5.0f, 1.0f, 20}, 1.09f, 876},
        {"cooldown to the bottom", Fall, 1.005f, {5.0f, 1.0f, 20}, 1.0f, 918},
        // Steps land on hundredths; a bottom between two of them still stops the step.
        {"cooldown to a bottom with three decimals", Fall, 1.01f, {5.0f, 1.004f, 20}, 1.004f, 917},
    };
    for (const Case& c : cases) ExpectStep(c);
}

}  // namespace
}  // namespace game
