/*
 * Moves a followed object frame by frame and checks how far the camera rig's field of view opens
 * in response. The fixture puts the player and the rig in one world; motion reaches the component
 * only as changed positions, so the speeds it reacts to are ones it has measured itself. The
 * expected view is the base of 50 plus one boost for motion along x and another for motion along
 * z. The remaining tests cover stopping, frames without game time, a missing or replaced target,
 * and the limits on the settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FollowRig.h"
#include "engine/testing/World.h"
#include "game/core/camera/DynamicFOV.h"

namespace {

using engine::Vector3;
using game::DynamicFOV;

struct FovFixture {
    engine::testing::World world;
    engine::FollowRig* rig = nullptr;
    engine::GameObject* player = nullptr;
    DynamicFOV* fov = nullptr;

    explicit FovFixture(bool withTarget = true) {
        player = world.Create("Player");
        engine::GameObject* cameraObject = world.Create("Rig");
        rig = cameraObject->AddComponent<engine::FollowRig>();
        rig->fieldOfView = 50.0f;
        if (withTarget) rig->Follow = player->transform();
        fov = cameraObject->AddComponent<DynamicFOV>();
        fov->virtualCamera = rig;
    }
    // Moves the player at a constant velocity for some seconds of frames.
    void Drive(Vector3 velocity, float seconds) {
        // Rounded because a float quotient such as 0.2 / 0.02 can land just under 10, and
        // truncating it would lose a frame.
        const int frames = int(std::lround(seconds / world.frameTime()));
        for (int i = 0; i < frames; ++i) {
            // The step uses the world's frame length, not game time, so the player keeps moving at
            // time scale 0. It comes before the frame so that this frame already sees the new
            // position.
            player->transform()->SetPosition(player->transform()->position() + velocity * world.frameTime());
            world.Frame();
        }
    }
};

TEST(DynamicFOV, TheViewWidensWithSpeedAlongTheWorldAxes) {
    // Each axis carries 7.07 of the total speed of 10. The boosts expected are half the full ones,
    // 10 of 20 and 5 of 10, which matches the squared direction component (0.707 * 0.707 = 0.5).
    const float diagonal = 10.0f / std::sqrt(2.0f);
    // Full speed is 10: half of it gives half the boost, and twice of it gives no more than the
    // full one. The threshold row differs from plain scaling, where 0.09 / 10 * 20 = 0.18 would
    // miss the 0.05 tolerance.
    const struct {
        const char* name;
        Vector3 velocity;
        float horizontal, forward;
    } cases[] = {
        {"full speed along x", {10, 0, 0}, 20, 0},
        {"full speed backwards along z", {0, 0, -10}, 0, 10},
        {"full speed on the diagonal", {diagonal, 0, diagonal}, 10, 5},
        {"half speed along x", {5, 0, 0}, 10, 0},
        {"twice full speed along x", {20, 0, 0}, 20, 0},
        {"vertical motion only", {0, 10, 0}, 0, 0},
        {"below the threshold", {0.09f, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no smoothed speed carries over from the one before.
        FovFixture f;
        f.Drive(c.velocity, 6.0f);
        // The base must stay at 50 while the view widens; a base read back from the widened view
        // would make the boosts pile up.
        EXPECT_NEAR(f.fov->baseFOV, 50.0f, 1e-6f);
        EXPECT_NEAR(f.fov->currentHorizontalBoost, c.horizontal, 0.05f);
        EXPECT_NEAR(f.fov->currentForwardBackwardBoost, c.forward, 0.05f);
        EXPECT_NEAR(f.rig->fieldOfView, 50.0f + c.horizontal + c.forward, 0.1f);
    }
}

TEST(DynamicFOV, StoppingLetsTheBoostsFallBack) {
    FovFixture f;
    f.Drive({10, 0, 0}, 4.0f);
    ASSERT_GT(f.rig->fieldOfView, 65.0f);
    f.Drive({0, 0, 0}, 4.0f);
    // The target is exactly zero once the player stands still, while the view only eases towards
    // the base and so gets a tolerance.
    EXPECT_EQ(f.fov->targetHorizontalBoost, 0.0f);
    EXPECT_NEAR(f.rig->fieldOfView, 50.0f, 0.1f);
}

TEST(DynamicFOV, AFrameWithoutTimeKeepsTheViewFinite) {
    FovFixture f;
    f.Drive({10, 0, 0}, 2.0f);
    const float before = f.rig->fieldOfView;

    // The game's pause: frames go on, game time does not.
    engine::Time::SetTimeScale(0.0f);
    // Ten frames move the player 2 units while game time stands still; the view must not change at
    // all.
    f.Drive({10, 0, 0}, 0.2f);
    EXPECT_TRUE(std::isfinite(f.rig->fieldOfView));
    EXPECT_EQ(f.rig->fieldOfView, before);
    // A frame of zero length.
    engine::Time::SetTimeScale(1.0f);
    f.player->transform()->SetPosition(f.player->transform()->position() + Vector3(1, 0, 0));
    // The player has moved one unit in no time, so a plain distance / time would divide by zero.
    f.world.engine().Frame(0.0f);
    EXPECT_TRUE(std::isfinite(f.rig->fieldOfView));
    // Smoothing builds on its previous value, so a single infinity or NaN here would spoil later
    // frames too; the drive below shows that the view still widens normally.
    EXPECT_TRUE(std::isfinite(f.fov->smoothedVelocity.x));

    f.Drive({10, 0, 0}, 2.0f);
    EXPECT_TRUE(std::isfinite(f.rig->fieldOfView));
    EXPECT_GT(f.rig->fieldOfView, 65.0f);
}

TEST(DynamicFOV, WithoutAFollowTargetItWarnsAndSwitchesItselfOff) {
    FovFixture f(false);
    f.world.Frame();
    EXPECT_TRUE(
        f.world.Logged(engine::LogType::Warning, "Virtual Camera не имеет Follow target. Динамический FOV отключен."));
    EXPECT_FALSE(f.fov->enabled());
    EXPECT_EQ(f.rig->fieldOfView, 50.0f);
}

TEST(DynamicFOV, ANewFollowTargetIsMeasuredFromWhereItIs) {
    FovFixture f;
    f.Drive({10, 0, 0}, 2.0f);
    // The castle's chassis is replaced by one far away: the jump is no speed.
    engine::GameObject* next = f.world.Create("Next chassis");
    next->transform()->SetPosition({500, 0, 0});
    f.rig->Follow = next->transform();
    // The old target goes only after the rig has its new one, so the next frame must measure
    // without touching the destroyed player.
    engine::Destroy(f.player);
    f.world.Frame();
    // The player stood near x = 20, so the jump of about 480 units in one 0.02 s frame would read
    // as some 24000 units per second.
    EXPECT_LT(f.fov->currentVelocity.x, 50.0f);
    for (int i = 0; i < 200; ++i) {
        next->transform()->SetPosition(next->transform()->position() + Vector3(0, 0, 10) * f.world.frameTime());
        f.world.Frame();
    }
    EXPECT_NEAR(f.fov->currentForwardBackwardBoost, 10.0f, 0.1f);
}

TEST(DynamicFOV, SettersClampAndEnablingRestoresTheBaseView) {
    FovFixture f;
    // A negative boost becomes 0, while 12 is kept although it exceeds the default of 10.
    f.fov->SetFOVBoosts(-3.0f, 12.0f);
    EXPECT_EQ(f.fov->horizontalFOVBoost, 0.0f);
    EXPECT_EQ(f.fov->forwardBackwardFOVBoost, 12.0f);
    f.fov->SetBaseFOV(40.0f);
    // No frame has run since the call: the setter writes to the rig itself.
    EXPECT_EQ(f.rig->fieldOfView, 40.0f);

    f.Drive({0, 0, 10}, 2.0f);
    ASSERT_GT(f.rig->fieldOfView, 45.0f);
    f.fov->SetEnabled(false);
    f.fov->SetEnabled(true);
    EXPECT_EQ(f.rig->fieldOfView, 40.0f);
    EXPECT_EQ(f.fov->currentForwardBackwardBoost, 0.0f);
    // With the forward boost at 0, applying gives 40 + 2 + 0 = 42.
    f.fov->currentHorizontalBoost = 2.0f;
    f.fov->ApplyFOV();
    EXPECT_EQ(f.rig->fieldOfView, 42.0f);

    f.fov->maxSpeedForBoost = 0.0f;
    f.fov->velocitySmoothing = -1.0f;
    f.fov->minSpeedThreshold = -1.0f;
    // The first two settings have a floor of 0.1, so they can't be zero; the speed threshold may
    // be.
    f.fov->OnValidate();
    EXPECT_EQ(f.fov->maxSpeedForBoost, 0.1f);
    EXPECT_EQ(f.fov->velocitySmoothing, 0.1f);
    EXPECT_EQ(f.fov->minSpeedThreshold, 0.0f);
}

}  // namespace
