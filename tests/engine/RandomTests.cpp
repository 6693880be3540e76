/*
 * Pins down what callers may expect of the random generator: repeatable sequences, fixed raw
 * output, range limits and the shape of geometric draws. The tests share the generator's static
 * state, so they call InitState before drawing and do not depend on which test ran earlier. Fixed
 * seeds also make the statistical checks repeatable, with limits wide enough for sampling noise.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// One draw of every kind, so a sequence check covers them all.
std::vector<float> DrawMixedSequence() {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::Range(-3.0f, 7.0f));
        out.push_back(static_cast<float>(Random::Range(-5, 50)));
        const Vector2 c = Random::insideUnitCircle();
        const Vector3 s = Random::onUnitSphere();
        const Quaternion q = Random::rotation();
        out.insert(out.end(), {c.x, c.y, s.x, s.y, s.z, q.w, q.x, q.y, q.z});
    }
    return out;
}

TEST(Random, SameSeedRepeatsTheSequence) {
    Random::InitState(1234);
    const auto first = DrawMixedSequence();
    Random::InitState(1234);
    EXPECT_EQ(DrawMixedSequence(), first);
    Random::InitState(1235);
    EXPECT_NE(DrawMixedSequence(), first);
}

TEST(Random, SavedStateResumesTheSequence) {
    Random::InitState(9);
    // Moves off the freshly seeded state, so the saved state comes from the middle of a sequence.
    Random::value();
    const Random::State saved = Random::GetState();
    const auto expected = DrawMixedSequence();
    Random::SetState(saved);
    EXPECT_EQ(DrawMixedSequence(), expected);
    Random::SetState({0, 0, 0, 0});
    const float a = Random::value();
    EXPECT_NE(a, Random::value());
}

// Pinned raw words: a different compiler, platform or standard library must give the same numbers.
TEST(Random, RawWordsAreTheSameEverywhere) {
    struct Case {
        int seed;
        std::vector<uint32_t> words;
    };
    const Case cases[] = {
        {42, {0xa91e1cacu, 0x207b36e9u, 0x1c987ffau, 0xd09fde9eu}},
        {-7, {0xf4b79f86u, 0x5c54427du}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        Random::InitState(c.seed);
        for (uint32_t expected : c.words) EXPECT_EQ(Random::NextUInt(), expected);
    }
    Random::InitState(42);
    // The shift keeps the top 24 bits, which a float holds exactly, and dividing by 2^24 - 1 lets
    // the largest word give exactly 1. Here 0xa91e1c is 11083292, giving about 0.6606.
    EXPECT_EQ(Random::value(), static_cast<float>(0xa91e1cacu >> 8) / 16777215.0f);
}

TEST(Random, FloatDrawsStayInsideTheirInclusiveRange) {
    Random::InitState(7);
    struct Case {
        float min, max;
    };
    // Reversed and zero-width ranges count as valid input. Near 1e6 floats are 0.0625 apart, so
    // the last range holds just 17 values and rounding could easily step past an end.
    const Case cases[] = {{0, 1}, {-2, 2}, {5, 5}, {10, -10}, {1e6f, 1e6f + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        float seenLow = hi, seenHigh = lo;
        for (int i = 0; i < 5000; ++i) {
            const float r = Random::Range(c.min, c.max);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
            seenLow = std::min(seenLow, r);
            seenHigh = std::max(seenHigh, r);
        }
        EXPECT_LE(seenLow, lo + (hi - lo) * 0.01f);
        EXPECT_GE(seenHigh, hi - (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, IntRangeExcludesMaxAndIsUniform) {
    Random::InitState(3);
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    // An equal or reversed pair gives min: 5..3 yields 5.
    const Case cases[] = {
        {0, 1, {0}}, {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 3, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected);
    }
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) ++counts[Random::Range(0, 4)];
    // The standard deviation of a count is about 87, so 500 leaves ample room for a uniform draw.
    for (int k : counts) EXPECT_NEAR(k, 10000, 500);
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit in an int, so plain int subtraction cannot compute it.
        const int r = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
    }
}

TEST(Random, GeometricDrawsKeepTheirShape) {
    Random::InitState(11);
    Vector3 sum{};
    int quadrants[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
        // Bit 0 is set for x >= 0 and bit 1 for y >= 0: (0.3, -0.2) counts in quadrant 1. An even
        // spread puts about 1000 in each.
        ++quadrants[(c.x >= 0 ? 1 : 0) + (c.y >= 0 ? 2 : 0)];
        const Vector3 b = Random::insideUnitSphere();
        ASSERT_LE(glm::length(b), 1.0f + 1e-6f);
        sum += b;
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
    }
    for (int q : quadrants) EXPECT_GT(q, 800);
    EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
}

}  // namespace
}  // namespace engine
