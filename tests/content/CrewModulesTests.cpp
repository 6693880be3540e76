#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Layers.h"
#include "content/catalogue/CrewModules.h"
#include "content/catalogue/DefaultModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/BackMineModule.h"
#include "game/castle/modules/CrewArchers.h"
#include "game/castle/modules/CrewCarpenters.h"
#include "game/castle/modules/CrewMarchants.h"
#include "game/castle/modules/FrontRam.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/weapon/Arrow.h"
#include "game/castle/weapon/Mine.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace {

// A castle's world with the crew pools, ground at y = 0 on the landscape layer and, where a case
// asks, an enemy on the weapons' layer.
struct PlayWorld : moduletest::ModuleWorld {
    game::ObjectPoolManager* pools = nullptr;
    game::BasicEntity* enemy = nullptr;
    int gold = 0;

    PlayWorld() {
        engine::GameObject* go = world.Create("Pools");
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        content::AddCrewPools(*pools);
        go->SetActive(true);
        world.Frames(6);
        engine::GameObject* ground = world.Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
        castle->OnAddExtra.Add([this](float value, game::BonusType type) {
            if (type == game::BonusType::Gold) gold += static_cast<int>(value);
        });
    }

    void AddEnemy(engine::Vector3 at) {
        engine::GameObject* go = world.Create("Enemy");
        go->SetLayer(content::kEnemyLayer);
        go->transform()->SetPosition(at);
        go->SetActive(false);
        enemy = go->AddComponent<game::BasicEntity>();
        enemy->lives = enemy->maxLives = 1e6f;
        enemy->_collider = go->AddComponent<engine::SphereCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        enemy->rigidbody = body;
        go->SetActive(true);
    }

    game::ModuleBase* FitLevel(const std::shared_ptr<game::ModuleData>& data, int level) {
        auto* module = engine::Instantiate<game::ModuleBase>(data->Module_Level()[static_cast<size_t>(level)],
                                                             castle->transform());
        auto record = std::make_shared<game::UpgradeData_Module>(*data, 0);
        module->Initialize(castle, body, record);
        if (data->Location() == game::Location::Crew) {
            castle->currentCrew = module;
            castle->currentUpgradeCrewDate = record;
        } else {
            castle->modulesBase.emplace_back(module);
        }
        return module;
    }

    int InUse(game::PoolableType type) {
        int n = 0;
        for (auto& [id, slot] : pools->Pool(type)->members)
            if (slot.ref && slot.poolable->GameObject()->activeSelf()) ++n;
        return n;
    }
};

struct PlayCase {
    const char* name;
    std::function<std::shared_ptr<game::ModuleData>()> record;
    game::Location location;
    bool enemyInFront;
    std::function<bool(game::ModuleBase&)> isKind;
    // What shows the module acted, read after a few seconds of play at each level.
    std::function<bool(PlayWorld&)> acted;
};

// Every level of each record builds its kind at its mount with a model, and fitted to a castle in a
// world with the crew pools it does its work: the ram strikes an enemy in front, the layer lays
// mines, the archers hit an enemy in range, the carpenters heal and the merchants pay gold.
TEST(CrewModules, EveryLevelActsOnACastle) {
    const PlayCase cases[] = {
        {"front ram", content::FrontRamRecord, game::Location::Front, true,
         [](game::ModuleBase& m) { return dynamic_cast<game::FrontRam*>(&m) != nullptr; },
         [](PlayWorld& w) { return w.enemy->lives < 1e6f; }},
        {"back mine layer", content::BackMineRecord, game::Location::Back, false,
         [](game::ModuleBase& m) { return dynamic_cast<game::BackMineModule*>(&m) != nullptr; },
         [](PlayWorld& w) { return w.InUse(game::PoolableType::Mine) >= 3; }},
        {"archers", content::CrewArchersRecord, game::Location::Crew, false,
         [](game::ModuleBase& m) { return dynamic_cast<game::CrewArchers*>(&m) != nullptr; },
         [](PlayWorld& w) { return w.enemy->lives < 1e6f; }},
        {"carpenters", content::CrewCarpentersRecord, game::Location::Crew, false,
         [](game::ModuleBase& m) { return dynamic_cast<game::CrewCarpenters*>(&m) != nullptr; },
         [](PlayWorld& w) { return w.castle->healthSystem.currentHealth > 50.0f; }},
        {"merchants", content::CrewMarchantsRecord, game::Location::Crew, false,
         [](game::ModuleBase& m) { return dynamic_cast<game::CrewMarchants*>(&m) != nullptr; },
         [](PlayWorld& w) { return w.gold >= 1; }},
    };
    for (const PlayCase& c : cases) {
        const std::shared_ptr<game::ModuleData> data = c.record();
        ASSERT_EQ(data->Module_Level().size(), static_cast<size_t>(content::kModuleLevels));
        EXPECT_EQ(data->Location(), c.location);
        for (int level = 0; level < content::kModuleLevels; ++level) {
            SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(level));
            PlayWorld w;
            w.castle->healthSystem.SetMaxHealth(100.0f);
            w.castle->healthSystem.SetHealth(50.0f);
            // In front of the ram's striking zone, or a few units from the castle for the archers.
            w.AddEnemy(c.enemyInFront ? engine::Vector3(0, 0.9f, 2.6f) : engine::Vector3(4, 0.5f, 4));
            game::ModuleBase* module = w.FitLevel(data, level);
            ASSERT_TRUE(c.isKind(*module));
            EXPECT_EQ(module->Date(), data);
            ASSERT_TRUE(module->model);
            EXPECT_EQ(module->model->transform()->parent(), w.body->GetLocation(c.location)->transform());
            w.world.Seconds(3.0f);
            EXPECT_TRUE(c.acted(w));
            EXPECT_EQ(w.world.ErrorCount(), 0);
        }
    }
}

}  // namespace
