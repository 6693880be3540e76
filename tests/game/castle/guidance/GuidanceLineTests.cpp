/*
 * Checks the line drawn from the castle to a goal, and the markers that drift around their own
 * starting point, by moving bare transforms, stepping frames and reading the result back. Each
 * case builds a fresh world, so nothing carries over from one to the next. Positions set before
 * Line() are part of the first drawing, because Line() steps a frame itself; later changes need
 * another world.Frame() before the points are read. CheckpointWorld adds two linked markers to the
 * same castle and goal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/World.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/guidance/CheckPointMovement.h"
#include "game/castle/guidance/GuidanceLine_New.h"

namespace {

using engine::Vector3;

// The player castle with a bare chassis that tests move by hand, and a goal.
struct GuidanceWorld {
    engine::testing::World world;
    game::PlayerCastle* castle = nullptr;
    engine::Transform* chassis = nullptr;
    engine::Transform* goal = nullptr;

    // The chassis is a child of the castle root and is reached through currentChassis. Tests move
    // the chassis alone and leave the root at the origin, and the line's start is expected to
    // follow the chassis.
    GuidanceWorld() {
        engine::GameObject* root = world.Create("PlayerCastle");
        castle = root->AddComponent<game::PlayerCastle>();
        engine::GameObject* c = world.Create("Chassis", root->transform());
        castle->currentChassis = c->AddComponent<castletest::TestChassis>();
        chassis = c->transform();
        goal = world.Create("Goal")->transform();
    }

    game::GuidanceLine_New* Line(int minPoints = 10, int points = 20, float yOffset = 0.0f) {
        engine::GameObject* go = world.Create("Guidance Line");
        // The object stays inactive until the goal, limits and offset are set, so the component
        // never runs with half of its fields filled in.
        go->SetActive(false);
        go->AddComponent<engine::LineRenderer>();
        auto* line = go->AddComponent<game::GuidanceLine_New>();
        line->endPoint = goal;
        line->minPointsPerSegment = minPoints;
        line->pointsPerSegment = points;
        line->Y_Offset = yOffset;
        go->SetActive(true);
        world.Frame();
        return line;
    }

    // Returns a reference to the renderer's own list, not a copy, so its contents can change with
    // the next frame.
    static const std::vector<Vector3>& Shown(const game::GuidanceLine_New* line) {
        return line->lineRenderer->positions();
    }
};

TEST(GuidanceLine, PointCountFollowsTheDistanceToTheGoal) {
    struct Case {
        float distance;
        int points;
    };
    // Four points per unit with the defaults, never fewer than 10 nor more than 20.
    const Case cases[] = {{1.0f, 10}, {2.7f, 10}, {2.75f, 11}, {4.0f, 16}, {5.0f, 20}, {8.0f, 20}, {0.0f, 10}};
    // The product of distance and density is cut down, not rounded: 2.7 x 4 = 10.8 gives 10, while
    // 2.75 x 4 gives exactly 11. Distance 0 is lifted to 10, and 8 x 4 = 32 is held at 20.
    for (const Case& c : cases) {
        GuidanceWorld w;
        w.goal->SetPosition({0.0f, 0.0f, c.distance});
        const game::GuidanceLine_New* line = w.Line();
        EXPECT_EQ(int(GuidanceWorld::Shown(line).size()), c.points) << "distance " << c.distance;
        ASSERT_EQ(line->segments.size(), 1u);
        EXPECT_EQ(int(line->segments[0].size()), c.points);
    }
}

TEST(GuidanceLine, PointsRunStraightFromTheRaisedCastleToTheGoalCloserAtBothEnds) {
    GuidanceWorld w;
    w.chassis->SetPosition({2.0f, 0.0f, 0.0f});
    w.goal->SetPosition({2.0f, 0.0f, 10.0f});
    // The offset of 1.5 lifts the castle's end only: the first point is expected at y = 1.5 and
    // the last at y = 0.
    const game::GuidanceLine_New* line = w.Line(10, 20, 1.5f);
    const std::vector<Vector3>& points = GuidanceWorld::Shown(line);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_NEAR(points.front().y, 1.5f, 1e-5f);
    EXPECT_NEAR(points.front().z, 0.0f, 1e-5f);
    EXPECT_NEAR(points.back().z, 10.0f, 1e-4f);
    EXPECT_NEAR(points.back().y, 0.0f, 1e-5f);
    // Starts below the first point's z of 0, so the first comparison passes and later ones check
    // that the line never runs backwards.
    float previous = -1.0f;
    for (const Vector3& p : points) {
        EXPECT_NEAR(p.x, 2.0f, 1e-5f);
        EXPECT_GE(p.z, previous);
        previous = p.z;
    }
    // The control points (A, A, B, B) ease in and out: the first step is shorter than the middle one.
    EXPECT_LT(points[1].z - points[0].z, points[10].z - points[9].z);
    // Around the middle the easing is almost flat, so neighbouring steps are nearly equal.
    EXPECT_NEAR(points[10].z - points[9].z, points[9].z - points[8].z, 0.05f);
}

TEST(GuidanceLine, FollowsTheCastleAsItMovesAndKeepsItsLastLineWithoutOne) {
    GuidanceWorld w;
    w.goal->SetPosition({0.0f, 0.0f, 20.0f});
    const game::GuidanceLine_New* line = w.Line();
    EXPECT_EQ(GuidanceWorld::Shown(line).size(), 20u);

    // One unit from the goal gives 4 points, which the minimum lifts to 10.
    w.chassis->SetPosition({0.0f, 0.0f, 19.0f});
    w.world.Frame();
    ASSERT_EQ(GuidanceWorld::Shown(line).size(), 10u);
    EXPECT_NEAR(GuidanceWorld::Shown(line).front().z, 19.0f, 1e-5f);

    // Three units give 3 x 4 = 12 points, a count between both limits, so it can only come from
    // the new distance.
    w.chassis->SetPosition({0.0f, 0.0f, 17.0f});
    w.world.Frame();
    EXPECT_EQ(GuidanceWorld::Shown(line).size(), 12u);

    // Without a castle the line shows what it last drew.
    engine::Destroy(w.castle->gameObject());
    // The chassis went with its parent, so w.chassis must not be used from here on. The second
    // frame checks that the line also holds once the castle is gone.
    w.world.Frame();
    w.world.Frame();
    ASSERT_EQ(GuidanceWorld::Shown(line).size(), 12u);
    EXPECT_NEAR(GuidanceWorld::Shown(line).front().z, 17.0f, 1e-5f);
}

TEST(GuidanceLine, NewGoalAndMissingGoal) {
    GuidanceWorld w;
    // The first goal is 1 unit away (10 points) and the second 8 units along x (20 points), so
    // both the count and the last point show the switch.
    w.goal->SetPosition({0.0f, 0.0f, 1.0f});
    game::GuidanceLine_New* line = w.Line();
    engine::Transform* other = w.world.Create("Other")->transform();
    other->SetPosition({8.0f, 0.0f, 0.0f});
    line->SetEndPoint(other);
    w.world.Frame();
    ASSERT_EQ(GuidanceWorld::Shown(line).size(), 20u);
    EXPECT_NEAR(GuidanceWorld::Shown(line).back().x, 8.0f, 1e-4f);

    line->SetEndPoint(nullptr);
    // Moving the castle shows that nothing is redrawn without a goal: the first point stays at z =
    // 0, where the chassis stood before.
    w.chassis->SetPosition({0.0f, 0.0f, -5.0f});
    w.world.Frame();
    EXPECT_NEAR(GuidanceWorld::Shown(line).front().z, 0.0f, 1e-5f);
}

TEST(GuidanceLine, TooFewPointsStillMakeALineWithBothEnds) {
    // One point or none would leave the sampling parameter undefined (0 / 0).
    for (int fewest : {1, 0, -3}) {
        GuidanceWorld w;
        w.goal->SetPosition({0.0f, 0.0f, 0.1f});
        // The same number serves as minimum and maximum, so neither limit can supply the two
        // points expected; the component has to ensure them.
        const game::GuidanceLine_New* line = w.Line(fewest, fewest);
        const std::vector<Vector3>& points = GuidanceWorld::Shown(line);
        ASSERT_EQ(points.size(), 2u) << "fewest " << fewest;
        for (const Vector3& p : points) EXPECT_TRUE(std::isfinite(p.z));
        EXPECT_NEAR(points.back().z, 0.1f, 1e-5f);
    }
}

TEST(GuidanceLine, FirstCheckpointSetsTheDensity) {
    GuidanceWorld w;
    w.goal->SetPosition({0.0f, 0.0f, 30.0f});
    engine::Transform* checkpoint = w.world.Create("Checkpoint")->transform();
    checkpoint->SetPosition({0.0f, 0.0f, 3.0f});
    // Built by hand because Line() activates the object and steps a frame before returning, which
    // is too late to set checkPoints for the first drawing.
    engine::GameObject* go = w.world.Create("Guidance Line");
    go->SetActive(false);
    go->AddComponent<engine::LineRenderer>();
    auto* line = go->AddComponent<game::GuidanceLine_New>();
    line->endPoint = w.goal;
    line->checkPoints = {checkpoint};
    go->SetActive(true);
    w.world.Frame();
    // The checkpoint is 3 units away, giving 12 points; the goal at 30 units would give 20. The
    // line still ends at the goal.
    EXPECT_EQ(GuidanceWorld::Shown(line).size(), 12u);
    EXPECT_EQ(line->activecheckPoint.Get(), checkpoint);
    EXPECT_NEAR(GuidanceWorld::Shown(line).back().z, 30.0f, 1e-4f);
}

// A marker placed at the origin whose next checkpoint stands at (6, 0, 0).
struct CheckpointWorld : GuidanceWorld {
    game::CheckPointMovement* marker = nullptr;
    game::CheckPointMovement* next = nullptr;

    explicit CheckpointWorld(Vector3 castleAt) {
        // The castle is placed before the markers wake, so their first frame already sees it
        // there.
        chassis->SetPosition(castleAt);
        engine::GameObject* a = world.Create("Checkpoint A");
        engine::GameObject* b = world.Create("Checkpoint B");
        a->SetActive(false);
        b->SetActive(false);
        b->transform()->SetPosition({6.0f, 0.0f, 0.0f});
        marker = a->AddComponent<game::CheckPointMovement>();
        next = b->AddComponent<game::CheckPointMovement>();
        marker->nextCheckPoint = b->transform();
        marker->moveSpeed = 2.0f;
        // The marker starts before the one it reads.
        a->SetActive(true);
        b->SetActive(true);
        world.Frame();
    }

    Vector3 At() const { return marker->transform()->position(); }
};

TEST(CheckPointMovement, DriftsToItsCircleAndSlidesAlongItAsTheCastleMoves) {
    // Midpoint of the castle (0, 0, 6) and the next checkpoint (6, 0, 0): (3, 0, 3), far outside a circle of 1.
    CheckpointWorld w({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(w.marker->nextCheckPointStartPosition, Vector3(6.0f, 0.0f, 0.0f));
    // One frame is enough to be on the circle. From there the direction (3, 0, 3), scaled to
    // length 1, gives about (0.707, 0, 0.707).
    EXPECT_NEAR(engine::Distance(w.At(), Vector3(0.0f)), 1.0f, 1e-4f);
    w.world.Seconds(2.0f);
    EXPECT_NEAR(w.At().x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(w.At().z, std::sqrt(0.5f), 1e-3f);

    w.chassis->SetPosition({0.0f, 0.0f, -6.0f});
    w.world.Seconds(2.0f);
    EXPECT_NEAR(engine::Distance(w.At(), Vector3(0.0f)), 1.0f, 1e-3f);
    // It closes in on the circle point toward the new midpoint (3, 0, -3).
    EXPECT_NEAR(w.At().x, std::sqrt(0.5f), 0.03f);
    EXPECT_NEAR(w.At().z, -std::sqrt(0.5f), 0.03f);
    // The next checkpoint has no next of its own and stays put.
    EXPECT_EQ(w.next->transform()->position(), Vector3(6.0f, 0.0f, 0.0f));
}

TEST(CheckPointMovement, InsideItsCircleItWalksAtItsSpeedAndGoesBackWhenSwitchedOff) {
    // Midpoint (0.5, 0, 0) lies inside the circle of 1.
    CheckpointWorld w({-5.0f, 0.0f, 0.0f});
    const float afterFirstFrame = w.At().x;
    w.world.Frame();
    // The step is negative although the marker set out from 0: the first frame left it beyond x =
    // 0.5, and it walks back at speed 2.
    EXPECT_NEAR(w.At().x - afterFirstFrame, -2.0f * w.world.frameTime(), 1e-4f);
    w.world.Seconds(2.0f);
    EXPECT_NEAR(w.At().x, 0.5f, 0.05f);

    // Switching off returns the marker to the origin, where it was placed.
    w.marker->gameObject()->SetActive(false);
    EXPECT_EQ(w.At(), Vector3(0.0f));
}

}  // namespace
