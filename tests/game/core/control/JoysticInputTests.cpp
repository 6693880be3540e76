/*
 * Tests the on-screen joystick: stick outputs, boost requests, release, the keyboard boost and
 * zero-sized setups. A simulated finger presses and drags on the shared pad, which records each
 * boost request in a vector. A request is only a question: the boost image follows the answer
 * given through UseBoost, so tests that need a boost attach a listener that answers. Pressing
 * itself sends a release, which is why the vector is often cleared after the press.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/control/JoysticInput.h"
#include "game/core/control/JoystickPad.h"

namespace {

using engine::Vector2;
using joysticktest::JoystickTest;
using joysticktest::Pad;

// The radius is half the base's width of 200.
TEST_F(JoystickTest, TakesItsRadiusAndRestingPlaceOnCreation) {
    EXPECT_FLOAT_EQ(joystick->joystickRadius, 100.0f);
    EXPECT_EQ(game::JoysticInput::Instance, joystick);
    EXPECT_NEAR(engine::Distance(joystick->originalContentPosition, rest), 0.0f, 1e-3f);
}

// Each axis is the finger offset divided by the radius of 100, then doubled, and is 0 while the
// undoubled value is below 0.35. An offset of (30, 90) gives 0.3 and 0.9, hence outputs 0 and 1.8,
// yet the magnitude still counts both: the root of 0.09 + 0.81 is 0.9487. An offset of (300, 400)
// is first shortened to (0.6, 0.8).
TEST_F(JoystickTest, StickOutputsHaveAPerAxisDeadZoneAndTheMagnitudeHasNone) {
    const Vector2 press{900.0f, 500.0f};
    const struct {
        const char* name;
        Vector2 finger;  // from the press point, in pixels
        float horizontal, vertical, magnitude;
    } cases[] = {
        {"one axis inside the zone", {30.0f, 90.0f}, 0.0f, 1.8f, 0.948683f},
        {"exactly on the zone's edge counts as outside", {35.0f, -50.0f}, 0.7f, -1.0f, 0.610328f},
        {"both axes inside", {20.0f, -20.0f}, 0.0f, 0.0f, 0.282843f},
        {"far beyond the base stays at full deflection", {300.0f, 400.0f}, 1.2f, 1.6f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(press, press + c.finger);
        EXPECT_NEAR(engine::Distance(BaseOnScreen(), press), 0.0f, 1e-3f) << "the base jumps to the finger";
        EXPECT_NEAR(joystick->horizontal(), c.horizontal, 1e-4f);
        EXPECT_NEAR(joystick->vertical(), c.vertical, 1e-4f);
        EXPECT_NEAR(joystick->magnitude(), c.magnitude, 1e-4f);
        EXPECT_EQ(joystick->handlePos, joystick->input);
        const engine::Vector3 stickAt = stick->transform()->position();
        EXPECT_NEAR(engine::Distance(Vector2(stickAt.x, stickAt.y), press + joystick->input * 100.0f), 0.0f, 1e-2f)
            << "the stick sits at the clamped finger";
        // Ends the touch so that the next case starts with a new press and the base jumps again.
        driver.Up(press + c.finger);
    }
}

// inputBoost is the offset divided by the boost radius of 150 and is not shortened: 300 pixels
// give 2 and 600 give 4, while input stays at length 1.
TEST_F(JoystickTest, FarDragsKeepTheStickAtFullLengthWhileTheBoostOffsetGrows) {
    const Vector2 press{900.0f, 500.0f};
    Hold(press, press + Vector2(0.0f, 300.0f));
    EXPECT_NEAR(engine::Magnitude(joystick->input), 1.0f, 1e-4f);
    EXPECT_NEAR(joystick->inputBoost.y, 2.0f, 1e-4f);
    driver.Move(press + Vector2(0.0f, 600.0f));
    EXPECT_NEAR(engine::Magnitude(joystick->input), 1.0f, 1e-4f);
    EXPECT_NEAR(joystick->inputBoost.y, 4.0f, 1e-4f);
}

TEST_F(JoystickTest, PullingPastTheBoostRadiusRequestsABoostUntilTheChassisAnswers) {
    const Vector2 press{900.0f, 500.0f};
    const struct {
        const char* name;
        float distance;
        bool chassisAccepts;
        // For a distance of 200 the four moves end at 50.5, 101, 151.5 and 202, so the last two
        // lie past the radius of 150. Accepted at the third, the request is not repeated at the
        // fourth; refused, it is sent at both. Without the small extra the third move would land
        // exactly on 150.
        std::vector<bool> requestsAfterPress;
    } cases[] = {
        {"inside the boost radius asks nothing", 120.0f, true, {}},
        {"an accepted request is asked once", 200.0f, true, {true}},
        {"a refused request is asked again on the next drag event", 200.0f, false, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Plays the chassis's part by answering each request at once. It refers to the current
        // case, so it has to be removed before the next one begins.
        const engine::Event<bool>::Token answer =
            joystick->OnBoost.Add([&](bool on) { joystick->UseBoost(on && c.chassisAccepts); });
        driver.Down(press);
        // Drops the release that the press has just sent, leaving only what the drag asks for.
        requests.clear();
        // Four drag events at a quarter, half, three quarters and all of the distance (plus a little).
        for (int i = 1; i <= 4; ++i) driver.Move(press + Vector2(0.0f, c.distance * float(i) / 4.0f + 0.5f * float(i)));
        EXPECT_EQ(requests, c.requestsAfterPress);
        EXPECT_EQ(boostImage->enabled(), c.chassisAccepts && c.distance > 150.0f);
        driver.Up(press + Vector2(0.0f, c.distance));
        joystick->OnBoost.Remove(answer);
    }
}

TEST_F(JoystickTest, LettingGoReleasesTheBoostAndSendsTheBaseHome) {
    const Vector2 press{900.0f, 500.0f};
    joystick->OnBoost.Add([this](bool on) { joystick->UseBoost(on); });
    Hold(press, press + Vector2(200.0f, 0.0f));
    ASSERT_TRUE(boostImage->enabled());
    // Clears what the press and the pull sent, so the single false below must come from letting
    // go.
    requests.clear();
    driver.Up(press + Vector2(200.0f, 0.0f));
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_EQ(requests, std::vector<bool>{false});
    EXPECT_FALSE(boostImage->enabled());
    EXPECT_FALSE(boostZone->enabled());
    EXPECT_TRUE(joystick->image->enabled()) << "base and stick stay visible";
    EXPECT_TRUE(stick->enabled());
    EXPECT_EQ(joystick->input, Vector2(0.0f));
    EXPECT_EQ(joystick->inputBoost, Vector2(0.0f));
    EXPECT_NEAR(engine::Distance(BaseOnScreen(), rest), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Magnitude(stick->rectTransform()->anchoredPosition()), 0.0f, 1e-3f);
}

// The release goes out although no boost was running.
TEST_F(JoystickTest, PressingShowsTheBoostZoneAndSendsARelease) {
    driver.Down(Vector2(700.0f, 600.0f));
    EXPECT_TRUE(joystick->isDragging);
    EXPECT_TRUE(boostZone->enabled());
    EXPECT_FALSE(boostImage->enabled());
    EXPECT_EQ(requests, std::vector<bool>{false});
}

// Key down asks for a boost and key up ends it. While a finger is on the pad, neither change sends
// anything.
TEST_F(JoystickTest, LeftShiftAsksForABoostOnlyWhileNoFingerIsOnTheJoystick) {
    auto& input = *world.engine().GetSystem<engine::InputSystem>();
    input.QueueKey(engine::KeyCode::LeftShift, true);
    world.Frame();
    input.QueueKey(engine::KeyCode::LeftShift, false);
    world.Frame();
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));

    driver.Down(Vector2(700.0f, 600.0f));
    requests.clear();
    input.QueueKey(engine::KeyCode::LeftShift, true);
    world.Frame();
    input.QueueKey(engine::KeyCode::LeftShift, false);
    world.Frame();
    EXPECT_TRUE(requests.empty());
}

// Both radii serve as divisors, so zero must be caught before dividing. The finger moves 200
// pixels, which would be past the usual boost radius; with a boost radius of 0 no boost may be
// requested at all.
TEST(JoystickDegenerate, AZeroRadiusBaseOrBoostRadiusNeverGivesNaN) {
    const struct {
        const char* name;
        float baseWidth, boostRadius;
    } cases[] = {{"no base width", 0.0f, 150.0f}, {"no boost radius", 200.0f, 0.0f}, {"neither", 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World local;
        // Sizes are fixed when the pad is built, so each case needs its own world and pad.
        Pad t(local, c.baseWidth, c.boostRadius);
        const Vector2 press{900.0f, 500.0f};
        t.Hold(press, press + Vector2(120.0f, 160.0f));
        for (float v : {t.joystick->horizontal(), t.joystick->vertical(), t.joystick->magnitude(),
                        t.joystick->inputBoost.x, t.joystick->inputBoost.y})
            EXPECT_TRUE(std::isfinite(v));
        if (c.baseWidth == 0.0f) {
            EXPECT_EQ(t.joystick->magnitude(), 0.0f);
        }
        if (c.boostRadius == 0.0f) {
            EXPECT_FALSE(t.joystick->Boost());
            // The list need not be empty, because pressing sends a release; what must not appear
            // is a true.
            for (bool r : t.requests) EXPECT_FALSE(r);
        }
    }
}

}  // namespace
