/*
 * Puts an enemy spawner on top of the shared run world and checks which castles a call to
 * SpawnCastleEnemy leaves behind. The fixture derives from runtest::RunWorld, so the spawner reads
 * the same catalogue object as the run's manager, and a test changes that catalogue or adds points
 * before it spawns. Results are read by searching the scene for the local castle type, not by
 * asking the spawner. The last test uses a bare engine world instead and follows the static
 * Instance pointers of the level classes.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/castle/enemy/SpawnEnemyPoint.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/EnemySpawnController.h"
#include "game/core/gamecore/RunWorld.h"
#include "game/core/level/LevelHandler.h"
#include "game/core/level/LevelManager.h"

namespace {

using engine::Vector3;

// A type of its own lets the scene search pick out the spawned enemies without finding the
// player's castle.
class EnemyCastle final : public game::CastleBase {};

struct SpawnFixture : runtest::RunWorld {
    game::EnemySpawnController* spawner = nullptr;

    SpawnFixture() {
        spawner = world.Create("Enemy Spawner")->AddComponent<game::EnemySpawnController>();
        // The spawner shares this object and holds no copy, so a list cleared later through
        // f.catalogue is empty for the spawner too.
        spawner->allEnemyCastleFeatures = catalogue;
        spawner->enemyCastlePrefab =
            engine::Prefab("Enemy Castle", [](engine::GameObject& root) { root.AddComponent<EnemyCastle>(); });
    }
    game::SpawnEnemyPoint* Point(const char* name, std::vector<Vector3> positions) {
        auto* point = world.Create(name)->AddComponent<game::SpawnEnemyPoint>();
        point->formationPositions = std::move(positions);
        // Registration order shows in the results: the castles of the first point are expected
        // before those of the second.
        spawner->spawnEnemyPoint.push_back(point);
        return point;
    }
    std::vector<EnemyCastle*> Enemies() { return world.engine().FindObjectsOfType<EnemyCastle>(true); }
};

TEST(EnemySpawnController, TwoPointsOfThreePositionsMakeSixCastlesNamedPerPoint) {
    SpawnFixture f;
    f.Point("North", {{0, 0, 20}, {2, 0, 20}, {4, 0, 20}});
    f.Point("South", {{0, 0, -20}, {2, 0, -20}, {4, 0, -20}});
    f.spawner->SpawnCastleEnemy();

    const std::vector<EnemyCastle*> enemies = f.Enemies();
    ASSERT_EQ(enemies.size(), 6u);
    std::vector<std::string> names;
    for (EnemyCastle* enemy : enemies) {
        names.push_back(enemy->gameObject()->name);
        EXPECT_TRUE(enemy->gameObject()->activeSelf());
        ASSERT_NE(enemy->CurrentChassis(), nullptr);
        // The catalogue holds two chassis and two crews, and each spawned castle is expected to
        // take entry 0 of both lists.
        EXPECT_EQ(enemy->configurateCastle->chassisData, f.catalogue->chassis_AllData[0]);
        EXPECT_EQ(enemy->configurateCastle->crewData, f.catalogue->crew_AllData[0]);
        EXPECT_EQ(enemy->configurateCastle->bodyData, f.body);
        EXPECT_TRUE(enemy->configurateCastle->moduleData.empty());
    }
    // The number restarts at 0 for each point, so a name does not identify one castle in the
    // scene.
    EXPECT_EQ(names, (std::vector<std::string>{"enemy0", "enemy1", "enemy2", "enemy0", "enemy1", "enemy2"}));
    // Index 4 is the second castle of South: North fills 0 to 2 and South 3 to 5, which gives
    // position {2, 0, -20}.
    EXPECT_NEAR(enemies[4]->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(enemies[4]->transform()->position().z, -20.0f, 1e-5f);
}

// Each castle lists what it is fitted with: a module fitted to one is not listed on another.
TEST(EnemySpawnController, EachCastleKeepsItsOwnConfiguration) {
    SpawnFixture f;
    f.Point("North", {{0, 0, 20}, {2, 0, 20}});
    f.spawner->SpawnCastleEnemy();
    const std::vector<EnemyCastle*> enemies = f.Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Stops the test here if both castles share one configuration object, since the module added
    // below would then show up on both.
    ASSERT_NE(enemies[0]->configurateCastle, enemies[1]->configurateCastle);
    const auto side = runtest::Module("Side", game::Location::Side);
    enemies[0]->AddModul(side, std::make_shared<game::UpgradeData_Module>(*side, -1));
    EXPECT_EQ(enemies[0]->configurateCastle->moduleData.size(), 1u);
    EXPECT_TRUE(enemies[1]->configurateCastle->moduleData.empty());
    EXPECT_TRUE(enemies[1]->modulesBase.empty());
}

TEST(EnemySpawnController, EmptyCatalogueListsGiveCastlesWithoutThoseParts) {
    SpawnFixture f;
    f.catalogue->crew_AllData.clear();
    f.catalogue->chassis_AllData.clear();
    f.Point("Only", {{1, 0, 1}});
    // A null entry in the point list has to be passed over: only the real point gives a castle.
    f.spawner->spawnEnemyPoint.push_back(nullptr);
    f.spawner->SpawnCastleEnemy();
    const std::vector<EnemyCastle*> enemies = f.Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->CurrentChassis(), nullptr);
    EXPECT_EQ(enemies[0]->configurateCastle->crewData, nullptr);

    // Without a catalogue the second call adds nothing, so the count stays at the one castle from
    // the first call.
    f.spawner->allEnemyCastleFeatures = nullptr;
    f.spawner->SpawnCastleEnemy();
    EXPECT_EQ(f.Enemies().size(), 1u);
}

TEST(EnemySpawnController, ItHearsEveryRunStartWithoutActing) {
    SpawnFixture f;
    f.Point("North", {{0, 0, 20}});
    f.world.Frame();
    f.manager->StartGame();
    f.world.Frame();
    EXPECT_TRUE(f.Enemies().empty());
    EXPECT_EQ(f.world.ErrorCount(), 0) << runtest::RunWorld::Errors();
}

// The level the ram compares against is the scene's latest handler's (the comparison itself is in the
// ram's tests); a handler that goes leaves no dangling one behind. The level loader only fails.
TEST(LevelHandler, TheLatestHandlerIsTheScenesUntilItGoesAndTheLevelLoaderOnlyFails) {
    engine::testing::World world;
    auto* first = world.Create("Level")->AddComponent<game::LevelHandler>();
    EXPECT_EQ(game::LevelHandler::Instance, first);
    EXPECT_EQ(first->PlayerLevel(), 1);
    auto* second = world.Create("Level 2")->AddComponent<game::LevelHandler>();
    EXPECT_EQ(game::LevelHandler::Instance, second);
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(game::LevelHandler::Instance, second) << "an older handler going leaves the latest in place";
    // DestroyImmediate takes effect within the call, so Instance can be checked without running a
    // frame.
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(game::LevelHandler::Instance, nullptr);

    auto* loader = world.Create("Levels")->AddComponent<game::LevelManager>();
    EXPECT_EQ(game::LevelManager::Instance, loader);
    EXPECT_THROW(loader->GetPlayerStartPosition(), std::logic_error);
    EXPECT_THROW(loader->LoadLevel(std::any(2)), std::logic_error);
}

}  // namespace
