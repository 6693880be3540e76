/*
 * Tests how held keys become steering and throttle on the castle's input component. Keys are
 * queued and take effect when a world frame runs, after which the outputs are read. Steering
 * approaches its limit over several frames, while throttle switches within one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "game/castle/core/Input.h"

namespace {

using engine::KeyCode;

// The castle's Input on its body point, with no joystick touched: the keys alone steer.
class InputSteeringTest : public ::testing::Test {
protected:
    engine::testing::World world;
    game::Input* steeringInput = nullptr;

    // The body point is a child of the castle and is handed over before the first frame, so no
    // update runs without it.
    void SetUp() override {
        engine::GameObject* castle = world.Create("PlayerCastle");
        steeringInput = castle->AddComponent<game::Input>();
        steeringInput->Initialize(world.Create("PointCastleBody", castle->transform()));
        world.Frame();
    }
    // Only queues the changes; the caller must run a frame before reading an output.
    void Keys(std::initializer_list<KeyCode> keys, bool down) {
        for (KeyCode key : keys) world.engine().GetSystem<engine::InputSystem>()->QueueKey(key, down);
    }
};

TEST_F(InputSteeringTest, HeldSteeringKeysMoveTheSteeringTwentyTimesTheFrameTimeTowardsFullLock) {
    // At 0.02 s a frame: the untouched joystick first eases the steering 0.06 of the way to centre,
    // then the key closes 0.4 of what is left to full lock.
    const struct {
        const char* name;
        KeyCode key;
        std::vector<float> perFrame;
    } cases[] = {
        {"A steers left", KeyCode::A, {-0.4f, -0.6256f, -0.7528384f}},
        {"D steers right", KeyCode::D, {0.4f, 0.6256f, 0.7528384f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The component is shared by both cases, so the steering left over from A would otherwise
        // shift the values for D.
        steeringInput->steering = 0.0f;
        Keys({c.key}, true);
        for (float expected : c.perFrame) {
            world.Frame();
            EXPECT_NEAR(steeringInput->Steering(), expected, 1e-4f);
        }
        Keys({c.key}, false);
        world.Frame();
        // Taken one frame after the release and compared with the next frame by size, so the check
        // holds for left and right alike.
        const float released = steeringInput->Steering();
        world.Frame();
        EXPECT_LT(std::abs(steeringInput->Steering()), std::abs(released)) << "eases back once let go";
    }
}

// There is no easing here: one frame gives full throttle and one frame after the release gives 0.
// W and S do not cancel out; S decides.
TEST_F(InputSteeringTest, ThrottleKeysSetFullThrottleAndReverseWins) {
    const struct {
        const char* name;
        std::initializer_list<KeyCode> held;
        float throttle;
    } cases[] = {
        {"nothing held", {}, 0.0f},
        {"W", {KeyCode::W}, 1.0f},
        {"S", {KeyCode::S}, -1.0f},
        {"W and S together", {KeyCode::W, KeyCode::S}, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keys(c.held, true);
        world.Frame();
        EXPECT_FLOAT_EQ(steeringInput->Throttle(), c.throttle);
        Keys(c.held, false);
        world.Frame();
        EXPECT_FLOAT_EQ(steeringInput->Throttle(), 0.0f);
    }
}

}  // namespace
