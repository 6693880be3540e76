/*
 * Checks the engine's scalar, vector and quaternion math against small hand-worked values. Most
 * tests walk a table of cases and compare through ExpectNear, often with a trace that tells which
 * row failed; rotations go through ExpectSameRotation, which judges them by what they do to the
 * axes. The tests share no state and need no order. Together they fix the conventions that callers
 * rely on: which way a positive turn goes, the order of Euler axes, angle ranges, and the results
 * for zero, NaN and overflowing input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"

namespace engine {
namespace {

// An absolute tolerance per component, fit for values near unit size. Tests that need a tighter or
// looser bound pass their own.
constexpr float kTol = 1e-4f;

// A tolerance of zero asks for equal components, and a NaN in any component fails whatever the
// tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Two quaternions are the same rotation when they turn every axis the same way.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tol = 1e-3f) {
    // Comparing components instead would reject -q, which is the same rotation as q with every
    // sign flipped.
    ExpectNear(Rotate(actual, Vec3Forward), Rotate(expected, Vec3Forward), tol);
    ExpectNear(Rotate(actual, Vec3Up), Rotate(expected, Vec3Up), tol);
    ExpectNear(Rotate(actual, Vec3Right), Rotate(expected, Vec3Right), tol);
}

// Axis-angle, the Euler y angle and the cross product must agree: a quarter turn about y takes z
// to x, and z cross x is y. A sign flipped in just one of them shows up here.
TEST(Conventions, PositiveTurnAboutUpTakesForwardToRight) {
    ExpectNear(Rotate(AngleAxis(90.0f, Vec3Up), Vec3Forward), Vec3Right);
    ExpectNear(Rotate(Euler(0.0f, 90.0f, 0.0f), Vec3Forward), Vec3Right);
    ExpectNear(Cross(Vec3Forward, Vec3Right), Vec3Up);
}

// The last check also fixes the constructor's argument order: the scalar part w comes first. Read
// as x first, the same four numbers would be a half turn about x.
TEST(Conventions, DefaultConstructedValuesAreZeroAndIdentity) {
    const Vector3 v;
    const Quaternion q;
    ExpectNear(v, Vec3Zero, 0.0f);
    EXPECT_EQ(q, Identity());
    EXPECT_EQ(Identity(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

struct EulerOrderCase {
    Vector3 degrees;
    Vector3 input;
    Vector3 expected;
};

// Each case gives a different answer if the axes are applied in any order other than z, x, y.
TEST(Euler, AppliesZThenXThenY) {
    // For example, {90, 90, 0} on forward: the x turn takes forward to down, and the y turn then
    // leaves down alone. With y first, forward would go to right and stay there.
    const EulerOrderCase cases[] = {
        {{90, 0, 0}, Vec3Forward, Vec3Down},  {{0, 0, 90}, Vec3Right, Vec3Up},  {{90, 90, 0}, Vec3Up, Vec3Right},
        {{90, 90, 0}, Vec3Forward, Vec3Down}, {{0, 90, 90}, Vec3Right, Vec3Up}, {{90, 0, 90}, Vec3Right, Vec3Forward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
        ExpectNear(Rotate(Euler(c.degrees), c.input), c.expected);
        // A quaternion product acts from right to left, so the z turn, written last, is applied
        // first.
        ExpectSameRotation(Euler(c.degrees), AngleAxis(c.degrees.y, Vec3Up) * AngleAxis(c.degrees.x, Vec3Right) *
                                                 AngleAxis(c.degrees.z, Vec3Forward));
    }
}

// Every x here lies within 90 degrees of zero, modulo 360. Beyond that the same rotation has
// another triple of angles, and comparing angle by angle would fail. {5, 725, -725} should come
// back as about {5, 5, 355}.
TEST(Euler, AnglesRoundTripIntoZeroTo360) {
    const Vector3 cases[] = {
        {0, 0, 0},      {10, 20, 30}, {-10, -20, -30}, {45, 135, 300}, {80, 359, 1},
        {-80, 180, 90}, {0, 270, 0},  {30, 0, 179},    {359.5f, 0, 0}, {5, 725, -725},
    };
    for (const auto& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        const Quaternion q = Euler(degrees);
        const Vector3 back = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // DeltaAngle compares around the circle, so 359.995 returned for an input of 0 counts
            // as an error of 0.005 and not of nearly 360.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], degrees[i]), 0.0f, 1e-2f);
        }
        ExpectSameRotation(Euler(back), q);
    }
}

// With x at 90 or -90 the y and z turns share one axis, so only their combination can be
// recovered. EulerAngles reports it all in y and sets z to 0: {90, 0, 40} comes back with y near
// 320, and {-90, 10, 20} with y near 30. Only the rebuilt rotation can therefore be compared, not
// the angles.
TEST(Euler, GimbalLockStillRebuildsTheSameRotation) {
    const Vector3 cases[] = {{90, 30, 0}, {90, 0, 40}, {-90, 10, 20}, {270, 200, 0}};
    for (const auto& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        const Quaternion q = Euler(degrees);
        const Vector3 back = EulerAngles(q);
        EXPECT_FLOAT_EQ(back.z, 0.0f);
        ExpectSameRotation(Euler(back), q);
    }
}

struct LookCase {
    const char* name;
    Vector3 forward;
    Vector3 up;
    Vector3 expectedEuler;
};

TEST(LookRotation, PointsZAlongForward) {
    // In the straight up and straight down rows forward is parallel to the up hint, so their cross
    // product is zero and gives no right axis; the expected answer is a plain pitch. In the last
    // row up must land on right, the reverse of a positive quarter turn about z, hence 270.
    const LookCase cases[] = {
        {"forward", Vec3Forward, Vec3Up, {0, 0, 0}},
        {"right", Vec3Right, Vec3Up, {0, 90, 0}},
        {"back", Vec3Back, Vec3Up, {0, 180, 0}},
        {"left, unnormalised", {-5, 0, 0}, Vec3Up, {0, 270, 0}},
        {"straight up", Vec3Up, Vec3Up, {270, 0, 0}},
        {"straight down", Vec3Down, Vec3Up, {90, 0, 0}},
        {"rolled by up hint", Vec3Forward, Vec3Right, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = LookRotation(c.forward, c.up);
        ExpectNear(Rotate(q, Vec3Forward), Normalize(c.forward));
        ExpectSameRotation(q, Euler(c.expectedEuler));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
}

// This forward is not perpendicular to the up hint, so the resulting up can only lean towards the
// hint. Right is perpendicular to both forward and the hint, which keeps its y at zero.
TEST(LookRotation, KeepsUpOnTheUpHintSideAndRightHorizontal) {
    const Vector3 forward = Normalize(Vector3(1, 1, 1));
    const Quaternion q = LookRotation(forward);
    ExpectNear(Rotate(q, Vec3Forward), forward);
    EXPECT_GT(Rotate(q, Vec3Up).y, 0.0f);
    EXPECT_NEAR(Rotate(q, Vec3Right).y, 0.0f, kTol);
}

// Such a short vector carries no usable direction. The result must be exactly the identity, not a
// NaN from dividing by a tiny length.
TEST(LookRotation, ZeroOrTinyForwardGivesIdentity) {
    EXPECT_EQ(LookRotation(Vec3Zero), Identity());
    EXPECT_EQ(LookRotation(Vector3(1e-6f, 0, 0)), Identity());
}

struct SignedAngleCase {
    Vector3 from, to, axis;
    float expected;
};

// Reversing the axis reverses the sign: forward to right is 90 about up and -90 about down. For
// opposite vectors the cross product is zero and gives no sign, and the table settles that case as
// +180.
TEST(SignedAngle, SignFollowsTheTurnAboutTheAxis) {
    const SignedAngleCase cases[] = {
        {Vec3Forward, Vec3Right, Vec3Up, 90.0f},    {Vec3Forward, Vec3Left, Vec3Up, -90.0f},
        {Vec3Forward, Vec3Right, Vec3Down, -90.0f}, {Vec3Forward, Vec3Forward, Vec3Up, 0.0f},
        {Vec3Forward, Vec3Back, Vec3Up, 180.0f},    {Vec3Up, Vec3Forward, Vec3Right, 90.0f},
        {Vec3Forward, {1, 0, 1}, Vec3Up, 45.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z << " about " << c.axis.y);
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
        // A positive signed angle is the turn AngleAxis makes.
        if (std::fabs(c.expected) < 179.0f) ExpectNear(Rotate(AngleAxis(c.expected, c.axis), c.from), Normalize(c.to));
    }
    // A zero vector has no angle to anything; the result is 0 rather than the NaN that 0/0 would
    // give.
    EXPECT_EQ(Angle(Vec3Zero, Vec3Forward), 0.0f);
}

struct RoundCase {
    float value;
    int expected;
};

// A tie goes to the even neighbour, so 2.5 gives 2 while 1.5 also gives 2. Converting a float
// outside the int range, or a NaN, is undefined in C++, so these inputs need defined answers: the
// nearest int limit, and 0 for NaN.
TEST(Mathf, RoundToIntTiesToEvenAndSaturates) {
    const RoundCase cases[] = {
        {0.5f, 0},    {1.5f, 2},    {2.5f, 2},       {-0.5f, 0},       {-1.5f, -2},        {-2.5f, -2},
        {2.4999f, 2}, {2.5001f, 3}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {std::nanf(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
}

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

// The first and third rows bracket the cut-off: a length of 9e-6 gives zero and 1.1e-5 gives a
// unit vector.
TEST(VectorMath, NormalizeGivesZeroBelowCutOff) {
    const NormalizeCase cases[] = {
        {{9e-6f, 0, 0}, Vec3Zero},    {{0, 0, 0}, Vec3Zero},  {{1.1e-5f, 0, 0}, Vec3Right},
        {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, -7, 0}, Vec3Down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << "," << c.input.y);
        // The tolerance has to be below 9e-6, or a tiny input returned unchanged would pass for
        // zero.
        ExpectNear(Normalize(c.input), c.expected, 1e-6f);
    }
    EXPECT_EQ(Normalize(Vector2(0, 9e-6f)), Vector2(0, 0));
    EXPECT_NEAR(Normalize(Vector2(3, 4)).x, 0.6f, 1e-6f);
}

// Shared by the plain and the angle versions of MoveTowards; for angles all four values are
// degrees.
struct MoveCase {
    float current, target, maxDelta, expected;
};

TEST(Mathf, MoveTowardsStopsAtTarget) {
    const MoveCase cases[] = {
        {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 1, 1, 1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
}

// From 350 to 10 the short way is 20 degrees up through 360, so a step of 5 gives 355. A limit of
// 30 exceeds that distance and gives the target itself, 10 and not 370.
TEST(Mathf, AngleHelpersWrapAt360) {
    const MoveCase moves[] = {
        {350, 10, 5, 355},
        {10, 350, 5, 5},
        {350, 10, 30, 10},
        {0, 180, 90, 90},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(c.current);
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // An exact half turn is reported as +180, also when the difference is 540.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720.0f, 360.0f), 0.0f);
    // PingPong with length 2 has a period of 4: 3 is one past the peak and falls back to 1, and 5
    // is one into the next period.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
}

TEST(Mathf, ClampingAndInterpolation) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // A range of zero width would divide by zero; the answer is 0 wherever the value lies.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 30), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // The magnitude of INT_MIN does not fit in an int, so the result saturates instead of
    // overflowing.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Mixed argument types resolve to the float version as soon as one argument is floating point.
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Min(0.25f, 1), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::Max(2, 2.5), 2.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Max(short{3}, 2), 3);
}

// SmoothDamp keeps its motion in the velocity argument, which it updates on each call, so one
// variable must be carried from step to step. 300 steps of 0.02 make 6 seconds, twenty times the
// smoothing time.
TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 0.0f;
    float x = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);

    velocity = 0.0f;
    // The speed limit of 2 over a step of 0.1 allows a move of at most 0.2, however far off the
    // target is.
    const float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(capped, 2.0f * 0.1f + 1e-4f);

    // A step of zero time must leave both value and velocity untouched; a velocity worked out by
    // dividing by the time step would become NaN here.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);

    Vector3 velocity3{};
    Vector3 p{};
    for (int i = 0; i < 300; ++i) p = SmoothDamp(p, Vector3(3, 0, 4), velocity3, 0.3f, Mathf::Infinity, 0.02f);
    ExpectNear(p, Vector3(3, 0, 4), 1e-3f);
    EXPECT_FALSE(std::isnan(velocity3.x));
}

// The samples run from x = -100 to about 246, so negative coordinates are covered too.
TEST(Mathf, PerlinNoiseIsSmoothDeterministicAndInRange) {
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.173f - 100.0f;
        const float y = i * 0.091f + 7.0f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        // A jump at a cell border would show as a large change over this tiny step.
        EXPECT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n), 0.01f);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    // The samples must also spread out; a function that returned a constant 0.5 would pass every
    // check in the loop.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0 to 1
    // range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -4.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(std::nanf(""), 1.0f), 0.5f);
    // These coordinates are far too large for an int cell index. Only the range is checked, not a
    // particular value.
    const float far = Mathf::PerlinNoise(1e30f, -1e30f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

struct MoveVectorCase {
    Vector3 current, target;
    float maxDelta;
    Vector3 expected;
};

// The target is 5 away, so a step of 2 covers two fifths of the way: {1.2, 1.6, 0}. The last row
// has no distance and no step, which must not turn into 0/0.
TEST(VectorMath, MoveTowardsAndClamps) {
    const MoveVectorCase cases[] = {
        {Vec3Zero, {3, 4, 0}, 2, {1.2f, 1.6f, 0}},
        {Vec3Zero, {3, 4, 0}, 5, {3, 4, 0}},
        {Vec3Zero, {3, 4, 0}, 50, {3, 4, 0}},
        {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
    };
    for (const auto& c : cases) ExpectNear(MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    ExpectNear(ClampMagnitude({0, 0, 10}, 2), {0, 0, 2});
    ExpectNear(ClampMagnitude({0, 0, 1}, 2), {0, 0, 1});
    ExpectNear(Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0});
    ExpectNear(Project({2, 3, 4}, Vec3Zero), Vec3Zero);
    ExpectNear(ProjectOnPlane({2, 3, 4}, Vec3Up), {2, 0, 4});
    // Reflection removes the part along the normal twice: that part is -1, so y goes from -1 to 1.
    ExpectNear(Reflect({1, -1, 0}, Vec3Up), {1, 1, 0});
    ExpectNear(Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    ExpectNear(Lerp(Vec3Zero, {10, 0, 0}, 2.0f), {10, 0, 0});
    ExpectNear(LerpUnclamped(Vec3Zero, {10, 0, 0}, 2.0f), {20, 0, 0});
    EXPECT_FLOAT_EQ(Distance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
}

struct FromToCase {
    Vector3 from, to;
};

// For opposite vectors the cross product is zero and any perpendicular axis is a valid choice, so
// the test checks only where the vector lands, not which quaternion was picked.
TEST(QuaternionMath, FromToRotationTurnsFromIntoTo) {
    const FromToCase cases[] = {
        {Vec3Forward, Vec3Right}, {Vec3Forward, Vec3Back}, {Vec3Right, Vec3Left},
        {Vec3Up, Vec3Down},       {Vec3Up, Vec3Up},        {{1, 2, 3}, {-3, 0.5f, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
        const Quaternion q = FromToRotation(c.from, c.to);
        ExpectNear(Rotate(q, Normalize(c.from)), Normalize(c.to));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
}

struct RotateTowardsCase {
    float maxDegrees;
    float expectedYaw;
};

TEST(QuaternionMath, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion from = Identity();
    const Quaternion to = Euler(0, 90, 0);
    const RotateTowardsCase cases[] = {{0, 0}, {30, 30}, {89, 89}, {90, 90}, {500, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        const Quaternion step = RotateTowards(from, to, c.maxDegrees);
        EXPECT_NEAR(Angle(from, step), c.expectedYaw, 1e-2f);
        ExpectSameRotation(step, Euler(0, c.expectedYaw, 0));
    }
    // With no angle left to cover, the step fraction would be a division by zero; the target must
    // come back exactly.
    EXPECT_EQ(RotateTowards(to, to, 5), to);
}

TEST(QuaternionMath, InterpolationTakesTheShortArc) {
    const Quaternion a = Identity();
    const Quaternion b = Euler(0, 90, 0);
    ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0));
    // Slerp clamps its factor to 1, while the unclamped form below carries on past b to 180
    // degrees.
    ExpectSameRotation(Slerp(a, b, 3.0f), b);
    ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0));
    ExpectSameRotation(Lerp(a, b, 0.0f), a);
    ExpectSameRotation(Lerp(a, b, 1.0f), b);
    // -b is the same rotation as b; the short way to it is still 45 degrees at the midpoint.
    ExpectSameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Lerp(a, -b, 0.5f), Euler(0, 45, 0));
    EXPECT_NEAR(Angle(a, Euler(0, 270, 0)), 90.0f, 1e-2f);
    // The tight tolerance matters: taking acos of a float dot product just one rounding step below
    // 1 would report about 0.04 degrees between equal rotations.
    EXPECT_NEAR(Angle(Euler(10, 20, 30), Euler(10, 20, 30)), 0.0f, 1e-6f);
    ExpectSameRotation(Inverse(b) * b, Identity());
    ExpectNear(Rotate(Inverse(b), Vec3Right), Vec3Forward);
    EXPECT_EQ(AngleAxis(45.0f, Vec3Zero), Identity());
}

}  // namespace
}  // namespace engine
