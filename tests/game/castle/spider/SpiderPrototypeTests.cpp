/*
 * Checks the spider's ground probes, its velocity estimates and the timing of its steps by moving
 * a body by hand and running frames. The controller tests probe a box of known height and compare
 * velocity with a known shift per frame. The animation tests share a rig with four feet resting on
 * flat ground, where moving the body far enough makes a foot lift, travel and land. Order matters
 * in them: a move has no effect on the animation until the next frame is run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/castle/spider/SpiderController.h"
#include "game/castle/spider/SpiderProceduralAnimation.h"

namespace {

using engine::Vector3;

// The counts follow 12 * 4^depth: depth 2 gives 12 * 16 = 192, and 12288 is 12 * 1024, which is
// depth 5. Depths outside the range are pulled to the nearest end and reported with a warning, so
// -3 gives the 12 of depth 0 and 40 gives 12288 instead of a size no int could hold.
TEST(SpiderController, IcoSphereCoordsAreTheIcosahedronThenZerosWithTheDepthClamped) {
    const struct {
        const char* name;
        int depth;
        size_t count;
        bool warned;
    } cases[] = {
        {"no subdivision", 0, 12, false},
        {"two subdivisions", 2, 192, false},
        {"the deepest made", game::SpiderController::kMaxIcoDepth, 12288, false},
        {"negative: none", -3, 12, true},
        {"past the int range: the deepest", 40, 12288, true},
        {"one too deep", game::SpiderController::kMaxIcoDepth + 1, 12288, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        auto* controller = world.Create("Spider")->AddComponent<game::SpiderController>();
        const std::vector<Vector3> coords = controller->GetIcoSphereCoords(c.depth);
        // Fatal on a mismatch, because the lines below index up to 11.
        ASSERT_EQ(coords.size(), c.count);
        EXPECT_EQ(world.WarningCount() > 0, c.warned);
        // 1.618034 is the golden ratio, which gives the corners of an icosahedron. The first,
        // fourth and last corner pin the order of the twelve.
        EXPECT_EQ(coords[0], Vector3(1.618034f, 1, 0));
        EXPECT_EQ(coords[3], Vector3(0, -1.618034f, 1));
        EXPECT_EQ(coords[11], Vector3(0, -1.618034f, -1));
        // Entries from 12 on are reserved by the count but stay zero, at whatever depth.
        for (size_t i = 12; i < coords.size(); ++i) ASSERT_EQ(coords[i], Vector3(0.0f)) << i;
    }
}

TEST(SpiderController, ProbesAverageTheGroundTheyHitAndAnswerThePointWhenNothingIsThere) {
    engine::testing::World world;
    auto* controller = world.Create("Spider")->AddComponent<game::SpiderController>();
    const Vector3 up(0, 1, 0), forward(0, 0, 1);
    // Empty world: the point and up come back unchanged.
    auto none = game::SpiderController::GetClosestPoint(Vector3(1, 2, 3), forward, up, 1.0f, 0.2f, 2.0f, 25.0f, 8);
    // Element 0 of the answer is the point, element 1 the up direction.
    EXPECT_EQ(none[0], Vector3(1, 2, 3));
    EXPECT_EQ(none[1], up);
    none = controller->GetClosestPointIco(Vector3(1, 2, 3), up, 1.0f);
    EXPECT_EQ(none[0], Vector3(1, 2, 3));
    // The probe leaves its ray count behind in raysNb: 12, one for each icosahedron corner.
    EXPECT_EQ(controller->raysNb, 12);

    // Ground whose top is 0.5 below the point: the answer moves down towards it, up stays up.
    engine::GameObject* ground = world.Create("Ground");
    // The box is 1 high and centred at -1, so its top is at -0.5.
    ground->transform()->SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    ground->AddComponent<engine::BoxCollider>()->size = Vector3(50.0f, 1.0f, 50.0f);
    world.Frame();
    const auto ring =
        game::SpiderController::GetClosestPoint(Vector3(0, 0, 0), forward, up, 1.0f, 0.2f, 2.0f, 25.0f, 8);
    // The ring has to come down more than 0.3 of the 0.5 to the ground, while the icosahedron
    // probe below is only asked to move down noticeably.
    EXPECT_LT(ring[0].y, -0.3f);
    EXPECT_GT(engine::Normalize(ring[1]).y, 0.99f);
    const auto ico = controller->GetClosestPointIco(Vector3(0, 0, 0), up, 1.0f);
    EXPECT_LT(ico[0].y, -0.05f);
}

TEST(SpiderController, AStillBodyKeepsItsLastVelocityAndAnyWeightStaysFinite) {
    // One positive weight, then zero and two negative ones, which must behave as no weight at all.
    for (const float smoothness : {5.0f, 0.0f, -1.0f, -4.0f}) {
        SCOPED_TRACE(smoothness);
        engine::testing::World world;
        engine::GameObject* body = world.Create("Spider");
        body->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
        auto* controller = body->AddComponent<game::SpiderController>();
        controller->smoothness = smoothness;
        world.Frame();
        // The body starts at x = 3, so an estimate measured from the origin would show a jump of 3
        // here.
        EXPECT_EQ(controller->velocity, Vector3(0.0f)) << "measured from where it starts";
        // Velocity is distance per frame, not per second: steps of 0.1 must settle at 0.1 after 60
        // frames.
        for (int f = 0; f < 60; ++f) {
            body->transform()->SetPosition(body->transform()->position() + Vector3(0.0f, 0.0f, 0.1f));
            world.Frame();
        }
        EXPECT_NEAR(controller->velocity.z, 0.1f, 1e-3f);
        world.Frames(400);
        // Standing still: with no weight the last motion is kept as it was; with weight it fades
        // but never to nothing.
        if (smoothness <= 0.0f)
            EXPECT_NEAR(controller->velocity.z, 0.1f, 1e-4f);
        else
            EXPECT_LT(controller->velocity.z, 0.001f);
        // Holds for both branches above, so even after 400 still frames the direction of the last
        // motion can be read from the sign.
        EXPECT_GT(controller->velocity.z, 0.0f);
        EXPECT_TRUE(std::isfinite(controller->velocity.z));
    }
}

// A body one above a flat ground, four feet at (+-1, 0, +-1).
struct PrototypeRig {
    // Declared first because the pointers below refer to objects that live in this world.
    engine::testing::World world;
    engine::GameObject* body = nullptr;
    game::SpiderProceduralAnimation* animation = nullptr;

    PrototypeRig() {
        engine::GameObject* ground = world.Create("Ground");
        // Height 1 centred at -0.5 puts the top of the ground at y = 0.
        ground->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->size = Vector3(100.0f, 1.0f, 100.0f);
        body = world.Create("Spider");
        body->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        animation = body->AddComponent<game::SpiderProceduralAnimation>();
        // Rest positions are local to the body. The body stands at y = 1, so a local y of -1 puts
        // each foot at world height 0, on the ground.
        for (const Vector3& rest : {Vector3(1, -1, 1), Vector3(-1, -1, 1), Vector3(1, -1, -1), Vector3(-1, -1, -1)}) {
            engine::GameObject* foot = world.Create("Foot", body->transform());
            foot->transform()->SetLocalPosition(rest);
            animation->legTargets.emplace_back(foot->transform());
        }
        // Run after the four feet are registered, so the animation's first frame already finds
        // them in place.
        world.Frame();
    }
    // Shifts the body without running a frame, so the caller decides when the animation sees it.
    void Move(const Vector3& by) { body->transform()->SetPosition(body->transform()->position() + by); }
};

// The frame after the move is the first of the step, the loop runs the second to the eighth, and
// one more frame lands the foot. During the flight the foot's transform moves while
// lastLegPositions keeps the lift-off point; both agree again on landing.
TEST(SpiderProceduralAnimation, AStepMovesForEightPhysicsStepsAndLandsOnTheNinth) {
    PrototypeRig rig;
    EXPECT_EQ(rig.animation->SteppingLeg(), -1) << "standing still, no foot is out of place";
    // A shift of 0.6 in one go is enough to put a foot out of place and start a step.
    rig.Move(Vector3(0.0f, 0.0f, 0.6f));
    rig.world.Frame();
    const int leg = rig.animation->SteppingLeg();
    // Fatal, because -1 means no stepping leg and the value is used as an index next.
    ASSERT_GE(leg, 0);
    const Vector3 from = rig.animation->lastLegPositions[size_t(leg)];
    engine::Transform* foot = rig.animation->legTargets[size_t(leg)].Get();
    float highest = 0.0f;
    for (int move = 2; move <= 8; ++move) {
        rig.world.Frame();
        EXPECT_EQ(rig.animation->SteppingLeg(), leg) << "move " << move;
        EXPECT_EQ(rig.animation->lastLegPositions[size_t(leg)], from) << "still planted where it lifted";
        // The peak is gathered over the whole flight, so the check below does not depend on the
        // frame in which the arc is highest.
        highest = std::max(highest, foot->position().y);
    }
    EXPECT_GT(highest, 0.1f);
    // A step counts when it lands, not when it starts.
    EXPECT_EQ(rig.animation->StepsTaken(), 0);
    rig.world.Frame();
    EXPECT_EQ(rig.animation->StepsTaken(), 1);
    EXPECT_EQ(rig.animation->legMoving[0], false);
    EXPECT_NEAR(foot->position().y, 0.0f, 1e-3f) << "landed on the ground";
    EXPECT_GT(foot->position().z, from.z + 0.5f) << "ahead, where the body went";
    // The planted position is updated on landing, to exactly where the foot came down.
    EXPECT_EQ(rig.animation->lastLegPositions[size_t(leg)], foot->position());
}

TEST(SpiderProceduralAnimation, TheBodyKeepsItsLastVelocityEstimateWhenItStops) {
    PrototypeRig rig;
    // Forty frames of 0.05 carry the body 2 units along x, far enough for several steps.
    for (int f = 0; f < 40; ++f) {
        rig.Move(Vector3(0.05f, 0.0f, 0.0f));
        rig.world.Frame();
    }
    const Vector3 moving = rig.animation->velocity;
    EXPECT_NEAR(moving.x, 0.05f, 0.005f);
    rig.world.Frames(30);
    EXPECT_GT(rig.animation->velocity.x, 0.0f);
    // Equality is allowed: the estimate may be held or may shrink after the stop, but it must not
    // grow or reach zero.
    EXPECT_LE(rig.animation->velocity.x, moving.x);
    EXPECT_EQ(rig.animation->velocity, rig.animation->lastVelocity);
    EXPECT_GT(rig.animation->StepsTaken(), 3) << "the feet followed the body";
}

}  // namespace
