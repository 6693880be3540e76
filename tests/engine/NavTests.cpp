/*
 * Sets up small scenes in code, runs them frame by frame and checks the navmesh, the agents that
 * walk it, the components that ask it for routes and the per-frame batched step. A scene is put
 * together in a fixed order: geometry first, then a build, whether asked for or left to the next
 * frame, then agents with a destination, then frames. Most geometry is one wall, 2 wide and 20
 * long, on a 40 x 40 floor, so expected lengths and positions follow from those sizes and the
 * agent radius. The wall helpers judge routes from the mesh, from agents and from route requests
 * alike. The later tests make the same floor and wall out of physics colliders and expect the same
 * routes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/BatchedUpdate.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/Seeker.h"
#include "engine/nav/SmoothPathAgent.h"
#include "engine/nav/VersionedBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

namespace {

using engine::NavMeshSource;
using engine::PathAgentBase;
using engine::Vector3;

// Expected positions below are worked out from this: a route clears the wall's end at z = 10 by
// passing at about 10.5, and the floor that ends at x = 20 can be stood on up to about 19.5.
constexpr float kRadius = 0.5f;  // the default agent radius the mesh is cut for

// Distance over the ground, with height left out, so a target hanging 1 above the floor can still
// be 0 away from an agent under it.
float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A 40 x 40 floor with its top at y = 0, and helpers to put walls, islands and agents on it.
struct NavScene {
    // Must stay above nav: members are initialised in the order they are declared, and nav's
    // initialiser already asks this world for its engine.
    engine::testing::World world;
    engine::NavMeshSystem* nav = world.engine().GetSystem<engine::NavMeshSystem>();

    // The box is laid round the object's own origin and placed by the transform, so a test that
    // later turns the object turns the box with it. The size is the full extent, not half of it.
    engine::GameObject* Box(const std::string& name, Vector3 center, Vector3 size, NavMeshSource::Kind kind) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<NavMeshSource>()->SetBox(Vector3(0.0f), size, kind);
        return go;
    }
    // A centre at -0.5 and a height of 1 put the top at y = 0; x and z run from -20 to 20.
    void Ground() { Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, NavMeshSource::Kind::Walkable); }
    // A wall across the straight line from x = -8 to x = 8, from z = -10 to z = 10.
    engine::GameObject* Wall() { return Box("Wall", {0, 1, 0}, {2, 2, 20}, NavMeshSource::Kind::Obstacle); }
    // Bakes what is in the scene at the time of the call, so geometry has to be placed before it.
    // The result can be queried without running a frame.
    bool Build() { return nav->BuildFromScene(); }

    // The tests count on frames of 0.02 seconds, so the default speed of 5 makes 0.1 units a
    // frame.
    template <typename Agent>
    Agent* MakeAgent(Vector3 at, float speed = 5.0f) {
        engine::GameObject* go = world.Create("Agent");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<Agent>();
        agent->maxSpeed = speed;
        return agent;
    }
};

// Closer to the wall (x within 1, z within 10) than the agent radius allows, less the voxel slack.
bool InsideWall(const Vector3& p) {
    // How far the point lies outside the wall's footprint along each axis, 0 when within it. For
    // (1.2, 0, 10.2) both are 0.2 and their hypot is 0.28, below 0.35, so that point is inside;
    // (1.5, 0, 0) gives 0.5 and is outside.
    const float dx = std::max(0.0f, std::abs(p.x) - 1.0f), dz = std::max(0.0f, std::abs(p.z) - 10.0f);
    return std::hypot(dx, dz) < kRadius - 0.15f;
}

// True when some point of the polyline lies inside the wall (sampled every 5 cm).
bool CrossesWall(const std::vector<Vector3>& corners) {
    // Starting at 1 pairs each corner with the one before. An empty or one-point route has no legs
    // and counts as not crossing, so a test that needs a real route has to check for one
    // separately.
    for (size_t i = 1; i < corners.size(); ++i) {
        // The + 1 keeps the divisor below from being 0 when two corners coincide. A leg of 0.12
        // gives 2 + 1 = 3 steps of 4 cm, and both of its ends are sampled.
        const int steps = int(engine::Distance(corners[i - 1], corners[i]) / 0.05f) + 1;
        for (int s = 0; s <= steps; ++s)
            if (InsideWall(engine::Lerp(corners[i - 1], corners[i], float(s) / float(steps)))) return true;
    }
    return false;
}

// The same wall is made in three ways, and each must give the same route, the same ray hit and the
// same free line past its end.
TEST(NavMeshTest, RouteBendsAroundTheWallAndRaysStopAtIt) {
    struct Case {
        const char* name;
        std::function<void(NavScene&)> wall;
    };
    const Case cases[] = {
        {"obstacle box", [](NavScene& scene) { scene.Wall(); }},
        {"obstacle triangles",
         [](NavScene& scene) {
             // The build input serves here just to turn a box into triangles. The vertices already
             // carry the wall's place, so the object that holds them is not moved.
             engine::NavMeshBuildInput solid;
             solid.AddBox({0, 1, 0}, {2, 2, 20}, {1, 0, 0, 0}, true);
             scene.world.Create("Wall")->AddComponent<NavMeshSource>()->SetTriangles(solid.vertices, solid.indices,
                                                                                     NavMeshSource::Kind::Obstacle);
         }},
        {"obstacle box turned a quarter",
         [](NavScene& scene) {
             // This straight wall is destroyed again before the build. What is left is a box 20
             // long in x which, turned 90 degrees about y, covers the same 2 x 20 footprint.
             scene.Wall();
             engine::GameObject* turned = scene.Box("Turned", {0, 1, 0}, {20, 2, 2}, NavMeshSource::Kind::Obstacle);
             turned->transform()->SetRotation(engine::Euler(0, 90, 0));
             engine::Destroy(scene.world.engine().Find("Wall"));
             // Runs a frame between the destruction and the build, so that the build meets the
             // scene with the turned wall alone.
             scene.world.Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        scene.Ground();
        c.wall(scene);
        ASSERT_TRUE(scene.Build());
        const engine::NavMesh& mesh = scene.nav->navMesh();
        ASSERT_FALSE(mesh.IsEmpty());

        engine::Path path;
        ASSERT_TRUE(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
        EXPECT_FALSE(path.error);
        EXPECT_TRUE(path.errorLog.empty());
        // Start, the two corners at one end of the wall, and the goal are the fewest points such a
        // route can have.
        ASSERT_GE(path.vectorPath.size(), 4u);
        EXPECT_FALSE(CrossesWall(path.vectorPath));
        // The farthest the route swings from the centre line, to either side: going round either
        // end is equally short, so the test takes both.
        float widest = 0.0f;
        for (const Vector3& corner : path.vectorPath) {
            widest = std::max(widest, std::abs(corner.z));
            EXPECT_NEAR(corner.y, 0.0f, 0.25f);
        }
        // At least 10 + 0.5 - 0.1 = 10.4: past the wall's end by the agent radius, less a little
        // for the voxels.
        EXPECT_GT(widest, 10.0f + kRadius - 0.1f);
        // Round one end of the wall: 2 x hypot(8, 10.5) is about 26.4, plus a little for the voxel margin.
        EXPECT_GT(path.GetTotalLength(), 25.5f);
        // The upper bound turns away routes that go round but wander on the way.
        EXPECT_LT(path.GetTotalLength(), 29.0f);
        EXPECT_NEAR(Across(path.vectorPath.front(), {-8, 0, 0}), 0.0f, 0.01f);
        EXPECT_NEAR(Across(path.vectorPath.back(), {8, 0, 0}), 0.0f, 0.01f);

        engine::NavMeshHit hit;
        // Raycast returns true when something blocks the line, not when the line is free.
        EXPECT_TRUE(mesh.Raycast({-8, 0, 0}, {8, 0, 0}, hit));
        // The wall's near face is at x = -1 and the mesh ends a radius before it, so the ray stops
        // at about -1.5.
        EXPECT_NEAR(hit.position.x, -1.0f - kRadius, 0.35f);
        // The normal points back toward the side the ray came from.
        EXPECT_LT(hit.normal.x, -0.9f);
        // At z = 15 the line passes well beyond the wall's end at 10 plus the radius, so nothing
        // stops it.
        EXPECT_FALSE(mesh.Raycast({-8, 0, 15}, {8, 0, 15}, hit));
    }
}

TEST(NavMeshTest, SamplePositionFindsTheNearestFloorWithinTheDistance) {
    NavScene scene;
    scene.Ground();
    scene.Wall();
    ASSERT_TRUE(scene.Build());
    struct Case {
        const char* name;
        Vector3 point;
        float maxDistance;
        bool hit;
        Vector3 expected;
    };
    // Reach is what separates hits from misses. A height of 1.5 is within 2 and one of 5 is not;
    // from x = 22 the usable edge at 19.5 is 2.5 away, within 3, while from x = 30 it is 10.5
    // away. The point inside the wall moves out to x = 1.5, its nearer side.
    const Case cases[] = {
        {"above the floor", {3, 1.5f, 4}, 2.0f, true, {3, 0, 4}},
        {"too high above it", {3, 5, 4}, 2.0f, false, {}},
        {"inside the wall, pushed out by the radius", {0.5f, 0, 0}, 3.0f, true, {1.0f + kRadius, 0, 0}},
        {"beyond the edge", {22, 0, 0}, 3.0f, true, {20.0f - kRadius, 0, 0}},
        {"beyond the edge, out of reach", {30, 0, 0}, 3.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NavMeshHit hit;
        EXPECT_EQ(scene.nav->navMesh().SamplePosition(c.point, c.maxDistance, hit), c.hit);
        // The flag in the result has to agree with the return value on a miss too, since the same
        // struct can be read later without that value.
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.35f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.25f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.35f);
        // The distance is measured in all three axes from the point asked about, so the first
        // case, 1.5 above the floor, gives about 1.5 and not 0.
        EXPECT_NEAR(hit.distance, engine::Distance(c.point, hit.position), 1e-4f);
    }
}

TEST(NavMeshTest, RoutesThatCannotBeMadeAreErrorsWithAReason) {
    NavScene scene;
    engine::Path path;
    // Asking before anything is built is an ordinary failure with a reason, not a crash.
    EXPECT_FALSE(scene.nav->navMesh().CalculatePath({0, 0, 0}, {5, 0, 5}, path));
    EXPECT_TRUE(path.error);
    EXPECT_EQ(path.errorLog, "No navmesh has been built");

    scene.Ground();
    // The island covers x from 145 to 155 while the ground ends at 20, so both are floor but no
    // route joins them.
    scene.Box("Island", {150, -0.5f, 0}, {10, 1, 10}, NavMeshSource::Kind::Walkable);
    ASSERT_TRUE(scene.Build());
    struct Case {
        const char* name;
        Vector3 from, to;
        const char* reason;
    };
    const Case cases[] = {
        {"end on a floor not joined to the start", {0, 0, 0}, {150, 0, 0}, "cannot be reached"},
        {"end far from any floor", {0, 0, 0}, {0, 0, 400}, "end point is too far"},
        {"start far from any floor", {0, 60, 0}, {5, 0, 5}, "start point is too far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so that finding it empty afterwards proves the failed query cleared
        // it and did not just leave it alone.
        std::vector<Vector3> corners{{1, 1, 1}};
        EXPECT_FALSE(scene.nav->navMesh().CalculatePath(c.from, c.to, path));
        EXPECT_TRUE(path.error);
        // A failed path counts as done: whoever waits for IsDone has to look at error as well. The
        // same Path is used for every case, so each failure must also replace the reason of the
        // one before.
        EXPECT_TRUE(path.IsDone());
        EXPECT_NE(path.errorLog.find(c.reason), std::string::npos) << path.errorLog;
        EXPECT_FALSE(scene.nav->navMesh().CalculatePath(c.from, c.to, corners));
        EXPECT_TRUE(corners.empty());
    }
}

TEST(NavMeshTest, RebuildingWithAWallAcrossTheFloorCutsTheRoute) {
    NavScene scene;
    scene.Ground();
    ASSERT_TRUE(scene.Build());
    const uint64_t before = scene.nav->navMesh().version();
    std::vector<Vector3> corners;
    ASSERT_TRUE(scene.nav->navMesh().CalculatePath({-8, 0, 0}, {8, 0, 0}, corners));
    // Two corners, start and end, mean a straight line. It shows that the route was free before
    // the barrier went in.
    EXPECT_EQ(corners.size(), 2u);

    // 44 long, it reaches from z = -22 to 22 and so past both edges of the 40 wide floor, which
    // leaves no way round.
    scene.Box("Barrier", {0, 1, 0}, {2, 2, 44}, NavMeshSource::Kind::Obstacle);
    scene.world.Frame();  // a new source makes the system rebuild in its next phase
    // The version is compared for being different, not for being larger.
    EXPECT_NE(scene.nav->navMesh().version(), before);
    engine::Path path;
    EXPECT_FALSE(scene.nav->navMesh().CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_NE(path.errorLog.find("cannot be reached"), std::string::npos);
    // The Path overload keeps the way as far as it gets, even though it reports an error; the
    // overload that fills a plain vector comes back empty in such a case.
    ASSERT_FALSE(path.vectorPath.empty());
    EXPECT_LT(path.vectorPath.back().x, -1.0f);  // the partial way ends on the near side
}

// Building again only the tiles a change reaches gives the mesh a full build gives.
TEST(NavMeshTest, AnUpdateBuildsOnlyTheTouchedTilesAndRoutesAsAFullBuild) {
    engine::NavMeshBuildSettings settings;
    settings.tileSize = 8.0f;  // a 40 x 40 floor in 5 x 5 tiles
    // The floor is fed straight into a build input, without a world. The last argument tells
    // ground from obstacle: true here, false for the rock below.
    auto floor = [] {
        engine::NavMeshBuildInput input;
        input.AddBox({0, -0.5f, 0}, {40, 1, 40}, {1, 0, 0, 0}, true);
        return input;
    };
    auto withRock = [&](Vector3 at) {
        engine::NavMeshBuildInput input = floor();
        input.AddBox(at, {2, 2, 2}, {1, 0, 0, 0}, false);
        return input;
    };
    struct Case {
        const char* name;
        engine::NavMeshBuildInput input;
        engine::NavMeshBuildSettings settings;
        // Which tiles are built again.
        enum Built { None, Few, All } built;
    };
    // A different agent radius moves the mesh's edges in every tile, so no tile of the old build
    // can be kept.
    engine::NavMeshBuildSettings finer = settings;
    finer.agentRadius = 0.3f;
    // The extra floor covers x from 26 to 34 and so stretches the bounds of the whole input, for
    // which a build of all tiles is expected.
    engine::NavMeshBuildInput wider = withRock({-12, 1, 0});
    wider.AddBox({30, -0.5f, 0}, {8, 1, 8}, {1, 0, 0, 0}, true);
    // Each case follows the one before, as play would.
    const Case cases[] = {
        {"a rock", withRock({-12, 1, 0}), settings, Case::Few},
        {"nothing changed", withRock({-12, 1, 0}), settings, Case::None},
        {"the rock moved across tile borders", withRock({4, 1, 4}), settings, Case::Few},
        {"the rock gone", floor(), settings, Case::Few},
        {"the world grew", wider, settings, Case::All},
        {"other settings", wider, finer, Case::All},
    };
    // This mesh lives through all the cases and is updated again and again, while a fresh one is
    // built for each case to compare with.
    engine::NavMesh updated;
    ASSERT_TRUE(updated.Build(floor(), settings));
    // The third route runs through the first rock's place and the fourth through the second's, so
    // a tile left out of date would show as a different route.
    const std::pair<Vector3, Vector3> routes[] = {
        {{-18, 0, 0}, {18, 0, 0}}, {{0, 0, -18}, {5, 0, 18}}, {{-12, 0, -5}, {-12, 0, 5}}, {{3, 0, 3}, {6, 0, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = updated.version();
        ASSERT_TRUE(updated.Update(c.input, c.settings));
        engine::NavMesh fresh;
        ASSERT_TRUE(fresh.Build(c.input, c.settings));
        const int built = updated.lastBuiltTileCount();
        if (c.built == Case::Few) {
            EXPECT_GT(built, 0);
            // With tiles counted from the floor's corner, borders fall at -12, -4, 4 and 12. The
            // rock at (-12, 0) lies in 2 tiles and the one at (4, 4) in 4, so moving it touches 2
            // + 4 = 6 of the 25.
            EXPECT_LE(built, 6) << "the tiles under the rock and those whose borders reach it";
        } else {
            EXPECT_EQ(built, c.built == Case::All ? fresh.lastBuiltTileCount() : 0);
        }
        // The version changes exactly when something was built, so code that watches it does not
        // start over for an update without effect.
        EXPECT_EQ(updated.version() != before, c.built != Case::None);
        EXPECT_EQ(updated.polygonCount(), fresh.polygonCount());
        EXPECT_EQ(updated.tileCount(), fresh.tileCount());
        for (const auto& [from, to] : routes) {
            std::vector<Vector3> a, b;
            // Both meshes must agree on whether there is a route, and the corners below are
            // compared exactly, with no tolerance.
            EXPECT_EQ(updated.CalculatePath(from, to, a), fresh.CalculatePath(from, to, b));
            EXPECT_EQ(a, b);
        }
    }
}

// Runs frames until the agent reaches the end of its route, or the limit passes.
int WalkToEnd(NavScene& scene, PathAgentBase* agent, int limit, const std::function<void()>& eachFrame = {}) {
    // Counts from 1, so a result above 0 is the number of frames taken and -1 means the limit
    // passed. Callers must check this, or they would go on to test an agent still under way.
    for (int i = 1; i <= limit; ++i) {
        scene.world.Frame();
        // Runs after the frame but before the arrival check, so it also sees the frame in which
        // the agent arrives. The test for an empty function is needed because calling one throws.
        if (eachFrame) eachFrame();
        if (agent->reachedEndOfPath()) return i;
    }
    return -1;
}

TEST(PathAgentTest, WalksAroundTheWallAtItsSpeedAndStopsAtTheStopDistance) {
    struct Case {
        const char* name;
        bool smooth;
        float stopDistance;
    };
    const Case cases[] = {
        {"follower, no stop distance", false, 0.0f}, {"follower, short stop", false, 0.2f},
        {"follower, long stop", false, 3.0f},        {"smooth, no stop distance", true, 0.0f},
        {"smooth, short stop", true, 0.2f},          {"smooth, long stop", true, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        scene.Ground();
        scene.Wall();
        ASSERT_TRUE(scene.Build());
        // The two agent types are unrelated pointers to the conditional operator, so one side is
        // cast to the common base and the other converts to it.
        PathAgentBase* agent = c.smooth
                                   ? static_cast<PathAgentBase*>(scene.MakeAgent<engine::SmoothPathAgent>({-8, 0, 0}))
                                   : scene.MakeAgent<engine::PathAgent>({-8, 0, 0});
        agent->endReachedDistance = c.stopDistance;
        agent->destination = {8, 0, 0};
        // No route exists yet, and an agent without one must not claim to have arrived.
        EXPECT_FALSE(agent->reachedDestination());

        // One frame is enough to search the route and set it; this first frame may also take a
        // step along it.
        scene.world.Frame();
        ASSERT_TRUE(agent->hasPath());
        EXPECT_FALSE(agent->pathPending());
        const float total = agent->remainingDistance();
        EXPECT_GT(total, 25.0f);
        if (!c.smooth) {
            // One second at 5 units per second takes exactly 5 units off the route.
            scene.world.Seconds(1.0f);
            EXPECT_NEAR(total - agent->remainingDistance(), 5.0f, 0.05f);
            EXPECT_NEAR(engine::Magnitude(agent->velocity()), 5.0f, 0.05f);
        }
        bool intoWall = false;
        // A route of about 26.4 at speed 5 takes some 265 frames, so 600 leaves room for the
        // smooth kind to speed up and slow down.
        const int frames =
            WalkToEnd(scene, agent, 600, [&] { intoWall |= InsideWall(agent->transform()->position()); });
        ASSERT_GT(frames, 0);
        EXPECT_FALSE(intoWall);
        const Vector3 at = agent->transform()->position();
        EXPECT_NEAR(at.y, 0.0f, 0.25f);
        // The agent halts when the way still to go equals the stop distance, so with 3.0 it stands
        // 3 short of the end, measured along the route.
        EXPECT_NEAR(agent->remainingDistance(), c.stopDistance, 0.01f);
        if (c.stopDistance == 0.0f) {
            EXPECT_EQ(agent->remainingDistance(), 0.0f);  // standing on the end, not a hair short of it
        }
        EXPECT_NEAR(Across(at, {8, 0, 0}), c.stopDistance, 0.02f);
        EXPECT_TRUE(agent->reachedDestination());

        // Standing at the end: no more motion, and the transform faces the last leg (toward +x, -z or +z).
        scene.world.Frames(10);
        EXPECT_EQ(agent->transform()->position(), at);
        EXPECT_EQ(agent->velocity(), Vector3(0.0f));
        // The last leg runs from about (1.5, 10.5) to (8, 0), or the same mirrored in z. Its
        // direction is 6.5 along x over a length of 12.3, about 0.53, so 0.3 leaves room for a
        // turn not quite finished.
        EXPECT_GT(agent->transform()->forward().x, 0.3f);
    }
}

TEST(PathAgentTest, KeepsItsHeightOnARaisedFloor) {
    NavScene scene;
    scene.Ground();
    // Centre 0.25 and height 0.5 put the top at 0.5. The step covers x from -3 to 3 and is low
    // enough to be walked onto.
    scene.Box("Step", {0, 0.25f, 0}, {6, 0.5f, 40}, NavMeshSource::Kind::Walkable);
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::PathAgent>({-8, 0, 0}, 4.0f);
    agent->destination = {8, 0, 0};
    float highest = -1.0f;
    ASSERT_GT(WalkToEnd(scene, agent, 400,
                        [&] {
                            const Vector3 p = agent->transform()->position();
                            // Heights are checked well on the step and well off it. The stretch
                            // between 2 and 5 is left out, since the height changes there.
                            if (std::abs(p.x) < 2.0f) {
                                EXPECT_NEAR(p.y, 0.5f, 0.25f);
                            }
                            if (std::abs(p.x) > 5.0f) {
                                EXPECT_NEAR(p.y, 0.0f, 0.25f);
                            }
                            highest = std::max(highest, p.y);
                        }),
              0);
    // Proves the climb took place: 0.3 is more than the 0.25 that the checks on the low floor let
    // through.
    EXPECT_GT(highest, 0.3f);
}

TEST(PathAgentTest, FollowsAMovingTargetThroughTheDestinationSetter) {
    NavScene scene;
    scene.Ground();
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::PathAgent>({-15, 0, -15}, 4.0f);
    agent->endReachedDistance = 0.5f;
    engine::GameObject* target = scene.world.Create("Target");
    target->transform()->SetPosition({0, 1, 0});  // above the floor, as a body's centre would be
    auto* setter = agent->gameObject()->AddComponent<engine::DestinationSetter>();
    // The setter holds the target's transform and writes its position into the agent's
    // destination, so the test itself does not touch the destination.
    setter->target = target->transform();

    // The target runs along +x at 1 unit per second; the agent closes in, its destination always current.
    float last = engine::Mathf::Infinity;
    int shrinking = 0;
    // 150 frames are 3 seconds, in which the target goes from x = 0 to x = 3.
    for (int i = 0; i < 150; ++i) {
        target->transform()->SetPosition(target->transform()->position() + Vector3(0.02f, 0, 0));
        scene.world.Frame();
        // The destination is the target's exact position, height included; bringing it down to the
        // floor is left to the route search.
        EXPECT_EQ(agent->destination, target->transform()->position());
        // Compared at every tenth frame, 15 times in all. The start value of infinity lets the
        // first comparison pass.
        if (i % 10 == 9) {
            EXPECT_LT(agent->remainingDistance(), last);
            shrinking += agent->remainingDistance() < last;
            last = agent->remainingDistance();
        }
    }
    EXPECT_EQ(shrinking, 15);
    // The route was searched again as the target moved: its end is near the target, not where it started.
    std::vector<Vector3> rest;
    agent->GetRemainingPath(rest);
    // The target is at x = 3 by now, so a route that ends beyond 2 was searched within about the
    // last second.
    EXPECT_GT(rest.back().x, 2.0f);

    // Once the target stands, the agent arrives; a target lifted 1 above the floor still counts as reached.
    ASSERT_GT(WalkToEnd(scene, agent, 400), 0);
    scene.world.Frames(30);
    EXPECT_TRUE(agent->reachedDestination());
    // The stop distance is 0.5, and the 1 unit of height between the two does not count.
    EXPECT_LE(Across(agent->transform()->position(), target->transform()->position()), 0.5f + 0.01f);

    // A destroyed target leaves the destination where it was.
    const Vector3 kept = agent->destination;
    engine::Destroy(target);
    scene.world.Frames(2);
    EXPECT_EQ(agent->destination, kept);
}

// Chasing a target round a wall: the routes the agent follows, old corridors reused or not, keep off
// the wall, lead to where the target was and are as short as a fresh search from where the agent stands.
TEST(PathAgentTest, ChasingRoundAWallFollowsRoutesAsShortAsFreshOnes) {
    NavScene scene;
    scene.Ground();
    scene.Wall();
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::PathAgent>({-8, 0, -4}, 3.0f);
    engine::GameObject* target = scene.world.Create("Target");
    target->transform()->SetPosition({6, 0, -6});
    agent->gameObject()->AddComponent<engine::DestinationSetter>()->target = target->transform();
    const engine::NavMesh& mesh = scene.nav->navMesh();
    // The target goes up the far side, round the wall's end and back down the near side.
    const Vector3 legs[] = {{6, 0, 14}, {-6, 0, 14}, {-6, 0, -2}};
    std::vector<Vector3> rest;
    int checked = 0;
    for (const Vector3& to : legs) {
        while (Across(target->transform()->position(), to) > 0.05f) {
            const Vector3 at = target->transform()->position();
            // A step of 0.04 a frame is 2 units per second against the agent's 3. The loop goes on
            // just while more than 0.05 is left, so the division is never by 0.
            target->transform()->SetPosition(at + (to - at) * std::min(1.0f, 0.04f / Across(at, to)));
            scene.world.Frame();
            // Until the first route is set there is nothing to compare.
            if (!agent->hasPath()) continue;
            agent->GetRemainingPath(rest);
            ASSERT_FALSE(CrossesWall(rest));
            // Searched at most a repath period ago, while the target moved 1 unit in that time.
            EXPECT_LE(Across(rest.back(), agent->destination), 1.05f);
            engine::Path fresh;
            // Searched between the ends of the agent's own route and not to the target's present
            // place, which the agent may not know of yet. The lengths can then be compared
            // directly.
            ASSERT_TRUE(mesh.CalculatePath(rest.front(), rest.back(), fresh));
            EXPECT_LE(agent->remainingDistance(), fresh.GetTotalLength() * 1.03f + 0.05f);
            ++checked;
        }
    }
    // The legs are 20, 12 and 16 long, 48 / 0.04 = 1200 frames in all. Without this count the test
    // could pass with hardly any frame checked.
    EXPECT_GT(checked, 900);
    // A target that jumps to the far side is reached round the wall, not by walking the old route on.
    scene.world.Seconds(1.0f);
    target->transform()->SetPosition({4, 0, 0});
    // Longer than the half second between searches that the limit above implies, so the route must
    // have been planned again for the new place.
    scene.world.Seconds(0.6f);
    agent->GetRemainingPath(rest);
    EXPECT_FALSE(CrossesWall(rest));
    EXPECT_LE(Across(rest.back(), {4, 0, 0}), 0.05f);
    ASSERT_GT(WalkToEnd(scene, agent, 600), 0);
    EXPECT_TRUE(agent->reachedDestination());
}

// With room for only a few search steps per frame, searches run over several frames, one after the
// other, and each ends with the very route a search at once gives.
TEST(PathAgentTest, SearchesBeyondTheFramesBudgetGoOnInLaterFramesToTheSameRoutes) {
    NavScene scene;
    scene.Ground();
    // Rocks stand on every other cell of a 7 x 7 grid, like the dark squares of a chessboard: 25
    // of 49. They make the searches long enough to need many steps.
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            if ((x + z) % 2 == 0)
                scene.Box("Rock", {float(x) * 5.0f + 1.0f, 1, float(z) * 5.0f - 1.0f}, {1.5f, 2, 2.5f},
                          NavMeshSource::Kind::Obstacle);
    ASSERT_TRUE(scene.Build());
    // A limit this low stretches a search over several frames. The direct queries to the mesh
    // further down still give a whole route at once.
    scene.nav->maxPathSearchStepsPerFrame = 3;
    std::vector<engine::PathAgent*> agents;
    // Twelve agents 30 degrees apart fill a circle of radius 17. Each heads for nearly the
    // opposite side, turned by 0.3 radians, so that the routes do not all cross at the centre.
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 0.5236f;
        agents.push_back(scene.MakeAgent<engine::PathAgent>({17.0f * std::cos(a), 0, 17.0f * std::sin(a)}));
        agents.back()->destination = {-17.0f * std::cos(a + 0.3f), 0, -17.0f * std::sin(a + 0.3f)};
    }
    int frames = 0;
    // Both conditions are needed: before the first frame nothing is pending yet, but there is no
    // path either.
    while (agents[0]->pathPending() || !agents[0]->hasPath()) {
        ASSERT_LT(++frames, 200);
        scene.world.Frame();
        if (agents[0]->pathPending()) {
            // Searches are served in the order they were asked for, so the second agent cannot be
            // finished while the first still waits.
            EXPECT_TRUE(agents[1]->pathPending()) << "waits its turn";
        }
    }
    // More than one frame shows that the limit really split the search; otherwise the rest would
    // prove nothing.
    EXPECT_GT(frames, 1);
    for (engine::PathAgent* agent : agents) {
        SCOPED_TRACE(agent->position().x);
        if (!agent->hasPath()) {
            // Still searching: it has not moved yet, so the route is asked from where it started.
            while (agent->pathPending()) scene.world.Frame();
        }
        std::vector<Vector3> rest;
        agent->GetRemainingPath(rest);
        engine::Path fresh;
        ASSERT_TRUE(scene.nav->navMesh().CalculatePath(agent->position(), agent->destination, fresh));
        // Compared corner by corner without tolerance: splitting a search must not change its
        // result at all.
        EXPECT_EQ(rest, fresh.vectorPath);
    }
}

TEST(PathAgentTest, TeleportClearsTheRouteAndANewOneStartsFromThere) {
    NavScene scene;
    scene.Ground();
    scene.Wall();
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::PathAgent>({-8, 0, 0});
    agent->destination = {8, 0, 0};
    // 20 frames at 0.1 each bring the agent about 2 units on its way, so there is a route and a
    // speed for the teleport to clear.
    scene.world.Frames(20);
    ASSERT_TRUE(agent->hasPath());
    ASSERT_GT(engine::Magnitude(agent->velocity()), 1.0f);

    agent->Teleport({6, 3, 0});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->reachedEndOfPath());
    EXPECT_FALSE(agent->reachedDestination());
    // Without a route the distance is infinite and not 0, so code that compares it with a stop
    // distance does not take the agent for arrived.
    EXPECT_EQ(agent->remainingDistance(), engine::Mathf::Infinity);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    const Vector3 landed = agent->transform()->position();
    EXPECT_NEAR(landed.x, 6.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 0.0f, 0.25f);  // put down on the floor below

    scene.world.Frame();
    ASSERT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 2.0f - 0.1f, 0.15f);  // straight on, less one frame's walk

    // Keeping the route: it stays in force at once and is planned again from the new place.
    agent->Teleport({-8, 0, 5}, false);
    EXPECT_TRUE(agent->hasPath());
    scene.world.Frame();
    std::vector<Vector3> rest;
    agent->GetRemainingPath(rest);
    EXPECT_FALSE(CrossesWall(rest));
    // From (-8, 5) round the nearer end it is about 9.7 + 13.2 = 22.9, while the line straight
    // through the wall would be 16.8.
    EXPECT_GT(agent->remainingDistance(), 20.0f);
}

TEST(PathAgentTest, AnUnreachableDestinationLeavesTheAgentStandingWithAnError) {
    struct Case {
        const char* name;
        bool floor;
        Vector3 destination;
    };
    const Case cases[] = {
        {"no navmesh at all", false, {5, 0, 5}},
        {"floor not joined to the agent's", true, {150, 0, 0}},
        {"far from any floor", true, {0, 0, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        if (c.floor) {
            scene.Ground();
            scene.Box("Island", {150, -0.5f, 0}, {10, 1, 10}, NavMeshSource::Kind::Walkable);
            ASSERT_TRUE(scene.Build());
        }
        auto* agent = scene.MakeAgent<engine::PathAgent>({-3, 0, 2});
        const Vector3 start = agent->transform()->position();
        agent->destination = c.destination;
        // 60 frames are 1.2 seconds, long enough for the search to be tried again; repeated
        // failure must leave the agent in the same state.
        scene.world.Frames(60);
        EXPECT_FALSE(agent->pathPending());
        EXPECT_FALSE(agent->hasPath());
        EXPECT_FALSE(agent->reachedEndOfPath());
        EXPECT_FALSE(agent->reachedDestination());
        EXPECT_EQ(agent->remainingDistance(), engine::Mathf::Infinity);
        EXPECT_FALSE(agent->lastError().empty());
        EXPECT_NEAR(Across(agent->transform()->position(), start), 0.0f, 1e-4f);

        // A reachable destination afterwards is walked to as usual.
        if (!c.floor) continue;
        // Shows that a failure does not lock the agent. The later success must also clear the
        // error text, which is checked last.
        agent->destination = {3, 0, 2};
        ASSERT_GT(WalkToEnd(scene, agent, 200), 0);
        EXPECT_TRUE(agent->reachedDestination());
        EXPECT_TRUE(agent->lastError().empty());
    }
}

TEST(PathAgentTest, PauseStopAndCanMoveHoldTheAgent) {
    struct Case {
        const char* name;
        std::function<void(PathAgentBase*)> hold, release;
    };
    // The time scale belongs to the whole process and not to the scene, so the release has to set
    // it back to 1 or later scenes would stand still.
    const Case cases[] = {
        {"time scale 0", [](PathAgentBase*) { engine::Time::SetTimeScale(0.0f); },
         [](PathAgentBase*) { engine::Time::SetTimeScale(1.0f); }},
        {"isStopped", [](PathAgentBase* a) { a->isStopped = true; }, [](PathAgentBase* a) { a->isStopped = false; }},
        {"canMove off", [](PathAgentBase* a) { a->canMove = false; }, [](PathAgentBase* a) { a->canMove = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        scene.Ground();
        ASSERT_TRUE(scene.Build());
        auto* agent = scene.MakeAgent<engine::PathAgent>({-10, 0, 0});
        agent->destination = {10, 0, 0};
        scene.world.Frames(5);
        const float before = agent->remainingDistance();
        c.hold(agent);
        // The place is taken one frame after the hold, so that what the hold does in its first
        // frame is not counted as movement.
        scene.world.Frame();
        const Vector3 held = agent->transform()->position();
        scene.world.Frames(50);
        EXPECT_EQ(agent->transform()->position(), held);
        EXPECT_EQ(agent->velocity(), Vector3(0.0f));
        EXPECT_FALSE(agent->reachedEndOfPath());
        // Holding must not throw the route away: without one the distance would jump to infinity.
        EXPECT_LE(agent->remainingDistance(), before);
        c.release(agent);
        scene.world.Frames(10);
        // 10 frames at 0.1 make about 1 unit, so more than 0.5 shows that the agent took up its
        // route by itself.
        EXPECT_GT(Across(agent->transform()->position(), held), 0.5f);
    }
}

TEST(PathAgentTest, TheSmoothKindCoastsToAHaltWhenStopped) {
    NavScene scene;
    scene.Ground();
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::SmoothPathAgent>({-15, 0, 0});
    // At 5 units per second squared a frame changes the speed by 0.1 and full speed takes 1
    // second. Hence 0.1 after the first frame, 4.9 one frame after the stop, and 1.1 seconds to be
    // sure it stands.
    agent->acceleration = 5.0f;
    agent->destination = {15, 0, 0};
    scene.world.Frame();
    EXPECT_NEAR(engine::Magnitude(agent->velocity()), 0.1f, 1e-3f);  // one frame of speeding up
    scene.world.Seconds(2.0f);
    EXPECT_NEAR(engine::Magnitude(agent->velocity()), 5.0f, 1e-3f);

    agent->isStopped = true;
    scene.world.Frame();
    const float slowing = engine::Magnitude(agent->velocity());
    EXPECT_NEAR(slowing, 4.9f, 1e-3f);
    scene.world.Seconds(1.1f);
    const Vector3 rest = agent->transform()->position();
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    scene.world.Frames(5);
    EXPECT_EQ(agent->transform()->position(), rest);
}

// Asks for a route from inside Update and records when the answer comes.
class Asker : public engine::Behaviour {
public:
    engine::Seeker* seeker = nullptr;
    Vector3 from{-8, 0, 0}, to{8, 0, 0};
    // Stays -1 until the request is made, which also keeps Update from asking twice.
    int askedFrame = -1;
    // A list and not a single number, so that a callback run twice would show.
    std::vector<int> answeredFrames;
    engine::Path answer;

protected:
    void Update() override {
        if (askedFrame >= 0) return;
        askedFrame = engine::Time::frameCount();
        // The callback writes into this object, so it has to outlive the request. The path is
        // copied, because the answer is read long after the callback has returned.
        seeker->StartPath(from, to, [this](const engine::Path& p) {
            answeredFrames.push_back(engine::Time::frameCount());
            answer = p;
        });
    }
};

TEST(SeekerTest, AnswersOnALaterFrameThroughTheCallback) {
    NavScene scene;
    scene.Ground();
    scene.Wall();
    ASSERT_TRUE(scene.Build());
    engine::GameObject* go = scene.world.Create("Castle");
    auto* seeker = go->AddComponent<engine::Seeker>();
    auto* asker = go->AddComponent<Asker>();
    // Has to be set before the first frame, since Update uses it without a check.
    asker->seeker = seeker;

    scene.world.Frame();
    ASSERT_EQ(asker->askedFrame, engine::Time::frameCount());
    EXPECT_TRUE(asker->answeredFrames.empty());  // the same frame's navigation phase did not answer it
    EXPECT_FALSE(seeker->IsDone());
    scene.world.Frame();
    // Exactly one answer, in the frame right after the one that asked.
    EXPECT_EQ(asker->answeredFrames, std::vector<int>{asker->askedFrame + 1});
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_FALSE(asker->answer.error);
    EXPECT_FALSE(CrossesWall(asker->answer.vectorPath));
    EXPECT_EQ(seeker->GetCurrentPath()->vectorPath, asker->answer.vectorPath);
    scene.world.Frames(3);
    EXPECT_EQ(asker->answeredFrames.size(), 1u);

    // Asked between frames: still not answered inside the call.
    int calls = 0;
    engine::Path got;
    // Nothing is at x = 150, so this request fails. The failure arrives through the callback like
    // any other answer, with its reason.
    seeker->StartPath({-8, 0, 0}, {150, 0, 0}, [&](const engine::Path& p) { ++calls, got = p; });
    EXPECT_EQ(calls, 0);
    scene.world.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.error);
    EXPECT_FALSE(got.errorLog.empty());
}

TEST(SeekerTest, ANewRequestOrDisablingCancelsTheWaitingOne) {
    NavScene scene;
    scene.Ground();
    ASSERT_TRUE(scene.Build());
    auto* seeker = scene.world.Create("Castle")->AddComponent<engine::Seeker>();
    std::vector<std::string> answered;
    // The returned path is kept so that the request's fate can be read after a second one has
    // taken its place.
    auto first = seeker->StartPath({0, 0, 0}, {5, 0, 0}, [&](const engine::Path&) { answered.push_back("first"); });
    seeker->StartPath({0, 0, 0}, {0, 0, 5}, [&](const engine::Path&) { answered.push_back("second"); });
    // The replaced request is ended at once, as done with an error, but its callback is not run.
    // Code that waits for the callback alone would not learn of it.
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->error);
    scene.world.Frames(3);
    EXPECT_EQ(answered, std::vector<std::string>{"second"});

    seeker->StartPath({0, 0, 0}, {5, 0, 5}, [&](const engine::Path&) { answered.push_back("third"); });
    // Disabled while the third request waits. Enabling again must not bring that request back.
    seeker->SetEnabled(false);
    EXPECT_TRUE(seeker->IsDone());
    seeker->SetEnabled(true);
    scene.world.Frames(3);
    EXPECT_EQ(answered, std::vector<std::string>{"second"});
    // The cancelled requests have left the system's queue too and are not just ignored when their
    // turn comes.
    EXPECT_EQ(scene.nav->pendingRequestCount(), 0);
}

// Reads the agent beside it from the batched step, and notes the order against LateUpdate.
class MotionProbe : public engine::VersionedBehaviour {
public:
    // The updates and steps write through this pointer, so the test sets it before running a
    // frame.
    std::vector<std::string>* log = nullptr;
    int steps = 0;
    // Stays -1 if no upgrade ran. A component made anew counts as version 0, so the test expects 0
    // here.
    int upgradedFrom = -1;
    bool sawAgentWhereItIs = true;
    bool removeSelf = false;

protected:
    int CurrentVersion() const override { return 2; }
    void UpgradeSerializedData(int fromVersion) override { upgradedFrom = fromVersion; }
    void OnEnable() override {
        // The step is registered under this object, which is also the key that Remove takes.
        // Adding on enable and removing on disable keeps it from running for a component that is
        // switched off.
        engine::BatchedUpdate::Add(this, [this] {
            ++steps;
            log->push_back("step");
            auto* agent = GetComponent<PathAgentBase>();
            // Gathered over all steps, so one mismatch is enough to fail. It needs an agent on the
            // same object and shows that the agent's own position and the transform agree by the
            // time steps run.
            sawAgentWhereItIs &= agent->position() == transform()->position();
            if (removeSelf) engine::BatchedUpdate::Remove(this);
        });
    }
    void OnDisable() override { engine::BatchedUpdate::Remove(this); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};

TEST(BatchedUpdateTest, StepsRunOncePerFrameAfterTheAgentsMoveAndBeforeLateUpdate) {
    NavScene scene;
    scene.Ground();
    ASSERT_TRUE(scene.Build());
    auto* agent = scene.MakeAgent<engine::PathAgent>({-10, 0, 0});
    agent->destination = {10, 0, 0};
    std::vector<std::string> log;
    auto* probe = agent->gameObject()->AddComponent<MotionProbe>();
    probe->log = &log;
    // The upgrade has already run when AddComponent returns, before any frame.
    EXPECT_EQ(probe->upgradedFrom, 0);
    EXPECT_EQ(probe->serializedVersion, 2);

    scene.world.Frames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"update", "step", "late", "update", "step", "late", "update", "step", "late"}));
    EXPECT_TRUE(probe->sawAgentWhereItIs);

    probe->SetEnabled(false);
    scene.world.Frames(2);
    // 3 frames gave 3 steps, and the 2 frames spent disabled added none.
    EXPECT_EQ(probe->steps, 3);
    probe->SetEnabled(true);
    probe->removeSelf = true;
    scene.world.Frames(3);
    // Enabling registers the step again and its first run removes it, so 3 more frames add just
    // one: 3 + 1 = 4.
    EXPECT_EQ(probe->steps, 4);
    EXPECT_EQ(probe->upgradedFrom, 0);  // waking upgrades once
}

// A step whose capture is too large to live inside the call wrapper, so one freed under itself shows;
// it reads its capture after replacing or removing itself.
class SelfEditingStep : public engine::VersionedBehaviour {
public:
    enum class Mode { Keep, Replace, Remove };
    std::vector<std::string>* log = nullptr;
    Mode mode = Mode::Keep;

protected:
    void OnEnable() override { Schedule("first"); }
    void OnDisable() override { engine::BatchedUpdate::Remove(this); }

private:
    void Schedule(std::string name) {
        engine::BatchedUpdate::Add(this, [this, name = std::move(name)] {
            // Adding under the same owner replaces the step that is running at this moment. The
            // name is built from the old one, so the first replacement logs as "first+".
            if (mode == Mode::Replace) Schedule(name + "+");
            if (mode == Mode::Remove) engine::BatchedUpdate::Remove(this);
            // Reads the captured name after the step has been replaced or removed, which works
            // only if the running call is kept alive until it returns.
            log->push_back(name);
        });
    }
};

TEST(BatchedUpdateTest, AStepThatReplacesOrRemovesItselfFinishesOnItsOwnCapture) {
    using Mode = SelfEditingStep::Mode;
    const struct {
        const char* name;
        Mode firstFrame;
        std::vector<std::string> log;
    } cases[] = {
        {"kept", Mode::Keep, {"first", "first", "first"}},
        {"replaced: the new step runs from the next frame", Mode::Replace, {"first", "first+", "first+"}},
        {"removed", Mode::Remove, {"first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        std::vector<std::string> log;
        auto* step = scene.world.Create("Step")->AddComponent<SelfEditingStep>();
        step->log = &log;
        step->mode = c.firstFrame;
        scene.world.Frame();
        // Just the first frame edits. Left in Replace mode, the name would grow by a "+" each
        // frame, and the expected log could not hold "first+" twice.
        step->mode = Mode::Keep;
        scene.world.Frames(2);
        EXPECT_EQ(log, c.log);
    }
}

// The same floor and wall as NavScene, made of physics colliders instead of navmesh sources.
engine::BoxCollider* ColliderBox(NavScene& scene, const std::string& name, Vector3 center, Vector3 size) {
    engine::GameObject* go = scene.world.Create(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}
// Without the walkable mark a still collider is baked as an obstacle, so the ground needs it and
// the wall does without.
void ColliderGround(NavScene& scene) { ColliderBox(scene, "Ground", {0, -0.5f, 0}, {40, 1, 40})->walkable = true; }
engine::BoxCollider* ColliderWall(NavScene& scene) { return ColliderBox(scene, "Wall", {0, 1, 0}, {2, 2, 20}); }

// The route across the wall's line goes round one of its ends.
void ExpectRouteAroundTheWall(const engine::NavMesh& mesh) {
    // A failed ASSERT leaves this helper but not the test that called it, and it can be used here
    // because the helper returns void.
    ASSERT_FALSE(mesh.IsEmpty());
    engine::Path path;
    ASSERT_TRUE(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_FALSE(CrossesWall(path.vectorPath));
    float widest = 0.0f;
    for (const Vector3& corner : path.vectorPath) widest = std::max(widest, std::abs(corner.z));
    EXPECT_GT(widest, 10.0f + kRadius - 0.1f);
    EXPECT_GT(path.GetTotalLength(), 25.5f);
    EXPECT_LT(path.GetTotalLength(), 29.0f);
}

// Nothing stands between the two sides: the route is one straight leg.
void ExpectStraightRoute(const engine::NavMesh& mesh) {
    ASSERT_FALSE(mesh.IsEmpty());
    std::vector<Vector3> corners;
    ASSERT_TRUE(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}, corners));
    EXPECT_EQ(corners.size(), 2u);
}

TEST(NavMeshFromCollidersTest, AStillSolidColliderIsAnObstacleOnWalkableColliderGround) {
    struct Case {
        const char* name;
        std::function<void(NavScene&)> build;
    };
    const Case cases[] = {
        {"built on request",
         [](NavScene& scene) {
             ColliderGround(scene);
             ColliderWall(scene);
             ASSERT_TRUE(scene.Build());
         }},
        {"built by itself once the scene is loaded",
         [](NavScene& scene) {
             ColliderGround(scene);
             ColliderWall(scene);
             // No build is asked for: the system has to notice the colliders and bake them within
             // this one frame.
             scene.world.Frame();
         }},
        {"wall turned a quarter, on a navmesh source floor",
         [](NavScene& scene) {
             scene.Ground();
             // Also mixes the two kinds of geometry: a floor from a navmesh source and a wall from
             // a collider have to end up in one mesh.
             ColliderBox(scene, "Wall", {0, 1, 0}, {20, 2, 2})->transform()->SetRotation(engine::Euler(0, 90, 0));
             ASSERT_TRUE(scene.Build());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        c.build(scene);
        ExpectRouteAroundTheWall(scene.nav->navMesh());
    }
}

TEST(NavMeshFromCollidersTest, TriggersMovingBodiesAndSwitchedOffCollidersAreNotBaked) {
    struct Case {
        const char* name;
        std::function<void(engine::BoxCollider&)> spoil;
    };
    // Each entry changes one thing about a wall that would otherwise be baked, so a straight route
    // afterwards means that this thing alone kept it out.
    const Case cases[] = {
        {"trigger", [](engine::BoxCollider& wall) { wall.isTrigger = true; }},
        {"dynamic rigidbody",
         [](engine::BoxCollider& wall) { wall.gameObject()->AddComponent<engine::Rigidbody>()->useGravity = false; }},
        {"kinematic rigidbody",
         [](engine::BoxCollider& wall) { wall.gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true; }},
        {"dynamic rigidbody on the parent",
         [](engine::BoxCollider& wall) {
             // The wall has no body of its own here, so the build has to look for one further up
             // the hierarchy.
             engine::GameObject* carrier = engine::CreateGameObject("Carrier");
             carrier->AddComponent<engine::Rigidbody>()->useGravity = false;
             wall.transform()->SetParent(carrier->transform(), true);
         }},
        {"disabled collider", [](engine::BoxCollider& wall) { wall.SetEnabled(false); }},
        {"inactive object", [](engine::BoxCollider& wall) { wall.gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene scene;
        ColliderGround(scene);
        c.spoil(*ColliderWall(scene));
        ASSERT_TRUE(scene.Build());
        ExpectStraightRoute(scene.nav->navMesh());
    }
}

TEST(NavMeshFromCollidersTest, TheAutomaticBuildFollowsStillCollidersOnly) {
    NavScene scene;
    ColliderGround(scene);
    scene.world.Frame();
    // A reference to the system's own mesh, so it shows each later rebuild without being fetched
    // again.
    const engine::NavMesh& mesh = scene.nav->navMesh();
    ExpectStraightRoute(mesh);
    uint64_t version = mesh.version();

    // A body dropping in and a pickup trigger appearing leave the baked geometry as it was.
    engine::BoxCollider* crate = ColliderBox(scene, "Crate", {5, 3, 5}, {1, 1, 1});
    crate->gameObject()->AddComponent<engine::Rigidbody>();
    ColliderBox(scene, "Pickup", {-5, 0.5f, 5}, {1, 1, 1})->isTrigger = true;
    scene.world.Frames(3);
    // An unchanged version means that no rebuild took place, which is stricter than a rebuild that
    // gives the same mesh.
    EXPECT_EQ(mesh.version(), version);

    engine::BoxCollider* wall = ColliderWall(scene);
    scene.world.Frame();
    EXPECT_NE(mesh.version(), version);
    ExpectRouteAroundTheWall(mesh);

    version = mesh.version();
    wall->SetEnabled(false);
    scene.world.Frame();
    EXPECT_NE(mesh.version(), version);
    ExpectStraightRoute(mesh);

    // A wall whose body is taken away stays where it is, so it is baked from then on.
    wall->SetEnabled(true);
    // Added before the next frame, so the wall comes back together with a body and must stay out
    // of the mesh.
    auto* carrier = wall->gameObject()->AddComponent<engine::Rigidbody>();
    carrier->useGravity = false;
    scene.world.Frame();
    ExpectStraightRoute(mesh);
    engine::Destroy(carrier);
    scene.world.Frames(2);
    ExpectRouteAroundTheWall(mesh);
}

// A body that is kinematic for a while (a castle banking, a dead one) is not baked when something else
// makes the mesh rebuild meanwhile, and comes and goes of triggers never rebuild it.
TEST(NavMeshFromCollidersTest, KinematicBodiesAndTriggersStayOutOfAutomaticRebuilds) {
    NavScene scene;
    ColliderGround(scene);
    engine::BoxCollider* castle = ColliderWall(scene);
    auto* body = castle->gameObject()->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    scene.world.Frame();
    const engine::NavMesh& mesh = scene.nav->navMesh();
    ExpectStraightRoute(mesh);

    // Changing the kind of body must not turn the wall into still geometry.
    body->isKinematic = true;
    // A real obstacle far from the straight route: it makes the mesh rebuild, and the castle must
    // be left out of that rebuild.
    ColliderBox(scene, "Rock", {15, 1, 15}, {1, 2, 1});
    scene.world.Frame();
    ExpectStraightRoute(mesh);

    // A trigger, even one made so right after its collider is added, is not still geometry.
    const engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    // Physics counts changes to still geometry separately from the mesh's version. Both are
    // compared, so a trigger that merely moved the counter would be caught as well.
    const uint64_t still = physics->staticGeometryVersion();
    const uint64_t version = mesh.version();
    engine::BoxCollider* pickup = ColliderBox(scene, "Pickup", {-5, 0.5f, 5}, {1, 1, 1});
    // The collider starts out solid and becomes a trigger before a frame has run, so it must not
    // have been counted in between.
    pickup->isTrigger = true;
    scene.world.Frame();
    engine::Destroy(pickup->gameObject());
    scene.world.Frames(2);
    EXPECT_EQ(physics->staticGeometryVersion(), still);
    EXPECT_EQ(mesh.version(), version);
}

}  // namespace
