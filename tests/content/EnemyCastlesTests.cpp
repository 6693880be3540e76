/*
 * Checks that enemy castles and the player castle can hurt each other but not their own side, from
 * single colliders up to the whole game. The EnemyLayers tests need little: a bare world with the
 * layer matrix applied, or mine modules made from their records. The EnemyCastles tests each start
 * a Game, which builds the default scene and passes the start screen, then move castles by their
 * chassis, run time and read health, pools and progress. Spawning depends on the time played, so
 * the order and length of the waits matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DefaultScene.h"
#include "content/Layers.h"
#include "content/catalogue/CrewModules.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/enemy/EnemyCastle_ArcherTower.h"
#include "game/castle/enemy/EnemyCastle_Bell.h"
#include "game/castle/enemy/EnemyCastle_Bell_Nav.h"
#include "game/castle/enemy/EnemyCastle_House.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/BackMineModule.h"
#include "game/castle/modules/CrewArchers.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressManager.h"

namespace {

using engine::Vector3;

// Counts what enters its trigger.
class Entered final : public engine::Behaviour {
public:
    // Goes up on each enter event and is not lowered on exit, so the test asks for more than zero
    // and not for an exact number.
    int count = 0;
    void OnTriggerEnter(engine::Collider*) override { ++count; }
};

// A mine's trigger on one side's shot layer (or a quest zone) and a castle collider of some layer
// inside it: the matrix lets a mine go off under the other side's castle only.
TEST(EnemyLayers, EachSidesMinesGoOffUnderTheOtherSideOnly) {
    struct Case {
        const char* what;
        int mineLayer;
        int castleLayer;
        bool goesOff;
    };
    // In the first row the mine lies on the enemy shot layer and the castle part on the ground
    // layer; the matrix must let the two meet, so count ends above 0 and equals goesOff. In the
    // third row the part is on the enemy layer, the pair is ignored and count stays 0.
    const Case cases[] = {
        {"enemy mine, player drive sphere", content::kEnemyShotLayer, content::kGroundLayer, true},
        {"enemy mine, player hit box", content::kEnemyShotLayer, content::kTriggerLayer, true},
        {"enemy mine, enemy target box", content::kEnemyShotLayer, content::kEnemyLayer, false},
        {"enemy mine, enemy solid parts", content::kEnemyShotLayer, content::kEnemyCastleLayer, false},
        {"player mine, enemy target box", content::kPlayerShotLayer, content::kEnemyLayer, true},
        {"player mine, enemy solid parts", content::kPlayerShotLayer, content::kEnemyCastleLayer, true},
        {"player mine, player drive sphere", content::kPlayerShotLayer, content::kGroundLayer, false},
        {"player mine, player hit box", content::kPlayerShotLayer, content::kTriggerLayer, false},
        {"enemy mine, player target box", content::kEnemyShotLayer, content::kPlayerLayer, false},
        // Quest zones count what enters them: the player's drive sphere, never an enemy castle.
        {"quest zone, player drive sphere", content::kQuestLayer, content::kGroundLayer, true},
        {"quest zone, enemy solid parts", content::kQuestLayer, content::kEnemyCastleLayer, false},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the colliders of the row before from entering this mine;
        // the layer matrix is therefore applied again as well.
        engine::testing::World world;
        content::ApplyLayerMatrix();
        engine::GameObject* mine = world.Create("Mine");
        mine->SetLayer(c.mineLayer);
        auto* trigger = mine->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        auto* entered = mine->AddComponent<Entered>();
        engine::GameObject* part = world.Create("Castle Part");
        part->SetLayer(c.castleLayer);
        // The part starts 0.2 off the mine's centre, already inside the trigger, so no movement is
        // needed to raise the event.
        part->transform()->SetPosition({0.2f, 0, 0});
        auto* body = part->AddComponent<engine::Rigidbody>();
        // Without this the part would fall away from the mine while the frames run.
        body->useGravity = false;
        auto* collider = part->AddComponent<engine::SphereCollider>();
        // Hit and target boxes are triggers, drive spheres and solid parts are not. The rows with
        // boxes thus also prove that a trigger inside another trigger is reported, as the second
        // row needs.
        collider->isTrigger = c.castleLayer == content::kTriggerLayer || c.castleLayer == content::kEnemyLayer ||
                              c.castleLayer == content::kPlayerLayer;
        world.Frames(3);
        EXPECT_EQ(entered->count > 0, c.goesOff) << c.what;
    }
}

// A mine layer aimed by either side marks its mines with that side's shot layer and blasts only the
// other side.
TEST(EnemyLayers, MineLayersMarkTheirMinesWithTheirSide) {
    engine::testing::World world;
    struct Case {
        std::shared_ptr<game::ModuleData> record;
        // A bit mask that may name several layers, hence MaskOf in the table, while lies is a
        // single layer number. Swapping the two forms would still compile, as both are int.
        int blasts;
        int lies;
    };
    const Case cases[] = {
        {content::BackMineRecord(), content::MaskOf(content::kEnemyLayer), content::kPlayerShotLayer},
        {content::BackMineRecordFor(content::kEnemyAim), content::MaskOf(content::kPlayerLayer),
         content::kEnemyShotLayer},
    };
    for (const Case& c : cases) {
        // Takes the prefab of the first level, so the later levels of a record are not covered
        // here.
        auto* layer = engine::Instantiate<game::BackMineModule>(c.record->module_Level[0]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->explosionLayer.value, c.blasts);
        EXPECT_EQ(layer->mineLayer, c.lies);
    }
}

// The default game in a test world, let in from the start screen.
struct Game {
    engine::testing::World world;
    // Waits for the start screen for up to 200 frames, then presses Return across one frame and
    // lets another frame handle the release. The check is an EXPECT because the ASSERT macros
    // return from their function and cannot be used in a constructor; after a failure the test
    // body therefore still runs.
    Game() {
        world.engine().GetSystem<engine::InputSystem>()->SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        EXPECT_TRUE(StartScreenShown());
        auto& input = *world.engine().GetSystem<engine::InputSystem>();
        input.QueueKey(engine::KeyCode::Return, true);
        world.Frame();
        input.QueueKey(engine::KeyCode::Return, false);
        world.Frame();
    }
    // Tests each pointer before using it, as it is asked from the first frames on, when the pool
    // manager or its start screen may not exist yet.
    bool StartScreenShown() const {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    template <typename Kind>
    std::vector<Kind*> Castles() {
        return world.engine().FindObjectsOfType<Kind>();
    }
    // The search by base class also finds the player castle, which is left out by comparing
    // pointers.
    std::vector<game::CastleBase*> Enemies() {
        std::vector<game::CastleBase*> out;
        for (game::CastleBase* c : world.engine().FindObjectsOfType<game::CastleBase>())
            if (c != game::PlayerCastle::Instance) out.push_back(c);
        return out;
    }
    // The chassis is the part whose position counts: the tests place a castle by moving this
    // transform, not that of the castle object.
    Vector3 At(const game::CastleBase* castle) const { return castle->CurrentChassis()->transform()->position(); }
    game::PlayerCastle* player() const { return game::PlayerCastle::Instance; }
};

// Every scan of a castle's crew and modules.
std::vector<game::DetectZone*> Scans(game::CastleBase* castle) {
    std::vector<game::DetectZone*> out;
    std::vector<game::ModuleBase*> parts;
    // A castle may have no crew, so the pointer is tested first; the modules in the list are taken
    // as present.
    if (castle->currentCrew) parts.push_back(castle->currentCrew.Get());
    for (const auto& m : castle->modulesBase) parts.push_back(m.Get());
    for (game::ModuleBase* part : parts)
        for (game::DetectZone* zone : part->GetComponentsInChildren<game::DetectZone>(true)) out.push_back(zone);
    return out;
}

// Houses and towers stand at their spawn points from the start, the chasers come after 40 s of
// play; every enemy castle's crew and modules look for the player castle, the player's for them.
TEST(EnemyCastles, TheFourKindsComeToTheirSpawnPointsFittedToFightThePlayer) {
    Game g;
    g.world.Seconds(1.0f);
    ASSERT_EQ(g.Castles<game::EnemyCastle_House>().size(), 3u);
    ASSERT_EQ(g.Castles<game::EnemyCastle_ArcherTower>().size(), 2u);
    EXPECT_TRUE(g.Castles<game::EnemyCastle_Bell>().empty());
    // Compares the distance on the ground from the spawn point (22, 20) and ignores height: a
    // house at (25, 24) is 5 away and passes.
    for (auto* house : g.Castles<game::EnemyCastle_House>())
        EXPECT_LT(std::hypot(g.At(house).x - 22.0f, g.At(house).z - 20.0f), 6.0f);
    // Together with the first second this makes 41 s of play, just past the 40 s at which the
    // chasers appear. Checking that there were none before shows that they come late.
    g.world.Seconds(40.0f);
    ASSERT_EQ(g.Castles<game::EnemyCastle_Bell>().size(), 1u);
    ASSERT_EQ(g.Castles<game::EnemyCastle_Bell_Nav>().size(), 1u);

    const int playerMask = content::MaskOf(content::kPlayerLayer);
    for (game::CastleBase* enemy : g.Enemies()) {
        SCOPED_TRACE(enemy->gameObject()->name);
        ASSERT_TRUE(enemy->currentCrew);
        EXPECT_EQ(dynamic_cast<game::CrewArchers*>(enemy->currentCrew.Get())->enemyLayer.value, playerMask);
        const bool house = dynamic_cast<game::EnemyCastle_House*>(enemy) != nullptr;
        // Houses fight with their crew alone; towers and both chasers carry one module besides.
        EXPECT_EQ(enemy->modulesBase.size(), house ? 0u : 1u);
        for (game::DetectZone* zone : Scans(enemy)) EXPECT_EQ(zone->layerEnemy.value, playerMask);
        // Their entity is what the player's weapons find.
        EXPECT_EQ(enemy->BasicEntity()->gameObject()->layer(), content::kEnemyLayer);
        // The entity that takes the hits and the castle's health have to start from the same
        // number.
        EXPECT_EQ(enemy->BasicEntity()->lives, enemy->Health().MaxHealth());
    }
    for (game::DetectZone* zone : Scans(g.player()))
        EXPECT_EQ(zone->layerEnemy.value, content::MaskOf(content::kEnemyLayer));
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// A tower brought beside a house leaves it alone; brought beside the player castle it wears it down.
TEST(EnemyCastles, ATowerShootsThePlayerCastleAndNeverItsOwnSide) {
    Game g;
    g.world.Seconds(0.5f);
    game::EnemyCastle_ArcherTower* tower = g.Castles<game::EnemyCastle_ArcherTower>().front();
    game::EnemyCastle_House* house = g.Castles<game::EnemyCastle_House>().front();
    // At 5 units the house is the nearest castle to the tower, so a scan with the wrong mask would
    // pick it. The player castle must also stay whole here, or the drop checked in the second half
    // would prove nothing.
    tower->CurrentChassis()->transform()->SetPosition(g.At(house) + Vector3(5, 0, 0));
    g.world.Seconds(10.0f);
    EXPECT_FLOAT_EQ(house->Health().CurrentHealth(), house->Health().MaxHealth());
    EXPECT_FLOAT_EQ(g.player()->Health().CurrentHealth(), g.player()->Health().MaxHealth());

    tower->CurrentChassis()->transform()->SetPosition(g.At(g.player()) + Vector3(0, 0, 7));
    g.world.Seconds(10.0f);
    EXPECT_LT(g.player()->Health().CurrentHealth(), g.player()->Health().MaxHealth());
    EXPECT_FLOAT_EQ(house->Health().CurrentHealth(), house->Health().MaxHealth());
}

// Destroyed, an enemy castle pays its pickups and experience once; a dead house is gone 2 s later.
TEST(EnemyCastles, ADestroyedEnemyCastlePaysItsRewardOnce) {
    Game g;
    g.world.Seconds(0.5f);
    game::EnemyCastle_House* house = g.Castles<game::EnemyCastle_House>().front();
    game::PoolData* gold = game::ObjectPoolManager::Instance->Pool(game::PoolableType::Gold);
    // Pickups and experience are noted before the first hit, so that gold already lying about does
    // not count as reward.
    const size_t pickups = gold->Active.size();
    const int experience = game::ProgressManager::Instance->GetCurrentAmount();
    int deaths = 0;
    house->OnCastleDeath.Add([&deaths](game::CastleBase*) { ++deaths; });
    // Four hits of 30 make 120 damage, and Eat follows before the next frame. Whichever call kills
    // the house, the later ones meet a dead castle and must not raise the event or pay again.
    for (int i = 0; i < 4; ++i) house->BasicEntity()->Damage(30.0f, game::TypeDamage::Cannonball);
    house->BasicEntity()->Eat();
    g.world.Frame();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(house->IsDead());
    EXPECT_EQ(gold->Active.size(), pickups + 1);
    EXPECT_EQ(game::ProgressManager::Instance->GetCurrentAmount(), experience + house->BasicEntity()->experiencePoints);
    // A little over the 2 s delay. The house is still read through its pointer afterwards, so it
    // has to be switched off and not deleted.
    g.world.Seconds(2.2f);
    EXPECT_FALSE(house->gameObject()->activeInHierarchy());
    EXPECT_EQ(deaths, 1);
}

}  // namespace
