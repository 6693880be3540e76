/*
 * Drives an archer tower chassis through its castle and checks speed, boost stamina, death,
 * disassembly and the listeners it keeps on other objects. The castle ticks its current chassis
 * once per physics step, so the tests advance stamina by running world frames. Speed comes from a
 * shared upgrade record that outlives the chassis, which is why several tests count the listeners
 * left on it. Boost and progress events are collected in vectors that tests clear just before the
 * part they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisArcherTower.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/BonusType.h"
#include "game/core/castledate/UpgradeData_Basic.h"

namespace {

// The castle side of the chassis: it ticks the chassis each physics step, as every castle does.
class StubCastle : public game::CastleBase {};

// Stamina starts at 3 and drains by 1 per second, and the boost power is 5; these round figures
// are the basis of the expected values in the tests.
class ChassisBaseTest : public ::testing::Test {
protected:
    engine::testing::World world;
    StubCastle* castle = nullptr;
    game::ChassisArcherTower* chassis = nullptr;
    std::shared_ptr<game::UpgradeData_Basic> record = std::make_shared<game::UpgradeData_Basic>();
    // Receives the announcements of any chassis from MakeChassis, so after a replacement the
    // entries of both would mix unless cleared.
    std::vector<bool> boosts;
    std::vector<float> progress;

    // The castle must exist first, since the chassis is created as its child and initialized with
    // it.
    void SetUp() override {
        castle = world.Create("Castle")->AddComponent<StubCastle>();
        chassis = MakeChassis();
        world.Frame();
    }

    // The body and the numbers have to be set before Initialize, which fills the stamina from
    // maxBoostTime. Gravity is off so that the body doesn't fall during long runs.
    game::ChassisArcherTower* MakeChassis() {
        auto* made = world.Create("Chassis", castle->transform())->AddComponent<game::ChassisArcherTower>();
        made->maxBoostTime = 3.0f;
        made->cooldownBoostTime = 1.0f;
        made->boostPower = 5.0f;
        made->castleRigidbody = made->gameObject()->AddComponent<engine::Rigidbody>();
        made->castleRigidbody->useGravity = false;
        made->Boost.Add([this](bool on) { boosts.push_back(on); });
        made->OnProgressBoost.Add([this](float value) { progress.push_back(value); });
        // Without this the castle would have no chassis to tick, and stamina would never move.
        castle->currentChassis = made;
        made->Initialize(castle, record, 0.0f, 0.0f);
        return made;
    }
};

// Extras scale the upgraded speed, and the boost is added afterwards: 5 + 10 * (1 + 0.5) = 20.
// Scaling the sum instead would give 22.5.
TEST_F(ChassisBaseTest, SpeedIsTheBoostPlusTheUpgradedSpeedRaisedByTheExtras) {
    const struct {
        const char* name;
        float initSpeed, extraSpeed;
        bool boosting;
        float expected;
    } cases[] = {
        {"plain", 10.0f, 0.0f, false, 10.0f},
        {"half again from extras", 10.0f, 0.5f, false, 15.0f},
        {"boost adds its power untouched by extras", 10.0f, 0.5f, true, 20.0f},
        {"boost alone", 0.0f, 0.5f, true, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->SetSpeed(c.initSpeed);
        chassis->InitExtra(c.extraSpeed);
        chassis->OnBoost(c.boosting);
        EXPECT_FLOAT_EQ(chassis->InitSpeed(), c.initSpeed);
        EXPECT_FLOAT_EQ(chassis->Speed(), c.expected);
    }
}

// The comparison is strict, so 1.5 itself is refused. A refused request isn't silent: it announces
// false, just as a release does.
TEST_F(ChassisBaseTest, BoostNeedsMoreThanOneAndAHalfOfStamina) {
    const struct {
        const char* name;
        float stamina;
        bool request, granted;
    } cases[] = {
        {"exactly 1.5 is refused", 1.5f, true, false},
        {"just above is granted", 1.51f, true, true},
        {"a release with a full tank", 3.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boosts.clear();
        chassis->availableTimeBoost = c.stamina;
        chassis->OnBoost(c.request);
        EXPECT_EQ(chassis->useBoost, c.granted);
        EXPECT_FLOAT_EQ(chassis->boost, c.granted ? 5.0f : 0.0f);
        EXPECT_EQ(boosts, std::vector<bool>{c.granted});
    }
    // Refilled so that both requests are above the threshold and the second one isn't refused.
    chassis->availableTimeBoost = 3.0f;
    boosts.clear();
    chassis->OnBoost(true);
    chassis->OnBoost(true);
    EXPECT_EQ(boosts, (std::vector<bool>{true, true})) << "a repeated request announces again";
}

// Fifty steps of 0.02 s make one second: boosting takes the stamina from 3 to 2, and the next
// second gives back just half a unit, to 2.5. Progress is reported as a fraction of the capacity,
// hence the division by 3.
TEST_F(ChassisBaseTest, StaminaDrainsWhileBoostingAndRecoversAtHalfTheRateEachPhysicsStep) {
    progress.clear();
    chassis->OnBoost(true);
    world.Frames(50);
    EXPECT_NEAR(chassis->availableTimeBoost, 2.0f, 1e-3f);
    ASSERT_EQ(progress.size(), 50u);
    EXPECT_NEAR(progress.back(), 2.0f / 3.0f, 1e-3f);

    chassis->OnBoost(false);
    progress.clear();
    world.Frames(50);
    EXPECT_NEAR(chassis->availableTimeBoost, 2.5f, 1e-3f);
    EXPECT_EQ(progress.size(), 50u) << "progress is raised while recovering too";
    EXPECT_NEAR(progress.back(), 2.5f / 3.0f, 1e-3f);
}

// The step checks the capacity before adding and doesn't clamp afterwards. From 2.999 one step
// adds 0.5 * 0.02 and reaches 3.009; the next finds it full and adds nothing, so progress stays
// slightly above 1.
TEST_F(ChassisBaseTest, RecoveryMayOvershootTheCapacityByOneStepAndThenStops) {
    chassis->availableTimeBoost = 2.999f;
    world.Frame();
    const float afterOne = chassis->availableTimeBoost;
    EXPECT_GT(afterOne, 3.0f);
    EXPECT_NEAR(afterOne, 2.999f + 0.01f, 1e-4f);
    world.Frames(5);
    EXPECT_FLOAT_EQ(chassis->availableTimeBoost, afterOne);
    EXPECT_GT(progress.back(), 1.0f);
}

TEST_F(ChassisBaseTest, ABoostDrainedToZeroRunsOneMoreStepGoesNegativeAndEndsTheStepAfter) {
    // One unit per step, so the stamina lands on 0 exactly.
    chassis->cooldownBoostTime = 50.0f;
    chassis->availableTimeBoost = 2.0f;
    chassis->OnBoost(true);
    // Drops the announcement of the grant, so the single false expected at the end is the boost
    // running out.
    boosts.clear();
    progress.clear();
    const struct {
        float stamina;
        bool boosting;
        // Running total of progress events. The fourth step just ends the boost: it finds the
        // stamina below zero, changes nothing and raises no progress, so the total stays at 3.
        size_t progressRaised;
    } steps[] = {{1.0f, true, 1}, {0.0f, true, 2}, {-1.0f, true, 3}, {-1.0f, false, 3}};
    for (const auto& s : steps) {
        world.Frame();
        EXPECT_FLOAT_EQ(chassis->availableTimeBoost, s.stamina);
        EXPECT_EQ(chassis->useBoost, s.boosting);
        EXPECT_EQ(progress.size(), s.progressRaised);
    }
    EXPECT_EQ(boosts, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(chassis->boost, 0.0f);
}

// With a capacity of zero the fraction would be 0 / 0, so the chassis has to treat that case
// apart.
TEST_F(ChassisBaseTest, ProgressWithoutACapacityReadsZeroRatherThanNaN) {
    chassis->maxBoostTime = 0.0f;
    chassis->availableTimeBoost = 0.0f;
    progress.clear();
    world.Frames(2);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.back(), 0.0f);
}

TEST_F(ChassisBaseTest, InitializeFillsTheStaminaFollowsTheSpeedRecordAndReturnsTheEntity) {
    // Lowered first to show that the second Initialize refills it; the fixture has already run the
    // first.
    chassis->availableTimeBoost = 0.2f;
    EXPECT_EQ(chassis->Initialize(castle, record, 7.0f, 9.0f), chassis->BasicEntity());
    EXPECT_FLOAT_EQ(chassis->availableTimeBoost, 3.0f);
    EXPECT_FLOAT_EQ(chassis->DopSpeed(), 10.0f) << "the castle's bonus arguments are not kept";
    EXPECT_FLOAT_EQ(chassis->DopHealth(), 10.0f);
    EXPECT_EQ(record->Upgrade_Speed.size(), 1u) << "a second Initialize keeps one speed listener";
    record->SetSpeed(12.0f);
    EXPECT_FLOAT_EQ(chassis->InitSpeed(), 12.0f);
}

// Initialize runs twice here, once in the fixture, so a doubled death listener would show up as
// two plays.
TEST_F(ChassisBaseTest, CastleDeathStopsTheBodyAndPlaysTheDeathAnimationOnce) {
    int played = 0;
    chassis->Death_Anim.AddListener([&] { ++played; });
    chassis->Initialize(castle, record, 0.0f, 0.0f);
    castle->OnCastleDeath.Invoke(castle);
    EXPECT_TRUE(chassis->Rigidbody()->isKinematic);
    EXPECT_EQ(played, 1);

    // The body reference is optional at death: the animation must still play when it is gone.
    chassis->castleRigidbody.Reset();
    castle->OnCastleDeath.Invoke(castle);
    EXPECT_EQ(played, 2) << "without a rigid body only the kinematic switch is skipped";
}

// After Disassembly neither the castle's death nor a new speed in the record may reach the
// chassis. Its speed therefore reads 0 although the record holds 30.
TEST_F(ChassisBaseTest, DisassemblyLetsGoOfTheCastleAndTheRecordAndEndsAnActiveBoost) {
    int played = 0;
    chassis->Death_Anim.AddListener([&] { ++played; });
    chassis->OnBoost(true);
    boosts.clear();
    chassis->Disassembly();
    EXPECT_EQ(boosts, std::vector<bool>{false}) << "boost visuals listening to this chassis switch off";
    castle->OnCastleDeath.Invoke(castle);
    EXPECT_EQ(played, 0);
    record->SetSpeed(30.0f);
    EXPECT_FLOAT_EQ(chassis->InitSpeed(), 0.0f);
    EXPECT_TRUE(record->Upgrade_Speed.empty());
}

// The record is shared and survives the chassis, so a listener left behind would call into a
// destroyed object. The two calls at the end have no assertion of their own; the point is that
// they reach nothing.
TEST_F(ChassisBaseTest, ADestroyedChassisIsNeverCalledThroughTheLongLivedRecord) {
    engine::Destroy(chassis->gameObject());
    world.Frame();
    EXPECT_TRUE(record->Upgrade_Speed.empty());
    record->SetSpeed(5.0f);
    castle->OnCastleDeath.Invoke(castle);
}

// The extra is added once while the first chassis is fitted, and the replacement must pick it up
// from the castle at Initialize: 10 * 1.5 = 15.
TEST_F(ChassisBaseTest, AChassisFittedAfterSpeedExtrasStartsFromTheCastlesTotal) {
    castle->AddExtra(0.5f, game::BonusType::Speed);
    EXPECT_FLOAT_EQ(chassis->extraSpeed, 0.5f);
    chassis->Disassembly();
    game::ChassisArcherTower* replacement = MakeChassis();
    record->SetSpeed(10.0f);
    EXPECT_FLOAT_EQ(replacement->Speed(), 15.0f);
}

// The chassis starts unfastened, so the first false changes nothing. Of the six calls, the first
// true, the first false after it and the last true are changes.
TEST_F(ChassisBaseTest, FastenPlaysOnlyOnAChangeOfState) {
    std::vector<std::string> played;
    chassis->Fasten_Anim_On.AddListener([&] { played.push_back("on"); });
    chassis->Fasten_Anim_Off.AddListener([&] { played.push_back("off"); });
    for (bool state : {false, true, true, false, false, true}) chassis->Fasten(state);
    EXPECT_EQ(played, (std::vector<std::string>{"on", "off", "on"}));
    EXPECT_TRUE(chassis->stateFasten);
}

}  // namespace
