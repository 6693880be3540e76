#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Layers.h"
#include "content/catalogue/CrewModules.h"
#include "content/catalogue/WeaponModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/castle/weapon/CannonBool.h"
#include "game/castle/weapon/Mine.h"
#include "game/castle/weapon/MortarCore.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace {

using game::PoolableType;

constexpr float kAutoDamage = 7.0f;
constexpr float kAbilityDamage = 70.0f;

// A castle with every default projectile pool, ground on the weapons' floor layer and enemies on
// their layer that remember each hit.
struct Field : moduletest::ModuleWorld {
    game::ObjectPoolManager* pools = nullptr;
    std::vector<float> hits;

    Field() {
        AddGround({0, 0, 0});
        engine::GameObject* go = world.Create("Pools");
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        content::AddWeaponPools(*pools);
        content::AddCrewPools(*pools);
        go->SetActive(true);
        for (int i = 0; i < 30 && !pools->IsInitialized(); ++i) world.Frame();
    }

    // A stretch of ground on the weapons' floor layer around a point.
    void AddGround(engine::Vector3 around) {
        engine::GameObject* ground = world.Create("Ground");
        ground->SetLayer(content::kGroundLayer);
        ground->transform()->SetPosition(around + engine::Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->size = {120, 1, 120};
    }

    game::BasicEntity* AddEnemy(engine::Vector3 at) {
        engine::GameObject* go = world.Create("Enemy");
        go->SetLayer(content::kEnemyLayer);
        go->transform()->SetPosition(at);
        go->SetActive(false);
        auto* enemy = go->AddComponent<game::BasicEntity>();
        enemy->lives = enemy->maxLives = 1e6f;
        enemy->_collider = go->AddComponent<engine::SphereCollider>();
        enemy->rigidbody = go->AddComponent<engine::Rigidbody>();
        enemy->rigidbody->isKinematic = true;
        enemy->OnDamageTaken.Add([this](float amount, game::TypeDamage) { hits.push_back(amount); });
        go->SetActive(true);
        return enemy;
    }

    // Fits level 1 of a default record with a fresh record whose two damages differ.
    game::ModuleBase* Fit(const std::shared_ptr<game::ModuleData>& data) {
        auto* module = engine::Instantiate<game::ModuleBase>(data->Module_Level()[1], castle->transform());
        auto record = std::make_shared<game::UpgradeData_Module>(*data, 0);
        record->damage_Auto = kAutoDamage;
        record->damage_Ability = kAbilityDamage;
        module->Initialize(castle, body, record);
        castle->modulesBase.emplace_back(module);
        castle->upgradeModuleDate.push_back(record);
        return module;
    }

    // Leaves out what is out now, and the hits so far, from what is read later.
    void Hold() {
        held.clear();
        for (PoolableType type : {PoolableType::CannonBool_Auto, PoolableType::CannonBool_Abil,
                                  PoolableType::MortarCore, PoolableType::Mine})
            for (auto& [id, slot] : pools->Pool(type)->members)
                if (slot.ref && slot.poolable->GameObject()->activeSelf()) held.insert(id);
        hits.clear();
    }
    // The damage every object of a pool put out since the last Hold carries.
    template <typename T>
    std::set<float> Carried(PoolableType type) {
        std::set<float> out;
        for (auto& [id, slot] : pools->Pool(type)->members)
            if (T* t = slot.ref ? dynamic_cast<T*>(slot.poolable) : nullptr;
                t && t->gameObject()->activeSelf() && !held.count(id))
                out.insert(t->damage);
        return out;
    }
    std::set<int> held;
    int Out(PoolableType type) {
        int n = 0;
        for (auto& [id, slot] : pools->Pool(type)->members)
            n += slot.ref && slot.poolable->GameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

struct ActionCase {
    const char* name;
    std::function<std::shared_ptr<game::ModuleData>()> record;
    engine::Vector3 enemyAt;
    // The damage the automatic action's work carries, then (after the ability) the ability's.
    std::function<std::set<float>(Field&)> read;
};

// Each default module's automatic action deals the automatic damage and its ability the ability
// damage, so an upgrade bought for either half changes what that half deals.
TEST(ModuleActions, EachActionDealsItsOwnDamage) {
    const ActionCase cases[] = {
        {"side cannons",
         content::SideCannonsRecord,
         {4, 0.5f, 4},
         [](Field& f) {
             return f.Carried<game::CannonBool>(PoolableType::CannonBool_Auto).empty()
                        ? f.Carried<game::CannonBool>(PoolableType::CannonBool_Abil)
                        : f.Carried<game::CannonBool>(PoolableType::CannonBool_Auto);
         }},
        {"top mortar",
         content::TopMortarRecord,
         {4, 0.5f, 4},
         [](Field& f) { return f.Carried<game::MortarCore>(PoolableType::MortarCore); }},
        {"back mine layer",
         content::BackMineRecord,
         {40, 0.5f, 40},
         [](Field& f) { return f.Carried<game::Mine>(PoolableType::Mine); }},
        {"front ram",
         content::FrontRamRecord,
         {0, 0.9f, 2.6f},
         [](Field& f) {
             std::set<float> dealt(f.hits.begin(), f.hits.end());
             f.hits.clear();
             return dealt;
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.AddEnemy(c.enemyAt);
        game::ModuleBase* module = f.Fit(c.record());
        f.world.Seconds(0.3f);
        EXPECT_EQ(c.read(f), std::set<float>{kAutoDamage});

        // The automatic half held back, what comes out after a press is the ability's alone.
        module->cooldown_Auto = 1e6f;
        f.world.Seconds(6.0f);
        f.Hold();
        module->progressAbilityManual = 1.0f;
        module->Action_Ability();
        f.world.Seconds(0.3f);
        EXPECT_EQ(c.read(f), std::set<float>{kAbilityDamage});
        EXPECT_EQ(f.world.ErrorCount(), 0);
    }
}

// The laser's automatic damage is its burn per second.
TEST(ModuleActions, TheLaserBurnsItsAutomaticDamageEachSecond) {
    Field f;
    f.AddEnemy({3, 0.5f, 3});
    f.Fit(content::TopLaserRecord());
    f.world.Seconds(1.0f);
    f.hits.clear();
    f.world.Seconds(2.0f);
    float burnt = 0.0f;
    for (float hit : f.hits) burnt += hit;
    EXPECT_NEAR(burnt, 2.0f * kAutoDamage, 0.2f);
}

// A fully upgraded mine layer on the default mine pool, moved on after every burst, lays all its
// mines every time through a long run: once the pool is out, the mines waiting longest give way.
TEST(ModuleActions, TheMineLayerLaysEveryBurstThroughALongRun) {
    Field f;
    const std::shared_ptr<game::ModuleData> data = content::BackMineRecord();
    game::ModuleBase* layer = f.Fit(data);
    const std::shared_ptr<game::UpgradeData_Module> record = f.castle->upgradeModuleDate.back();
    record->charges_Auto = data->Charges_Auto_Limit().max;
    record->cooldown_Auto = data->Cooldown_Auto_Limit().max;
    record->Initialize();
    const int perBurst = static_cast<int>(record->charges_Auto);
    int bursts = 0;
    layer->OnAbilityAuto.Add([&] {
        ++bursts;
        const engine::Vector3 at{60.0f * static_cast<float>(bursts), 0, 0};
        f.castle->transform()->SetPosition(at);
        f.AddGround(at);
    });
    for (int burst = 1; burst <= 9; ++burst) {
        SCOPED_TRACE(burst);
        while (bursts < burst) f.world.Frame();
        f.world.Seconds(2.4f);
        int laid = 0;
        for (auto& [id, slot] : f.pools->Pool(PoolableType::Mine)->members) {
            auto* mine = slot.ref ? dynamic_cast<game::Mine*>(slot.poolable) : nullptr;
            laid += mine && mine->IsArmed() &&
                    std::abs(mine->transform()->position().x - f.castle->transform()->position().x) < 30.0f;
        }
        ASSERT_EQ(laid, perBurst);
    }
    EXPECT_EQ(f.world.ErrorCount(), 0);
}

struct DeathCase {
    const char* name;
    std::function<std::shared_ptr<game::ModuleData>()> record;
    // Seconds the module works before its castle dies; whether its enemy is there by then.
    float worksFor;
    bool enemyBefore;
    engine::Vector3 enemyAt;
    // Projectiles of the module out a second after the death: only what it launched before it.
    PoolableType projectile;
    int fewestOut, mostOut;
};

// When its castle dies a module stops acting: shots it had scheduled are not fired, a mortar
// waiting for a target does not shoot the one that comes, an armed ram strikes nothing and the
// laser lets go; a revived castle's module acts again.
TEST(ModuleActions, EveryModuleStopsWhenItsCastleDies) {
    const DeathCase cases[] = {
        {"side cannons between their shots",
         content::SideCannonsRecord,
         0.1f,
         true,
         {4, 0.5f, 4},
         PoolableType::CannonBool_Auto,
         2,
         2},
        {"mortar waiting for a target",
         content::TopMortarRecord,
         0.5f,
         false,
         {4, 0.5f, 4},
         PoolableType::MortarCore,
         0,
         0},
        {"mine layer within its burst of 12",
         content::BackMineRecord,
         0.1f,
         true,
         {40, 0.5f, 40},
         PoolableType::Mine,
         1,
         11},
        {"armed ram", content::FrontRamRecord, 0.1f, false, {0, 0.9f, 2.6f}, PoolableType::VFX_Impact_Ram, 0, 0},
        {"laser on a target", content::TopLaserRecord, 1.0f, true, {3, 0.5f, 3}, PoolableType::MortarCore, 0, 0},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        game::BasicEntity* enemy = c.enemyBefore ? f.AddEnemy(c.enemyAt) : nullptr;
        f.Fit(c.record())->charges_Auto = 12.0f;
        f.world.Seconds(c.worksFor);
        f.castle->OnDeath(nullptr);
        if (!enemy) enemy = f.AddEnemy(c.enemyAt);
        f.world.Frame();
        f.hits.clear();
        f.world.Seconds(1.0f);
        EXPECT_GE(f.Out(c.projectile), c.fewestOut);
        EXPECT_LE(f.Out(c.projectile), c.mostOut);
        if (c.projectile != PoolableType::CannonBool_Auto) {
            EXPECT_TRUE(f.hits.empty());
        }

        // Revived, it meets its enemy anew and acts again.
        f.castle->Restart();
        enemy->transform()->SetPosition({500, 0.5f, 500});
        f.world.Frames(2);
        enemy->transform()->SetPosition(c.enemyAt);
        const int out = f.Out(c.projectile);
        f.hits.clear();
        f.world.Seconds(8.0f);
        EXPECT_TRUE(!f.hits.empty() || f.Out(c.projectile) > out) << "acts again once revived";
        EXPECT_EQ(f.world.ErrorCount(), 0);
    }
}

}  // namespace
