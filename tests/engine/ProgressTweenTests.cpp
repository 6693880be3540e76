/*
 * Checks how progress and chase tweens behave over simulated time. A test builds its own World,
 * starts the tweens, advances the clock with Seconds or Frame, then reads back positions or
 * recorded callback values. The order of starting, advancing and reading therefore decides what is
 * measured.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Vector3;

TEST(ProgressTween, StepSeesTheEasedProgressFromZeroToOne) {
    engine::testing::World world;
    std::vector<float> seen;
    int completed = 0;
    engine::ProgressTween(0.5f, [&seen](float p) { seen.push_back(p); })
        .SetEase(engine::Ease::InQuad)
        .OnComplete([&completed] { ++completed; });
    world.Seconds(1.0f);
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // In-quadratic: halfway through the time is a quarter of the way.
    const size_t half = seen.size() / 2;
    // A linear progress would be near 0.5 at this index and break the limit; the eased one is near
    // 0.25.
    EXPECT_LT(seen[half - 1], 0.4f);
    EXPECT_EQ(completed, 1);
}

// The moved transform takes a growing share of the remaining way each update, so it lands where
// the goal is at the end even though the goal kept moving.
TEST(ChaseTween, LandsOnAMovingGoal) {
    engine::testing::World world;
    engine::Transform* moved = world.Create("Moved")->transform();
    engine::Transform* goal = world.Create("Goal")->transform();
    goal->SetPosition({10.0f, 0.0f, 0.0f});
    engine::ChaseTween(moved, goal, 1.0f);
    engine::Tween::MoveZ(goal, 4.0f, 1.0f);
    world.Seconds(0.1f);
    EXPECT_GT(moved->position().x, 0.0f);
    EXPECT_LT(moved->position().x, 5.0f);
    // Brings the total to 1.1 seconds, past the end of both one-second tweens.
    world.Seconds(1.0f);
    EXPECT_NEAR(moved->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(moved->position().z, 4.0f, 0.05f) << "at most one frame behind the goal";
}

TEST(ChaseTween, StopsWhereItIsWhenTheGoalIsDestroyed) {
    engine::testing::World world;
    engine::Transform* moved = world.Create("Moved")->transform();
    engine::GameObject* goal = world.Create("Goal");
    goal->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    engine::ChaseTween(moved, goal->transform(), 1.0f);
    world.Seconds(0.1f);
    engine::Destroy(goal);
    // The frame lets the destruction take effect before the position is sampled. The further
    // second then runs past the tween's one-second length, so a chase still alive would have moved
    // the transform off the sampled point.
    world.Frame();
    const Vector3 left = moved->position();
    EXPECT_LT(left.x, 5.0f);
    world.Seconds(1.0f);
    EXPECT_EQ(moved->position(), left);
    EXPECT_FALSE(engine::ChaseTween(nullptr, moved, 1.0f).IsActive()) << "nothing to move";
}

}  // namespace
