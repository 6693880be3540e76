/*
 * Checks that both ends of a run, start and stop, clear the joystick's boost display.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/World.h"
#include "game/core/control/JoystickPad.h"
#include "game/core/gamecore/GameManager.h"

namespace {

TEST(JoystickRunCycle, StartingAndStoppingARunHidesBothBoostImages) {
    engine::testing::World world;
    auto* manager = world.Create("GameManager")->AddComponent<game::GameManager>();
    joysticktest::Pad pad(world);
    world.Frame();
    for (const char* phase : {"start", "stop"}) {
        SCOPED_TRACE(phase);
        pad.joystick->UseBoost(true);
        // Switched on by hand, after UseBoost, because a running boost hides the zone and the
        // check below would then prove nothing.
        pad.boostZone->SetEnabled(true);
        if (std::string(phase) == "start") {
            manager->OnStartGame.Invoke();
        } else {
            manager->OnStopGame.Invoke();
        }
        EXPECT_FALSE(pad.boostImage->enabled());
        EXPECT_FALSE(pad.boostZone->enabled());
    }
}

}  // namespace
