/*
 * Fills and empties the tank by hand in the default scene and checks that the guidance line
 * follows: hidden at first, drawn from the castle to the bank when full, hidden again once
 * emptied. Frames must run after each change, as the line is updated by the running scene.
 */
#include <gtest/gtest.h>

#include "content/DefaultScene.h"
#include "content/play/EconomyContent.h"
#include "content/play/TankGuidance.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/quest/TrainingQuest.h"

namespace {

TEST(TankGuidance, AFullTankShowsTheLineToTheBankAndBankingHidesIt) {
    engine::testing::World world;
    world.engine().GetSystem<engine::InputSystem>()->SetScreenSize(1280, 720);
    content::BuildDefaultScene(world.engine());
    // The line is the tutorial's while it runs.
    world.engine().FindObjectOfType<game::TrainingQuest>()->SkipStartingQuest = true;
    world.Frames(10);
    const auto* watcher = world.engine().FindObjectOfType<content::TankGuidance>();
    ASSERT_NE(watcher, nullptr);
    engine::GameObject* line = watcher->line.Get();
    game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance;
    ASSERT_TRUE(line && tank && game::PlayerCastle::Instance);
    EXPECT_FALSE(line->activeSelf());

    // TankCapacity holds the current load, so setting it to Capacity() makes the tank full without
    // collecting anything.
    tank->TankCapacity = int(game::ResourceAssemblyVisualizer::Capacity());
    world.Frames(2);
    ASSERT_TRUE(line->activeSelf());
    const auto& points = line->GetComponent<engine::LineRenderer>()->positions();
    ASSERT_GE(points.size(), 2u);
    const engine::Vector3 bank = world.engine().Find(content::kCollectionPointName)->transform()->position();
    // The last point is the bank end and is compared in full 3D, height included.
    EXPECT_LT(engine::Distance(points.back(), bank), 1e-3f);
    const engine::Vector3 chassis = game::PlayerCastle::Instance->Chassis()->transform()->position();
    // Heights are zeroed, so only the ground distance counts: points at (1, 0.8, 2) and (1.3, 0.1,
    // 2) are 0.3 apart and pass.
    EXPECT_LT(engine::Distance({points.front().x, 0, points.front().z}, {chassis.x, 0, chassis.z}), 0.5f);

    tank->ResetCurrency();
    world.Frame();
    EXPECT_FALSE(line->activeSelf());
}

}  // namespace
