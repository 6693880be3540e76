/*
 * Checks how the camera changes what its rig follows, either by a glide or by a cut. In a glide
 * the rig follows a helper point that travels from the old place to the new target in 0.6 s, and
 * the rig is handed to the target itself when the point arrives. A cut skips the point and drops a
 * running glide. Tests place the targets, step the world, and compare the rig's Follow and the
 * positions after each stage; the last one checks the eased change of distance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/FollowRig.h"
#include "engine/testing/World.h"
#include "game/core/camera/MainCamera.h"

namespace {

using engine::Vector3;
using game::MainCamera;

struct CameraFixture {
    engine::testing::World world;
    engine::FollowRig* rig = nullptr;
    engine::GameObject* point = nullptr;
    MainCamera* camera = nullptr;

    CameraFixture() {
        engine::GameObject* cameraObject = world.Create("Main Camera");
        rig = cameraObject->AddComponent<engine::FollowRig>();
        point = world.Create("Glide Point");
        camera = cameraObject->AddComponent<MainCamera>();
        // Tests may clear the point later, which turns a glide into an immediate change of target.
        camera->point = point;
        camera->_virtualCamera = rig;
    }
    engine::Transform* Target(const char* name, Vector3 at) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

// Compares each axis separately, so a failure shows which one is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MainCamera, GlidesThePointFromTheOldTargetAndHandsTheRigToAMovingTargetAtTheEnd) {
    CameraFixture f;
    engine::Transform* first = f.Target("First", {0, 0, 0});
    f.rig->Follow = first;
    engine::Transform* second = f.Target("Second", {10, 0, 0});
    // The shared instance is already set here, before any frame has run.
    EXPECT_EQ(MainCamera::Instance, f.camera);
    EXPECT_EQ(f.camera->VirtualCamera(), f.rig);

    f.camera->SetTarget(second);
    EXPECT_EQ(f.rig->Follow.Get(), f.point->transform());
    // The point has been moved to the old target before the first frame, so the view doesn't jump
    // when the rig switches to it.
    ExpectNear(f.point->transform()->position(), {0, 0, 0});

    // The target keeps moving along z; the glide catches up with it in 0.6 s (30 frames).
    for (int frame = 1; frame < 30; ++frame) {
        second->SetPosition(second->position() + Vector3(0, 0, 0.1f));
        f.world.Frame();
        const float x = f.point->transform()->position().x;
        EXPECT_GT(x, 0.0f);
        EXPECT_LT(x, 10.0f);
        EXPECT_EQ(f.rig->Follow.Get(), f.point->transform());
    }
    second->SetPosition(second->position() + Vector3(0, 0, 0.1f));
    f.world.Frame();
    EXPECT_EQ(f.rig->Follow.Get(), second);
    // The target has moved 30 * 0.1 = 3 units along z by now. A glide aimed at where the target
    // stood at the call would end at z = 0.
    ExpectNear(f.point->transform()->position(), second->position());
}

TEST(MainCamera, ASecondGlideStartsWhereThePointIsAndTheRigEndsOnTheSecondTarget) {
    CameraFixture f;
    engine::Transform* a = f.Target("A", {10, 0, 0});
    engine::Transform* b = f.Target("B", {0, 0, 10});
    f.rig->transform()->SetPosition({0, 0, 0});
    f.camera->SetTarget(a);
    // Half of the 0.6 s glide, so the point is still on its way when the second request comes.
    f.world.Seconds(0.3f);
    const Vector3 midway = f.point->transform()->position();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 10.0f);

    f.camera->SetTarget(b);
    EXPECT_EQ(f.rig->Follow.Get(), f.point->transform());
    // Longer than a whole glide, which leaves time for the second one to finish.
    f.world.Seconds(1.0f);
    EXPECT_EQ(f.rig->Follow.Get(), b);
    ExpectNear(f.point->transform()->position(), {0, 0, 10});
}

TEST(MainCamera, WithoutATargetNothingHappensAndWithoutAPointTheRigCutsOver) {
    CameraFixture f;
    engine::Transform* a = f.Target("A", {3, 0, 0});
    f.rig->Follow = a;
    f.camera->SetTarget(nullptr);
    // The wait outlasts a glide, so a late handover to the null target would show up here.
    f.world.Seconds(1.0f);
    EXPECT_EQ(f.rig->Follow.Get(), a);

    f.camera->point = nullptr;
    engine::Transform* b = f.Target("B", {6, 0, 0});
    f.camera->SetTarget(b);
    // Checked without stepping a frame: with no point to move, the change happens within the call.
    EXPECT_EQ(f.rig->Follow.Get(), b);
}

// A cut drops the glide under way: the rig follows the new target at once, the camera stands at
// its framing spot on the next frame, and the dropped glide never takes the rig back.
TEST(MainCamera, ACutFollowsTheTargetAtOnceAndDropsARunningGlide) {
    CameraFixture f;
    engine::Transform* old = f.Target("Old", {0, 0, 40});
    f.rig->Follow = old;
    // One frame with the old target lets the rig take up its place there, 40 units away from the
    // later spawn.
    f.world.Frame();
    engine::Transform* glideGoal = f.Target("Glide goal", {20, 0, 40});
    f.camera->SetTarget(glideGoal);
    // Five of 30 frames, so the glide still has about 0.5 s to run when the cut comes.
    f.world.Frames(5);
    engine::Transform* spawn = f.Target("Spawn", {0, 0, 0});
    f.camera->CutTo(spawn);
    EXPECT_EQ(f.rig->Follow.Get(), spawn);
    f.world.Frame();
    // After one frame the camera must already be in place; easing over from the old target would
    // leave it far outside this tolerance.
    ExpectNear(f.rig->transform()->position(), f.rig->DesiredPosition(), 1e-3f);
    EXPECT_NEAR(engine::Distance(f.rig->transform()->position(), spawn->position()), f.rig->cameraDistance, 1e-3f);
    // Outlasts the 0.5 s the dropped glide had left; had it kept running, it would have given the
    // rig to the glide goal by now.
    f.world.Seconds(1.0f);
    EXPECT_EQ(f.rig->Follow.Get(), spawn);
    // A null target is ignored, and the rig keeps the one it has.
    f.camera->CutTo(nullptr);
    EXPECT_EQ(f.rig->Follow.Get(), spawn);
}

// Framed from the default distance first, the camera eases out to the new one and stays there.
TEST(MainCamera, SetDistanceMovesTheCameraToThatDistanceFromItsTarget) {
    CameraFixture f;
    engine::Transform* target = f.Target("Castle", {3, 0, -2});
    f.rig->Follow = target;
    // Lets the rig settle at its default distance of 10, so that the change to 17 has a known
    // start.
    f.world.Seconds(0.5f);
    EXPECT_NEAR(engine::Distance(f.rig->transform()->position(), target->position()), 10.0f, 1e-3f);
    f.camera->SetDistance(17);
    f.world.Frame();
    const float firstFrame = engine::Distance(f.rig->transform()->position(), target->position());
    EXPECT_GT(firstFrame, 10.0f);
    EXPECT_LT(firstFrame, 17.0f) << "eased, not jumped";
    f.world.Seconds(3.0f);
    // Easing only approaches 17, hence the looser tolerance than for the settled default.
    EXPECT_NEAR(engine::Distance(f.rig->transform()->position(), target->position()), 17.0f, 1e-2f);
}

}  // namespace
