/*
 * Tests captains and artifacts on a complete player castle, built from a prefab with its input and
 * resource tank and then assembled from a wheeled chassis and a body line. The fixture installs a
 * new upgrade manager first, because SetNewModule and ChangeLevel are exercised here in place of
 * direct assembly. Bonuses are then checked through the damage taken, and artifact income through
 * the tank.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/artifact/ArtifactDate_ShepherdsStaff.h"
#include "game/castle/captain/PirateCaptain.h"
#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Player.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/units/units/SheepEnemy.h"

namespace castletest {
namespace {

using game::PlayerCastle;
using game::TypeDamage;

// Identity rotation; the w component comes first in this constructor.
const engine::Quaternion kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// The player castle with its tank, assembled from a wheeled chassis line and the player body line.
struct PlayerFittingsWorld {
    engine::testing::World world;
    std::shared_ptr<game::CastleBodyDate> bodyLine = BodyLine(true);
    std::shared_ptr<game::PirateCaptainData> pirate = std::make_shared<game::PirateCaptainData>();
    PlayerCastle* castle = nullptr;
    game::ResourceAssemblyVisualizer* tank = nullptr;

    PlayerFittingsWorld() {
        // The manager is a static shared by all the tests in the program, so each world replaces
        // it and starts with its own body line.
        game::UpgradeManagerSO::instance = std::make_shared<game::UpgradeManagerSO>();
        game::UpgradeManagerSO::instance->SetCastleBodyData(bodyLine);
        pirate->typeModule = game::TypeModule::Captain;
        // Captured weakly because the record holds the prefab that holds the lambda; a strong
        // capture would keep both alive forever.
        const std::weak_ptr<game::PirateCaptainData> weak = pirate;
        pirate->captainBase = engine::Prefab("Pirate", [weak](engine::GameObject& root) {
            root.AddComponent<game::PirateCaptain>()->date = weak.lock();
        });
        // The input and the tank's link to the castle are set while the prefab is built, so they
        // are in place before AssemblyCastle is called.
        const engine::Prefab castleTemplate("PlayerCastle", [](engine::GameObject& root) {
            auto* player = root.AddComponent<PlayerCastle>();
            player->input = root.AddComponent<game::Input>();
            root.AddComponent<game::ResourceAssemblyVisualizer>()->playerCastle = player;
        });
        engine::GameObject* go = engine::Instantiate(castleTemplate, engine::Vector3(0.0f), kNoTurn);
        castle = go->GetComponent<PlayerCastle>();
        tank = go->GetComponent<game::ResourceAssemblyVisualizer>();
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = bodyLine;
        configuration->chassisData = ChassisLine<game::Player>("Wheels");
        castle->AssemblyCastle(configuration, engine::Vector3(0.0f), kNoTurn);
        world.Frame();
    }
    float Health() const { return castle->Health().CurrentHealth(); }
};

// Levels go up and then down, and the bonus must stay at 0.2 throughout, so that a cannonball hit
// of 10 costs 12 at each one. The configuration must also remember the captain, as a level change
// has to bring it back.
TEST(PlayerCastleFittings, APirateFittedFromTheScreenKeepsOneBonusThroughLevelChanges) {
    PlayerFittingsWorld w;
    w.castle->SetNewModule(w.pirate);
    ASSERT_TRUE(dynamic_cast<game::PirateCaptain*>(w.castle->currentCaptain.Get()));
    EXPECT_EQ(w.castle->ConfigurateCastle()->captainData, w.pirate);
    for (int level : {1, 3, 2}) {
        SCOPED_TRACE(level);
        w.castle->ChangeLevel(level);
        w.world.Frame();
        EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.2f);
        // Taken after the level change, since the new level can come with different health.
        const float before = w.Health();
        w.castle->BasicEntity()->Damage(10.0f, TypeDamage::Cannonball);
        EXPECT_FLOAT_EQ(before - w.Health(), 12.0f);
    }
    w.castle->SetNewModule(w.pirate);
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.2f) << "the same captain again replaces it";
}

TEST(PlayerCastleFittings, TheStaffPaysIntoTheTankForEverySheepEaten) {
    PlayerFittingsWorld w;
    w.castle->AddArtifact(std::make_shared<game::ArtifactDate_ShepherdsStaff>());
    for (int i = 0; i < 3; ++i)
        w.castle->CastleBody()->AbsorptionEnemy(w.world.Create("Sheep")->AddComponent<game::SheepEnemy>());
    // A plain entity is absorbed too but must pay nothing, so the tank ends at 3 gold for the
    // three sheep and not at 4.
    w.castle->CastleBody()->AbsorptionEnemy(w.world.Create("Alien")->AddComponent<game::BasicEntity>());
    EXPECT_EQ(w.tank->AvailableCurrency(), game::CurrencyCost(3, 0, 0));
}

}  // namespace
}  // namespace castletest
