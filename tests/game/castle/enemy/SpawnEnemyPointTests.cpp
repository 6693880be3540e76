/*
 * Checks where a spawn marker places its group for each formation type, and when that list is
 * built. Tests set a marker's type and size through a small scene helper, run one frame, then read
 * the stored list and compare it point by point. The stored list is filled on the marker's first
 * frame and then left alone, while the preview and the direct calculation work from the current
 * type. Type and size therefore have to be set before the first frame runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/castle/enemy/SpawnEnemyPoint.h"

namespace {

using engine::Vector3;
using game::FormationType;

// Point sets type and size after the component is added, which is early enough because the layout
// is not built until Frame runs. Yaw is in degrees.
struct PointWorld {
    engine::testing::World world;
    game::SpawnEnemyPoint* Point(FormationType type, int size, const Vector3& at = {}, float yaw = 0.0f) {
        engine::GameObject* go = world.Create("Spawn Point");
        go->transform()->SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
        auto* point = go->AddComponent<game::SpawnEnemyPoint>();
        point->formationType = type;
        point->groupSize = size;
        return point;
    }
};

void ExpectPositions(const std::vector<Vector3>& got, const std::vector<Vector3>& want, const char* what) {
    // A failed ASSERT leaves this helper alone, not the calling test, so the loop cannot index
    // past a shorter list.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << what << " " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << what << " " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-4f) << what << " " << i;
    }
}

// Each layout about a marker at (10, 1, 20) facing world forward, spacing 2 and depth 3, laid out on
// the marker's first frame.
TEST(SpawnEnemyPoint, EachLayoutGivesItsPositionsOnTheFirstFrame) {
    struct Case {
        FormationType type;
        int size;
        std::vector<Vector3> offsets;
    };
    // V, size 5: index 3 is in the second row behind the tip, so x = 2 * 2 = 4 and z = 3 - 2 = 1.
    // Line, size 3: x = (i - 1) * 2 gives -2, 0, 2. Wedge fills three abreast, then starts a new
    // row. The last four rows give an empty list, for two types without a layout here and for a
    // size of zero or below.
    const std::vector<Case> cases = {
        {FormationType::VShape, 5, {{0, 0, 3}, {2, 0, 2}, {-2, 0, 2}, {4, 0, 1}, {-4, 0, 1}}},
        {FormationType::Line, 3, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
        {FormationType::Circle, 4, {{0, 0, 4}, {4, 0, 0}, {0, 0, -4}, {-4, 0, 0}}},
        {FormationType::Wedge, 5, {{-1.4f, 0, 3}, {0, 0, 3}, {1.4f, 0, 3}, {-1.4f, 0, 1.4f}, {0, 0, 1.4f}}},
        {FormationType::VShape, 1, {{0, 0, 3}}},
        {FormationType::CircleFilled, 5, {}},
        {FormationType::Spiral, 5, {}},
        {FormationType::VShape, 0, {}},
        {FormationType::Line, -3, {}},
    };
    for (const Case& c : cases) {
        PointWorld w;
        game::SpawnEnemyPoint* point = w.Point(c.type, c.size, {10, 1, 20});
        EXPECT_TRUE(point->FormationPositions().empty());
        w.world.Frame();
        std::vector<Vector3> want;
        for (const Vector3& o : c.offsets) want.push_back(Vector3(10, 1, 20) + o);
        ExpectPositions(point->FormationPositions(), want, game::ToString(c.type).c_str());
    }
}

// A marker turned a quarter right lays the facing layouts along its own axes; the random layout
// scatters within the spawn radius at the marker's height.
TEST(SpawnEnemyPoint, LayoutsTurnWithTheMarkerAndRandomStaysWithinItsRadius) {
    PointWorld w;
    game::SpawnEnemyPoint* v = w.Point(FormationType::VShape, 3, {0, 0, 0}, 90.0f);
    game::SpawnEnemyPoint* scatter = w.Point(FormationType::Random, 12, {5, 2, 5});
    w.world.Frame();
    // A yaw of 90 maps a local (x, z) to (z, -x), so the second place (2, 0, 2) lands at (2, 0,
    // -2).
    ExpectPositions(v->FormationPositions(), {{3, 0, 0}, {2, 0, -2}, {2, 0, 2}}, "turned V");
    ASSERT_EQ(scatter->FormationPositions().size(), 12u);
    for (const Vector3& p : scatter->FormationPositions()) {
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        EXPECT_LE(std::hypot(p.x - 5.0f, p.z - 5.0f), scatter->spawnRadius + 1e-4f);
    }
}

// Changing the type afterwards leaves the list of the first frame; the preview computes afresh and
// lists it.
TEST(SpawnEnemyPoint, ChangingTheTypeKeepsTheListAndThePreviewLogsAFreshOne) {
    PointWorld w;
    game::SpawnEnemyPoint* point = w.Point(FormationType::VShape, 2);
    w.world.Frame();
    // A copy, so the later comparison is against the first frame's values and not against the live
    // list.
    const std::vector<Vector3> first = point->FormationPositions();
    point->SwitchToLine();
    EXPECT_EQ(point->formationType, FormationType::Line);
    w.world.Frame();
    EXPECT_EQ(point->FormationPositions(), first);
    point->SwitchToCircle();
    EXPECT_EQ(point->formationType, FormationType::Circle);
    point->ChangeFormation(FormationType::Line);
    point->PreviewFormation();
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "Formation preview: Line, Positions: 2"));
    // The number in the log is the zero-based index: two in a line stand at x = -1 and x = 1, and
    // index 1 is the second.
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "  Archer 1: (1, 0, 0)"));
    point->SwitchToVShape();
    EXPECT_EQ(point->CalculateFormationPositions(), first);
}

}  // namespace
