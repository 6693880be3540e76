/*
 * Tests the joystick together with a real castle and chassis instead of a listener that plays
 * their part. A pull past the boost radius travels from the joystick through the castle to the
 * chassis, and the chassis's answer switches the boost image. The castle's ModuleUpdate event
 * tells listeners that a chassis was fitted, so it must follow every swap.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/core/Types.h"
#include "game/castle/chassis/ChassisArcherTower.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/control/JoystickPad.h"

namespace {

using engine::Vector2;
using joysticktest::JoystickTest;

// The player castle wires the joystick's requests to its chassis; the joystick shows what the
// chassis answers, across chassis swaps too.
class JoystickChassisTest : public JoystickTest {
protected:
    game::PlayerCastle* castle = nullptr;
    engine::Prefab chassisTemplate{"Chassis", [](engine::GameObject& root) {
                                       auto* chassis = root.AddComponent<game::ChassisArcherTower>();
                                       chassis->maxBoostTime = 3.0f;
                                   }};
    const Vector2 press{900.0f, 500.0f};

    // The pad is a member of the base fixture and already exists here, so the joystick is present
    // when Fit announces the first chassis.
    void SetUp() override {
        castle = world.Create("PlayerCastle")->AddComponent<game::PlayerCastle>();
        Fit();
        world.Frame();
    }
    // Fits a fresh chassis and announces it, as an assembly or a swap does.
    game::ChassisBase* Fit() {
        // SetUp calls this before any chassis has been applied, so removal must also work with
        // nothing fitted.
        castle->RemoveChassis();
        castle->ApplicateChassis(chassisTemplate, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // Comes after the new chassis is in place, so that listeners asking for the current one
        // find it.
        game::PlayerCastle::ModuleUpdate.Invoke();
        return castle->CurrentChassis();
    }
};

TEST_F(JoystickChassisTest, APullPastTheBoostRadiusBoostsTheChassisAndShowsItsAnswer) {
    game::ChassisBase* chassis = castle->CurrentChassis();
    ASSERT_NE(chassis, nullptr);
    Hold(press, press + Vector2(0.0f, 200.0f));
    EXPECT_TRUE(chassis->useBoost);
    EXPECT_TRUE(boostImage->enabled());
    // The zone marks where a boost would begin and gives way once the boost is running.
    EXPECT_FALSE(boostZone->enabled());
    driver.Up(press + Vector2(0.0f, 200.0f));
    EXPECT_FALSE(chassis->useBoost);
    EXPECT_FALSE(boostImage->enabled());
}

// A second subscription to the same chassis would make it answer the joystick twice, so the
// listener count must not grow.
TEST_F(JoystickChassisTest, RepeatedAnnouncementsFollowTheChassisOnce) {
    game::ChassisBase* chassis = castle->CurrentChassis();
    const size_t listeners = chassis->Boost.size();
    game::PlayerCastle::ModuleUpdate.Invoke();
    game::PlayerCastle::ModuleUpdate.Invoke();
    EXPECT_EQ(chassis->Boost.size(), listeners);
}

TEST_F(JoystickChassisTest, ASwapMidBoostClearsTheBoostImageAndTheNewChassisDrivesIt) {
    Hold(press, press + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(boostImage->enabled());
    // Kept for comparing addresses; it must not be dereferenced after the swap.
    game::ChassisBase* old = castle->CurrentChassis();
    game::ChassisBase* fresh = Fit();
    ASSERT_NE(fresh, old);
    EXPECT_FALSE(boostImage->enabled()) << "the chassis that boosted is gone";
    // The finger was still down during the swap. It is lifted first so that the second pull is a
    // new touch.
    driver.Up(press + Vector2(0.0f, 200.0f));
    world.Frame();

    Hold(press, press + Vector2(0.0f, 200.0f));
    EXPECT_TRUE(fresh->useBoost);
    EXPECT_TRUE(boostImage->enabled());
}

}  // namespace
