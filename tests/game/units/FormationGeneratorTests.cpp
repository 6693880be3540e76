/*
 * Checks the slot positions that CalculateFormationPositions returns for its layouts. Most tests
 * put a group transform in a small world, call Calculate with a type, member count, radius, group,
 * spacing, depth and offset, and compare the returned points with hand-worked ones. Slots lie
 * around the group's position on the xz plane: the group's right and forward steer the line, V and
 * wedge, while the ring layouts keep to world axes. Slot order counts, since lists are compared
 * index by index. The random layout draws from the engine's shared generator, so tests that need
 * its points to repeat seed it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/testing/World.h"
#include "game/units/CalculateFormationPositions.h"

namespace game {
namespace {

using engine::Vector3;
using Slots = std::vector<Vector3>;

// The tests that sweep over the layouts read this list, so a new layout is covered by them only
// once it is added here.
constexpr FormationType kAllTypes[] = {FormationType::VShape,       FormationType::Line,   FormationType::Circle,
                                       FormationType::CircleFilled, FormationType::Spiral, FormationType::Wedge,
                                       FormationType::Random};

// Unit vector on the ground plane, with the angle measured from +z towards +x: Dir(0) is (0, 0, 1)
// and Dir(90) is (1, 0, 0). The ring layouts lay their slots in this same direction.
Vector3 Dir(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

void ExpectSlots(const Slots& actual, const Slots& expected) {
    // A wrong count stops here, before the loop could index past the shorter list. ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f);
    }
}

// A world with one group object, placed and turned as a test needs.
class FormationTest : public ::testing::Test {
protected:
    // The yaw is in degrees about the vertical axis: 0 faces +z, and 90 turns the group to face
    // +x.
    engine::Transform* Group(const Vector3& position, float yaw = 0.0f) {
        engine::Transform* t = world.Create("Group")->transform();
        t->SetPosition(position);
        t->SetRotation(engine::Euler(0.0f, yaw, 0.0f));
        return t;
    }

    // GoogleTest builds a new fixture for each test, so groups made in one test are not in the
    // world of another.
    engine::testing::World world;
};

TEST_F(FormationTest, NoMembersGiveNoSlotsInEveryLayout) {
    const engine::Transform* group = Group({1, 2, 3});
    for (FormationType type : kAllTypes) {
        for (int n : {0, -1, -50}) {
            SCOPED_TRACE(testing::Message() << type << " n=" << n);
            EXPECT_TRUE(CalculateFormationPositions::Calculate(type, n, 5, group, 2, 3, {1, 1, 1}).empty());
        }
    }
    // 99 matches none of the layouts; even with 5 members such a value gives an empty list.
    EXPECT_TRUE(CalculateFormationPositions::Calculate(static_cast<FormationType>(99), 5, 5, group, 2, 3, {}).empty());
}

struct LayoutCase {
    const char* name;
    FormationType type;
    int n;
    float spacing;
    float depth;
    Slots expected;  // about a group at (10, 1, 20) facing world forward
};

TEST_F(FormationTest, LayoutsPlaceTheirSlots) {
    // Three different non-zero coordinates, so a layout that dropped or swapped part of the centre
    // would show.
    const Vector3 c{10, 1, 20};
    // A line puts slot i at (i - (n - 1) / 2) * spacing, so 3 members at spacing 2 stand at -2, 0
    // and 2. The wedge rows hold the square root of n rounded up, 3 for 5 members, with 0.7 *
    // spacing between neighbours and 0.8 * spacing between rows: at spacing 2 the second row lies
    // at 3 - 1.6 = 1.4. A short last row fills from the left and is not centred. The spiral of 10
    // is the centre, 6 on radius 2, and the other 3 on radius 4, 120 degrees apart.
    const LayoutCase cases[] = {
        {"line of 1 is the centre", FormationType::Line, 1, 2, 3, {c}},
        {"line of 3 is centred", FormationType::Line, 3, 2, 3, {c + Vector3(-2, 0, 0), c, c + Vector3(2, 0, 0)}},
        {"line of 2", FormationType::Line, 2, 4, 3, {c + Vector3(-2, 0, 0), c + Vector3(2, 0, 0)}},
        {"v of 1 is the leader at the depth", FormationType::VShape, 1, 2, 3, {c + Vector3(0, 0, 3)}},
        {"v of 5 fans right then left, further back",
         FormationType::VShape,
         5,
         2,
         3,
         {c + Vector3(0, 0, 3), c + Vector3(2, 0, 2), c + Vector3(-2, 0, 2), c + Vector3(4, 0, 1),
          c + Vector3(-4, 0, 1)}},
        {"wedge of 5: rows of 3",
         FormationType::Wedge,
         5,
         2,
         3,
         {c + Vector3(-1.4f, 0, 3), c + Vector3(0, 0, 3), c + Vector3(1.4f, 0, 3), c + Vector3(-1.4f, 0, 1.4f),
          c + Vector3(0, 0, 1.4f)}},
        {"wedge of 4: rows of 2",
         FormationType::Wedge,
         4,
         1,
         0,
         {c + Vector3(-0.35f, 0, 0), c + Vector3(0.35f, 0, 0), c + Vector3(-0.35f, 0, -0.8f),
          c + Vector3(0.35f, 0, -0.8f)}},
        {"circle of 4 on radius 2s",
         FormationType::Circle,
         4,
         1.5f,
         3,
         {c + Vector3(0, 0, 3), c + Vector3(3, 0, 0), c + Vector3(0, 0, -3), c + Vector3(-3, 0, 0)}},
        {"spiral of 1 is the centre", FormationType::Spiral, 1, 2, 3, {c}},
        {"spiral of 2", FormationType::Spiral, 2, 2, 3, {c, c + Vector3(0, 0, 2)}},
        {"spiral of 10 with spacing 2",
         FormationType::Spiral,
         10,
         2,
         3,
         {c, c + 2.0f * Dir(0), c + 2.0f * Dir(60), c + 2.0f * Dir(120), c + 2.0f * Dir(180), c + 2.0f * Dir(240),
          c + 2.0f * Dir(300), c + 4.0f * Dir(30), c + 4.0f * Dir(150), c + 4.0f * Dir(270)}},
        {"circle filled of 20: two rings, the centre and one inner slot", FormationType::CircleFilled, 20, 1, 3,
         [&] {
             // 12 slots on radius 2 * spacing, 30 degrees apart, then 6 on radius 1 * spacing
             // starting at 15 degrees, then the centre: 19 so far. The 20th opens a further ring
             // at half the spacing.
             Slots s;
             for (int j = 0; j < 12; ++j) s.push_back(c + 2.0f * Dir(30.0f * j));
             for (int j = 0; j < 6; ++j) s.push_back(c + 1.0f * Dir(15.0f + 60.0f * j));
             s.push_back(c);
             s.push_back(c + 0.5f * Dir(0));
             return s;
         }()},
    };
    const engine::Transform* group = Group(c);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The radius argument of 5 shows up in none of the expected slots: these layouts take
        // their size from spacing and depth.
        ExpectSlots(CalculateFormationPositions::Calculate(tc.type, tc.n, 5, group, tc.spacing, tc.depth, {}),
                    tc.expected);
    }
}

// Expected slot counts by distance from the centre, for results too long to list slot by slot.
struct RingCountCase {
    FormationType type;
    int n;
    float spacing;
    std::vector<std::pair<float, int>> ringsByRadius;  // (radius, slot count), outermost ring last
};

// Distance is taken from the world origin, so this works only for slots laid around the origin, as
// with the null group below. A radius of 0 counts the slots on the centre itself.
int CountOnRadius(const Slots& slots, float radius) {
    int count = 0;
    for (const Vector3& p : slots)
        if (std::fabs(engine::Magnitude(p) - radius) < 1e-3f) ++count;
    return count;
}

TEST_F(FormationTest, RingLayoutsCapTheirSlots) {
    // Filled circles stop at 12 + 6 + 1 + 6 = 25 slots, so 30 members get 25. A spiral of 100
    // still fits: 1 + 6 + 12 + 18 + 25 + 38. At 200 it ends with 75 on radius 5, 137 slots in
    // total, so a caller can't count on one slot per member.
    const RingCountCase cases[] = {
        {FormationType::CircleFilled, 30, 2, {{4, 12}, {2, 6}, {0, 1}, {1, 6}}},
        {FormationType::CircleFilled, 18, 2, {{4, 12}, {2, 6}}},
        {FormationType::CircleFilled, 12, 3, {{6, 12}}},
        {FormationType::CircleFilled, 7, 1, {{2, 7}}},
        {FormationType::Spiral, 100, 1, {{0, 1}, {1, 6}, {2, 12}, {3, 18}, {4, 25}, {5, 38}}},
        {FormationType::Spiral, 200, 1, {{0, 1}, {1, 6}, {2, 12}, {3, 18}, {4, 25}, {5, 31 + 44}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.type << " n=" << tc.n);
        const Slots slots = CalculateFormationPositions::Calculate(tc.type, tc.n, 5, nullptr, tc.spacing, 3, {});
        size_t total = 0;
        for (const auto& [radius, count] : tc.ringsByRadius) {
            EXPECT_EQ(CountOnRadius(slots, radius), count) << "radius " << radius;
            total += static_cast<size_t>(count);
        }
        // The listed radii must account for the whole result; a slot on some other radius would
        // leave the total short.
        EXPECT_EQ(slots.size(), total);
    }
}

TEST_F(FormationTest, SpiralLastRingHoldsTheRemainderEvenly) {
    const Slots slots = CalculateFormationPositions::CalculateSpiralFormation(100, 0, nullptr, 1, 0);
    // The centre and the full rings take 1 + 6 + 12 + 18 + 25 + 31 = 93 slots, so the last seven
    // have indices 93 to 99. The count must hold before they are indexed.
    ASSERT_EQ(slots.size(), 100u);
    // The last 7 share the radius-5 ring evenly, after the full ring of 31 there.
    const float first = std::atan2(slots[93].x, slots[93].z);
    for (int k = 0; k < 7; ++k) {
        // Angles run from +z towards +x as in Dir, hence atan2(x, z) above. The start angle is
        // read from the first of the seven, so the test fixes their radius and their step of 360 /
        // 7, about 51.4 degrees, but not where the ring begins.
        const float expected = first + 2.0f * engine::Mathf::PI / 7.0f * k;
        EXPECT_NEAR(slots[93 + k].x, 5.0f * std::sin(expected), 1e-3f);
        EXPECT_NEAR(slots[93 + k].z, 5.0f * std::cos(expected), 1e-3f);
    }
}

struct TurnCase {
    FormationType type;
    bool turnsWithGroup;
};

TEST_F(FormationTest, OnlyLineVShapeAndWedgeTurnWithTheGroup) {
    const Vector3 c{5, 0, -5};
    const engine::Transform* straight = Group(c, 0.0f);
    const engine::Transform* turned = Group(c, 90.0f);
    // Random is left out: its two calls would draw different points, so the straight and the
    // turned result could not be compared.
    const TurnCase cases[] = {
        {FormationType::Line, true},    {FormationType::VShape, true},        {FormationType::Wedge, true},
        {FormationType::Circle, false}, {FormationType::CircleFilled, false}, {FormationType::Spiral, false},
    };
    const engine::Quaternion yaw = engine::Euler(0, 90, 0);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.type);
        const Slots a = CalculateFormationPositions::Calculate(tc.type, 6, 5, straight, 2, 3, {});
        const Slots b = CalculateFormationPositions::Calculate(tc.type, 6, 5, turned, 2, 3, {});
        Slots expected;
        // A turning layout must equal the straight one rotated about c, so c is subtracted before
        // the rotation and added back after it. With a yaw of 90 the offset (1, 0, 0) becomes (0,
        // 0, -1). The other layouts must not change.
        for (const Vector3& p : a) expected.push_back(tc.turnsWithGroup ? c + yaw * (p - c) : p);
        ExpectSlots(b, expected);
    }
    // Turned a quarter to the right, the leader of a V stands to the world's right of the centre.
    ExpectSlots(CalculateFormationPositions::CalculateVShapeFormation(1, 0, turned, 2, 3), {c + Vector3(3, 0, 0)});
}

TEST_F(FormationTest, OffsetIsAddedInWorldAxes) {
    const Vector3 c{0, 0, 0};
    const engine::Transform* turned = Group(c, 90.0f);
    // With the group turned by 90 degrees, an offset applied in group axes would send the 5 along
    // x instead of z.
    const Vector3 offset{0, 1, 5};
    for (FormationType type : kAllTypes) {
        SCOPED_TRACE(type);
        // Both calls start from the same seed, so that the random layout draws the same points
        // twice and only the offset differs.
        engine::Random::InitState(5);
        const Slots plain = CalculateFormationPositions::Calculate(type, 4, 3, turned, 2, 3, {});
        engine::Random::InitState(5);
        const Slots shifted = CalculateFormationPositions::Calculate(type, 4, 3, turned, 2, 3, offset);
        ASSERT_EQ(plain.size(), shifted.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(shifted[i], plain[i] + offset);
    }
}

TEST_F(FormationTest, CentreIsTheWorldPositionOfANestedGroup) {
    engine::Transform* parent = Group({100, 0, 0}, 0.0f);
    engine::Transform* group = world.Create("Group", parent)->transform();
    // The parent adds 100 on x, so the group's world position is (100, 0, 10). One member on a
    // line stands right there; one on a circle of radius 2 * spacing = 4 stands 4 ahead, at z =
    // 14. Using the local position would lose the 100.
    group->SetLocalPosition({0, 0, 10});
    ExpectSlots(CalculateFormationPositions::CalculateLineFormation(1, 0, group, 2, 3), {{100, 0, 10}});
    ExpectSlots(CalculateFormationPositions::CalculateCircleFormation(1, 0, group, 2, 3), {{100, 0, 14}});
}

TEST_F(FormationTest, MissingTransformMeansTheWorldOrigin) {
    // With no group the layout faces +z from the origin. The V's leader stands at depth 3 plus the
    // offset of 1, so z = 4, and the two behind it stand one unit back at z = 3.
    ExpectSlots(CalculateFormationPositions::Calculate(FormationType::VShape, 3, 5, nullptr, 2, 3, {0, 0, 1}),
                {{0, 0, 4}, {2, 0, 3}, {-2, 0, 3}});
}

TEST_F(FormationTest, RandomScattersInADiscAtTheGroupHeightAndRepeatsWithTheSeed) {
    const Vector3 c{3, 7, -2};
    const engine::Transform* group = Group(c, 45.0f);
    engine::Random::InitState(77);
    const Slots slots = CalculateFormationPositions::CalculateRandomFormation(500, 4, group, 2, 3);
    ASSERT_EQ(slots.size(), 500u);
    bool farOut = false;
    for (const Vector3& p : slots) {
        EXPECT_FLOAT_EQ(p.y, c.y);
        const float d = engine::Distance(p, c);
        EXPECT_LE(d, 4.0f + 1e-4f);
        // Staying within radius 4 would also hold for slots bunched at the centre, so at least one
        // of the 500 has to lie beyond 3.
        farOut = farOut || d > 3.0f;
    }
    EXPECT_TRUE(farOut);
    // Seeding again rewinds the generator; without it the second call would go on drawing from
    // where the first stopped.
    engine::Random::InitState(77);
    EXPECT_EQ(CalculateFormationPositions::CalculateRandomFormation(500, 4, group, 2, 3), slots);
}

// Spacing 0 gathers the ring layouts' slots on the centre, and a broken number (NaN, infinite)
// counts as 0 rather than putting NaN slots into navigation; a negative spacing still lays finite
// rings. Every case finishes with a known count.
TEST_F(FormationTest, DegenerateSpacingGivesAKnownCountOfFiniteSlots) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 centre{4, 0, -2};
    const engine::Transform* group = Group(centre);
    // 40 members are more than a filled circle holds at spacing 2, yet at spacing 0 the full 40
    // come back. At -1 the filled circle gives 19, the sum of 12, 6 and the centre, while the
    // spiral still gives 40.
    const struct {
        FormationType type;
        float spacing;
        size_t count;
        bool onCentre;
    } cases[] = {
        {FormationType::CircleFilled, 0.0f, 40, true},   {FormationType::Spiral, 0.0f, 40, true},
        {FormationType::CircleFilled, nan, 40, true},    {FormationType::Spiral, nan, 40, true},
        {FormationType::CircleFilled, inf, 40, true},    {FormationType::Spiral, -inf, 40, true},
        {FormationType::CircleFilled, -1.0f, 19, false}, {FormationType::Spiral, -1.0f, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " s=" << c.spacing);
        const Slots slots = CalculateFormationPositions::Calculate(c.type, 40, 5, group, c.spacing, 3, {});
        ASSERT_EQ(slots.size(), c.count);
        for (const Vector3& slot : slots) {
            EXPECT_TRUE(std::isfinite(slot.x) && std::isfinite(slot.y) && std::isfinite(slot.z));
            if (c.onCentre) {
                EXPECT_LT(engine::Distance(slot, centre), 1e-4f);
            }
        }
    }
    // Every layout, and the layouts' own entries too, take broken spacing, depth and radius as 0.
    std::vector<Slots> layouts;
    for (FormationType type : kAllTypes)
        layouts.push_back(CalculateFormationPositions::Calculate(type, 9, nan, group, nan, inf, {}));
    // The sweep above goes through Calculate; these two calls go past it, so replacing broken
    // numbers in Calculate alone would not be enough.
    layouts.push_back(CalculateFormationPositions::CalculateWedgeFormation(9, 1, group, nan, nan));
    layouts.push_back(CalculateFormationPositions::CalculateRandomFormation(9, inf, group, 1, 1));
    for (size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layouts[i].size(), 9u);
        for (const Vector3& slot : layouts[i]) EXPECT_LT(engine::Distance(slot, centre), 1e-4f);
    }
}

TEST_F(FormationTest, AroundAnExplicitCentreMatchesATransformThere) {
    // A turned group away from the origin, so exchanging right and forward, or ignoring the
    // centre, would give different slots.
    const engine::Transform* group = Group({4, 0, 4}, 90.0f);
    for (FormationType type :
         {FormationType::VShape, FormationType::Line, FormationType::Circle, FormationType::Wedge}) {
        SCOPED_TRACE(type);
        ExpectSlots(CalculateFormationPositions::CalculateAround(type, 5, 5, group->position(), group->right(),
                                                                 group->forward(), 2, 3),
                    CalculateFormationPositions::Calculate(type, 5, 5, group, 2, 3, {}));
    }
}

}  // namespace
}  // namespace game
