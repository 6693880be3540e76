/*
 * Fits each weapon record, level by level, to a castle in a fresh scene, lets the simulation run
 * for up to two seconds and counts what is in flight. The fixture builds the scene in its
 * constructor, a table row supplies the record and its check, and one test loops over rows and
 * levels. The pools are brought up before a module is fitted, because the projectile checks read
 * the pools' own member lists.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Layers.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/WeaponModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/modules/SideCannonsModule.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/castle/modules/TopMortarModule.h"
#include "game/castle/weapon/CannonBool.h"
#include "game/castle/weapon/MortarCore.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace {

// The weapons' pools from content, a floor on the weapons' ground layer, and an enemy in range.
struct Range : moduletest::ModuleWorld {
    game::ObjectPoolManager* pools = nullptr;
    game::BasicEntity* enemy = nullptr;

    Range() {
        engine::GameObject* floor = world.Create("Floor");
        floor->SetLayer(content::kGroundLayer);
        // A box 1 unit high centred at y = -0.5 has its top face at y = 0, where the enemy's
        // sphere (centre 0.5, radius 0.5) touches it.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
        engine::GameObject* go = world.Create("Pools");
        // The object stays inactive until the pools are added, so the manager first becomes active
        // with its full list.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        content::AddWeaponPools(*pools);
        go->SetActive(true);
        // Pools may need several frames to come up. The cap of 20 keeps a manager that does not
        // get ready from hanging the test.
        for (int i = 0; i < 20 && !pools->IsInitialized(); ++i) world.Frame();
        engine::GameObject* e = world.Create("Enemy");
        e->SetLayer(content::kEnemyLayer);
        e->transform()->SetPosition({4, 0.5f, 4});
        enemy = e->AddComponent<game::BasicEntity>();
        // Floats near 1e6 lie 0.0625 apart, so a hit far smaller than that would leave lives
        // unchanged and go unseen by the laser check.
        enemy->lives = enemy->maxLives = 1e6f;
        e->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    }

    // A missing pool counts as 0. The slot's ref is tested before its poolable is touched, and a
    // member of another type drops out through the failed cast.
    template <typename T>
    int Flying(game::PoolableType type) {
        int n = 0;
        if (game::PoolData* pool = pools->Pool(type))
            for (auto& [id, slot] : pool->members)
                if (T* t = slot.ref ? dynamic_cast<T*>(slot.poolable) : nullptr) n += t->IsFlying() ? 1 : 0;
        return n;
    }
};

struct WeaponCase {
    const char* name;
    std::function<std::shared_ptr<game::ModuleData>()> record;
    std::function<void(Range&, game::ModuleBase&)> check;
};

// Every level of each weapon record, fitted to a castle in a scene with the content pools, fires at
// an enemy in range with the templates' own projectiles, and the ability of those that have one
// works too; nothing is logged as an error.
TEST(WeaponModules, EveryLevelFiresWithTheContentPools) {
    const WeaponCase cases[] = {
        {"side cannons", content::SideCannonsRecord,
         [](Range& r, game::ModuleBase& m) {
             r.world.Seconds(0.2f);
             EXPECT_EQ(r.Flying<game::CannonBool>(game::PoolableType::CannonBool_Auto), 2);
             m.Action_Ability();
             r.world.Seconds(0.4f);
             // Ability shots have a pool of their own, so automatic fire cannot raise this count.
             EXPECT_GT(r.Flying<game::CannonBool>(game::PoolableType::CannonBool_Abil), 2);
         }},
        {"top laser", content::TopLaserRecord,
         [](Range& r, game::ModuleBase& m) {
             r.world.Seconds(2.0f);
             EXPECT_EQ(static_cast<game::TopLaserModule&>(m).BusyBeams(), 1);
             EXPECT_LT(r.enemy->lives, 1e6f);
         }},
        {"top mortar", content::TopMortarRecord,
         [](Range& r, game::ModuleBase& m) {
             r.world.Seconds(0.2f);
             EXPECT_EQ(r.Flying<game::MortarCore>(game::PoolableType::MortarCore), 1);
             m.Action_Ability();
             r.world.Seconds(0.5f);
             // Automatic and ability shells share one pool here, so the ability shows only as a
             // count above the single automatic shell.
             EXPECT_GT(r.Flying<game::MortarCore>(game::PoolableType::MortarCore), 1);
         }},
    };
    for (const WeaponCase& c : cases) {
        const auto record = c.record();
        // The loop below indexes this list up to kModuleLevels - 1, so a wrong size must end the
        // test here.
        ASSERT_EQ(record->Module_Level().size(), static_cast<size_t>(content::kModuleLevels));
        for (int level = 0; level < content::kModuleLevels; ++level) {
            SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(level));
            // A new scene per level keeps shots, damage and logged errors from carrying over.
            Range r;
            auto* module =
                engine::Instantiate<game::ModuleBase>(record->Module_Level()[size_t(level)], r.castle->transform());
            ASSERT_NE(module, nullptr);
            module->Initialize(r.castle, r.body, std::make_shared<game::UpgradeData_Module>(*record, 0));
            r.castle->modulesBase.emplace_back(module);
            c.check(r, *module);
            EXPECT_EQ(r.world.ErrorCount(), 0);
        }
    }
}

}  // namespace
