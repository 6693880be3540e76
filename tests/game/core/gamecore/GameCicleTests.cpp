#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/testing/World.h"
#include "game/core/gamecore/GameCicle.h"

namespace {

// The last pause object created is the one modules find; destroying an older one keeps it, and the
// frame-rate target is 60 from creation.
TEST(GameCicle, TheLastCreatedIsTheInstance) {
    engine::testing::World world;
    auto* first = world.Create("First")->AddComponent<game::GameCicle>();
    EXPECT_EQ(game::GameCicle::Instance, first);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    auto* second = world.Create("Second")->AddComponent<game::GameCicle>();
    EXPECT_EQ(game::GameCicle::Instance, second);
    engine::Destroy(first->gameObject());
    world.Frame();
    EXPECT_EQ(game::GameCicle::Instance, second);
    engine::Destroy(second->gameObject());
    world.Frame();
    EXPECT_EQ(game::GameCicle::Instance, nullptr);
}

}  // namespace
