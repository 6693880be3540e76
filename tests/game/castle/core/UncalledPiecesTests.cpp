/*
 * Drives the gold counter, the register of unlocked captains and chassis, and the component that
 * readies a hand-built castle, all directly through their public members. The gold tests attach a
 * recorder to the counter's events before adding gold, then compare what was announced with the
 * counter's own state. The register and castle tests run in a test world and step frames, because
 * destruction and adoption are checked after a frame has passed. Nothing is shared between tests
 * except the register's static instance, which its test leaves null.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/World.h"
#include "game/castle/captain/NormalCaptainData.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/GoldSystem.h"
#include "game/castle/core/PlayerProgress.h"

namespace {

using castletest::ChassisLine;
using castletest::TestCastle;

// What a counter announced: (current, gained, progress, next) per change and the thresholds.
struct Heard {
    std::vector<std::tuple<int, int, float, int>> changed;
    std::vector<int> added;
    int reached = 0;
    // The listeners capture this recorder's address, so it must stay where it was built and
    // outlive the last announcement. Declaring it after the counter, and attaching it before Init,
    // lets it hear the opening announcement too.
    explicit Heard(game::GoldSystem& gold) {
        gold.OnGoldChanged.Add([this](int c, int g, float p, int n) { changed.emplace_back(c, g, p, n); });
        gold.OnGoldAdded.Add([this](int g) { added.push_back(g); });
        gold.OnGoldThresholdReached.Add([this] { ++reached; });
    }
};

TEST(GoldSystem, ThresholdsAreReachedOnceEachAndTheSurplusIsDropped) {
    game::GoldSystem gold;
    Heard heard(gold);
    gold.Init();
    ASSERT_EQ(heard.changed.size(), 1u);
    EXPECT_EQ(heard.changed[0], std::make_tuple(0, 0, 0.0f, 30));
    EXPECT_EQ(heard.added, std::vector<int>{0});

    // 29 + 1 lands exactly on 30, and equality is enough to reach the threshold. The change is
    // announced after the count has gone back to 0, so it carries the gain of 1 beside the new
    // threshold of 45.
    gold.AddGold(29);
    gold.AddGold(1);
    EXPECT_EQ(heard.reached, 1);
    EXPECT_EQ(gold.currentGold, 0);
    EXPECT_EQ(gold.NextThresholdGold(), 45);
    EXPECT_EQ(heard.changed.back(), std::make_tuple(0, 1, 0.0f, 45));

    // 500 would cover 45 and several later thresholds, yet one addition moves on by a single step
    // and the remaining 455 is not carried over.
    gold.AddGold(500);
    EXPECT_EQ(heard.reached, 2);
    EXPECT_EQ(gold.currentGold, 0);
    EXPECT_EQ(gold.NextThresholdGold(), 60);

    // 15 of 60 gives 0.25, leaving a count above zero for the reset below to clear.
    gold.AddGold(15);
    EXPECT_FLOAT_EQ(gold.ProgressToNextThreshold(), 0.25f);
    // Zero and negative amounts announce nothing, and neither does the reset, although it takes
    // the count from 15 to 0.
    const size_t before = heard.changed.size();
    gold.AddGold(0);
    gold.AddGold(-5);
    EXPECT_EQ(heard.changed.size(), before);
    gold.ResetGold();
    EXPECT_EQ(gold.currentGold, 0);
    EXPECT_EQ(heard.changed.size(), before);
}

TEST(GoldSystem, TheMultiplierRoundsHalvesToEvenAndSaturates) {
    struct Case {
        float multiplier;
        int amount;
        int gained;
    };
    // Ties show the rounding: 3 x 1.5 = 4.5 goes to 4, while 5 x 1.5 = 7.5 goes to 8. A gain that
    // rounds to 0, or comes from a NaN multiplier, is still announced once, unlike an added amount
    // of 0.
    for (const Case& c : {Case{1.5f, 3, 4}, Case{1.5f, 5, 8}, Case{0.5f, 1, 0}, Case{2.0f, 7, 14},
                          Case{1e9f, INT_MAX, INT_MAX}, Case{NAN, 10, 0}}) {
        game::GoldSystem gold;
        gold.goldThresholds.fill(INT_MAX);
        Heard heard(gold);
        gold.goldMultiplier = c.multiplier;
        gold.AddGold(c.amount);
        ASSERT_EQ(heard.added.size(), 1u);
        EXPECT_EQ(heard.added[0], c.gained) << c.multiplier << " x " << c.amount;
    }
    // Two huge additions hold the count at the largest whole number, which reaches the threshold
    // there rather than wrapping round below it.
    game::GoldSystem gold;
    gold.goldThresholds.fill(INT_MAX);
    Heard heard(gold);
    gold.AddGold(INT_MAX - 5);
    EXPECT_EQ(gold.currentGold, INT_MAX - 5);
    gold.AddGold(100);
    EXPECT_EQ(heard.reached, 1);
    EXPECT_EQ(gold.currentGold, 0);
}

// Past the last threshold of the table the next one stays at the last; tables whose last
// threshold is below 170, or that hold no positive threshold, neither loop nor read past their end.
TEST(GoldSystem, TablesOfEveryShapeEndTheirThresholdStepsInsideTheTable) {
    game::GoldSystem standard;
    Heard heard(standard);
    // 500 exceeds even the last threshold of 170, so every addition reaches exactly one.
    for (int i = 0; i < 40; ++i) standard.AddGold(500);
    EXPECT_EQ(heard.reached, 40);
    EXPECT_EQ(standard.NextThresholdGold(), 170);
    EXPECT_EQ(standard.nextThresholdIndex, 20);

    game::GoldSystem low;
    low.goldThresholds.fill(10);
    low.goldThresholds.back() = 100;
    for (int i = 0; i < 30; ++i) low.AddGold(1000);
    EXPECT_GE(low.nextThresholdIndex, 0);
    EXPECT_LT(low.nextThresholdIndex, 21);
    EXPECT_EQ(low.NextThresholdGold(), 100);

    game::GoldSystem zero;
    zero.goldThresholds.fill(0);
    Heard zeroHeard(zero);
    // With all thresholds at 0 the count always meets the next one, so the bound on announcements
    // proves the stepping ends. Progress must come out as 0 here, not as a division by zero.
    zero.AddGold(5);
    EXPECT_LE(zeroHeard.reached, 22);
    EXPECT_LT(zero.nextThresholdIndex, 21);
    EXPECT_FLOAT_EQ(zero.ProgressToNextThreshold(), 0.0f);
    EXPECT_FLOAT_EQ(std::get<2>(zeroHeard.changed.back()), 0.0f);

    // A last threshold far above 170 steps back more than one place, never before the table.
    game::GoldSystem high;
    high.goldThresholds.fill(1);
    high.goldThresholds.back() = 170 * 40;
    for (int i = 0; i < 25; ++i) high.AddGold(INT_MAX);
    EXPECT_GE(high.nextThresholdIndex, 0);
    EXPECT_LT(high.nextThresholdIndex, 21);
}

TEST(GoldSystem, TheNextThresholdBeyondTheTableGrowsBy170AStep) {
    game::GoldSystem gold;
    struct Case {
        int index;
        int next;
    };
    // Index 20 is the table's last place, so 25 lies five steps beyond: 170 + 5 x 170 = 1020. A
    // negative index yields 0 instead of reading before the table.
    for (const Case& c : {Case{1, 30}, Case{20, 170}, Case{21, 340}, Case{25, 1020}, Case{-4, 0}}) {
        gold.nextThresholdIndex = c.index;
        EXPECT_EQ(gold.NextThresholdGold(), c.next) << c.index;
    }
    // 170 a step would overflow an int long before this index, so the result is held at INT_MAX.
    gold.nextThresholdIndex = INT_MAX;
    EXPECT_EQ(gold.NextThresholdGold(), INT_MAX);
}

TEST(PlayerProgress, OneRegisterPerSceneWithItsListsAndNoSelectedLevelYet) {
    engine::testing::World world;
    auto* first = world.Create("Progress")->AddComponent<game::PlayerProgress>();
    first->Captains_Unlocked = {std::make_shared<game::NormalCaptainData>()};
    first->Chassis_Unlocked = {std::make_shared<game::ChassisData>(), std::make_shared<game::ChassisData>()};
    EXPECT_EQ(game::PlayerProgress::Instance, first);
    // The weak reference turns false once its object is destroyed, which shows that a duplicate
    // register takes its whole game object with it and leaves the first as the instance.
    const engine::Ref<engine::GameObject> second(world.Create("Second"));
    second->AddComponent<game::PlayerProgress>();
    world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(game::PlayerProgress::Instance, first);

    // The getter hands back a copy, so clearing it leaves the register's own list intact.
    auto captains = first->GetUnlockedCaptains();
    captains.clear();
    EXPECT_EQ(first->Captains_Unlocked.size(), 1u);
    EXPECT_EQ(first->GetUnlockedChassis(), first->Chassis_Unlocked);

    EXPECT_EQ(first->GetSelectedLevel(), 0);
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "not implemented"));

    // Destroying the holder must also clear the static pointer, or a later scene would find a
    // dangling register.
    engine::Destroy(first->gameObject());
    world.Frame();
    EXPECT_EQ(game::PlayerProgress::Instance, nullptr);
}

// The component lets a castle built by hand adopt its chassis on its first frame.
TEST(AssemblyCastleReady, TheCastleAdoptsItsStandingPartsOnTheFirstFrame) {
    engine::testing::World world;
    auto* castle = world.Create("Castle")->AddComponent<TestCastle>();
    auto chassisLine = ChassisLine();
    engine::GameObject* chassis = engine::Instantiate(chassisLine->Chassis_Level[0], castle->transform());
    auto* ready = world.Create("Ready")->AddComponent<game::AssemblyCastleReady>();
    ready->castle = castle;
    // A component with no castle assigned has to get through the same frame harmlessly.
    world.Create("Nothing")->AddComponent<game::AssemblyCastleReady>();
    EXPECT_EQ(castle->CurrentChassis(), nullptr);
    world.Frame();
    EXPECT_EQ(castle->CurrentChassis(), chassis->GetComponent<game::ChassisBase>());
    EXPECT_EQ(castle->systemsInitialised, 1);
}

}  // namespace
