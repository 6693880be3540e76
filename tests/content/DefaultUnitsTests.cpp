/*
 * Runs the default game in a test world and checks how its unit groups and the castle affect each
 * other. Each test builds its own DefaultGame, whose constructor has to finish first, since the
 * groups, the castle and the Instance pointers used afterwards come out of it. The tests then read
 * the JSON report or the live objects, move a unit to the castle, let game time pass and compare
 * the state before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/DefaultScene.h"
#include "content/GameReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/units/ArcherGroupController.h"
#include "game/units/GroupController.h"
#include "game/units/UnitGroup.h"
#include "game/units/enemyai/SheepEnemyAI.h"
#include "game/units/units/Archer.h"

namespace {

using engine::Vector3;

// The default game in a test world, run until its pools are ready, the player is in, its groups have
// spawned and the castle has taken in what lies where it stands.
struct DefaultGame {
    engine::testing::World world;

    // The screen size is set before the scene is built. The wait for the pools ends after 600
    // frames at the latest, so a start that fails cannot hang the run.
    DefaultGame() {
        world.engine().GetSystem<engine::InputSystem>()->SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        for (int i = 0;
             i < 600 && !(game::ObjectPoolManager::Instance && game::ObjectPoolManager::Instance->IsInitialized()); ++i)
            world.Frame();
        // In from the start screen, which holds the run still until then.
        auto* input = world.engine().GetSystem<engine::InputSystem>();
        // The key stays down for one whole frame; queued together, press and release would leave
        // no frame in which it is held.
        input->QueueKey(engine::KeyCode::Return, true);
        world.Frame();
        input->QueueKey(engine::KeyCode::Return, false);
        // Long enough for the castle to take in the pickups it stands on.
        world.Seconds(1.0f);
    }
    nlohmann::json Report() { return content::GameReport(world.engine()); }
};

TEST(DefaultUnits, EveryGroupFillsItsSlotsOnTheLandscapeAndTheReportCountsThem) {
    DefaultGame g;
    const auto report = g.Report();
    ASSERT_TRUE(report["groups"].is_array());
    std::map<std::string, int> placed;
    for (const auto& group : report["groups"]) {
        EXPECT_EQ(group["members"], group["size"]) << group.dump();
        // Groups of one kind add up, because the report counts units per kind: two herds of 4 and
        // 3 sheep make 7.
        placed[group["kind"].get<std::string>()] += group["members"].get<int>();
    }
    for (const char* kind : {"Sheep", "Peasant", "Archer", "Alien_Red", "Alien_Violet", "Alien_Black"}) {
        SCOPED_TRACE(kind);
        // A kind without any group gets a zero entry from operator[] and fails here, where the
        // comparison alone could match 0 with 0.
        EXPECT_GT(placed[kind], 0);
        EXPECT_EQ(report["units"][kind], placed[kind]);
    }
    EXPECT_EQ(report["units"]["OlderSheep"], 3);
    // Every member stands on the navmesh and finds its way.
    for (auto* agent : g.world.engine().FindObjectsOfType<engine::PathAgent>()) {
        if (!agent->gameObject()->activeInHierarchy()) continue;
        EXPECT_TRUE(agent->lastError().empty()) << agent->gameObject()->name << ": " << agent->lastError();
    }
}

TEST(DefaultUnits, ASheepTheCastleAbsorbsPaysItsRewardIntoTheTank) {
    DefaultGame g;
    game::PlayerCastle* castle = game::PlayerCastle::Instance;
    ASSERT_NE(castle, nullptr);
    game::GroupController* herd = nullptr;
    for (auto* group : g.world.engine().FindObjectsOfType<game::GroupController>())
        if (group->typeObject == game::PoolableType::Sheep && !herd) herd = group;
    ASSERT_NE(herd, nullptr);
    auto* sheep = dynamic_cast<game::SheepEnemyAI*>(herd->sheeps()[0]);
    ASSERT_NE(sheep, nullptr);
    const game::CurrencyCost reward = sheep->ResourceContent();
    ASSERT_FALSE(reward.IsEmpty());
    // Reward and balance are copied before the sheep is moved, as the baseline for the sum below.
    const game::CurrencyCost before = game::ResourceAssemblyVisualizer::Instance->AvailableCurrency();
    // Walked into the castle's creature zone.
    sheep->AI->Teleport(castle->Chassis()->transform()->position(), true);
    g.world.Seconds(3.0f);
    EXPECT_TRUE(sheep->IsEat());
    EXPECT_FALSE(sheep->gameObject()->activeSelf());
    // Exact equality needs a castle that takes in nothing else during the 3 seconds, so it depends
    // on the settling time in DefaultGame.
    EXPECT_EQ(game::ResourceAssemblyVisualizer::Instance->AvailableCurrency(), before + reward);
    EXPECT_EQ(herd->LiveMembers(), herd->groupSize - 1);
}

TEST(DefaultUnits, AnArcherOfASquadShootsTheStandingCastleAndItsArrowsHurt) {
    DefaultGame g;
    game::PlayerCastle* castle = game::PlayerCastle::Instance;
    game::ArcherGroupController* squad = g.world.engine().FindObjectOfType<game::ArcherGroupController>();
    ASSERT_NE(squad, nullptr);
    game::Archer* archer = squad->archers()[0];
    ASSERT_NE(archer, nullptr);
    archer->AI->Teleport(castle->Chassis()->transform()->position() + Vector3(0, 0, -8), true);
    archer->MoveTarget();
    // Read after the move but before time runs on, so the drop covers just the 4 seconds that
    // follow.
    const float before = castle->Health().CurrentHealth();
    g.world.Seconds(4.0f);
    EXPECT_LT(castle->Health().CurrentHealth(), before);
}

}  // namespace
