#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Layers.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/WeaponModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DecalProjector.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/ProgressionSystem.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace {

struct Listed {
    std::string list;
    std::shared_ptr<game::ModuleData> record;
    game::Location location;
};

std::vector<Listed> Everything(const game::AllCastleFeatures& c) {
    std::vector<Listed> out;
    for (const auto& r : c.crew_AllData) out.push_back({"crew", r, game::Location::Crew});
    for (const auto& r : c.module_All_Side) out.push_back({"side", r, game::Location::Side});
    for (const auto& r : c.module_All_Top) out.push_back({"top", r, game::Location::Top});
    for (const auto& r : c.module_All_Front) out.push_back({"front", r, game::Location::Front});
    for (const auto& r : c.module_All_Back) out.push_back({"back", r, game::Location::Back});
    return out;
}

// Every mount has a record, and the module list holds exactly the mount records; each record's
// templates (one per castle level) are modules of that record at its mount with a model, and its
// limits run the way buying moves them: damage and charges rise, cooldowns fall towards a real
// wait, and the laser's cooldown, which is its range, rises.
TEST(DefaultModules, EveryMountHasARecordWithATemplatePerLevel) {
    engine::testing::World world;
    game::AllCastleFeatures catalogue;
    content::AddDefaultModules(catalogue);
    const std::vector<Listed> all = Everything(catalogue);
    std::vector<std::shared_ptr<game::ModuleData>> mounted;
    for (const Listed& item : all)
        if (item.location != game::Location::Crew) mounted.push_back(item.record);
    for (game::Location mount :
         {game::Location::Crew, game::Location::Side, game::Location::Top, game::Location::Front, game::Location::Back})
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [mount](const Listed& l) { return l.location == mount; }))
            << game::ToString(mount);
    EXPECT_EQ(catalogue.module_AllData, mounted);
    for (const Listed& item : all) {
        SCOPED_TRACE(item.list + " " + item.record->nameData);
        ASSERT_TRUE(item.record);
        EXPECT_EQ(item.record->Location(), item.location);
        ASSERT_EQ(item.record->Module_Level().size(), static_cast<size_t>(content::kModuleLevels));
        bool laser = false;
        for (const engine::Prefab& level : item.record->Module_Level()) {
            auto* module = level.PrototypeComponent<game::ModuleBase>();
            ASSERT_NE(module, nullptr);
            EXPECT_EQ(module->Date(), item.record);
            EXPECT_TRUE(module->model);
            laser = laser || dynamic_cast<game::TopLaserModule*>(module) != nullptr;
        }
        EXPECT_LE(item.record->Damage_Auto_Limit().min, item.record->Damage_Auto_Limit().max);
        EXPECT_LE(item.record->Charges_Auto_Limit().min, item.record->Charges_Auto_Limit().max);
        EXPECT_GE(item.record->Cooldown_Ability_Limit().min, item.record->Cooldown_Ability_Limit().max);
        if (laser) {
            EXPECT_LT(item.record->Cooldown_Auto_Limit().min, item.record->Cooldown_Auto_Limit().max);
        } else {
            EXPECT_GE(item.record->Cooldown_Auto_Limit().min, item.record->Cooldown_Auto_Limit().max);
        }
        EXPECT_GT(item.record->Cooldown_Auto_Limit().max, 0.0f);
    }
}

// Fitted from a fresh record beside an enemy (the mortar acts only at one) and another in the ram's
// reach, each default module starts acting at once and keeps acting: each cooldown restart (at the
// end of an action) is followed by the next after the cooldown and the next action, which takes a
// few seconds at most.
TEST(DefaultModules, AFittedModuleCyclesItsCooldown) {
    game::AllCastleFeatures catalogue;
    content::AddDefaultModules(catalogue);
    for (const Listed& item : Everything(catalogue)) {
        SCOPED_TRACE(item.list + " " + item.record->nameData);
        moduletest::ModuleWorld w;
        engine::GameObject* enemy = w.world.Create("Enemy");
        enemy->SetLayer(content::kEnemyLayer);
        enemy->transform()->SetPosition({3, 0, 0});
        enemy->AddComponent<game::BasicEntity>()->lives = 1e6f;
        enemy->AddComponent<engine::SphereCollider>();
        engine::GameObject* rammed = w.world.Create("Rammed");
        rammed->SetLayer(content::kEnemyLayer);
        rammed->transform()->SetPosition({0, 0.9f, 2.6f});
        rammed->AddComponent<game::BasicEntity>()->lives = 1e6f;
        rammed->AddComponent<engine::SphereCollider>();
        rammed->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* module = engine::Instantiate<game::ModuleBase>(item.record->Module_Level()[1], w.castle->transform());
        ASSERT_NE(module, nullptr);
        auto record = std::make_shared<game::UpgradeData_Module>(*item.record, 0);
        module->Initialize(w.castle, w.body, record);
        if (item.location == game::Location::Crew)
            w.castle->currentCrew = module;
        else
            w.castle->modulesBase.emplace_back(module);
        EXPECT_EQ(module->model->transform()->parent(), w.body->GetLocation(item.location)->transform());
        moduletest::Recording r;
        r.Attach(*module);
        const float start = engine::Time::time();
        const float cooldown = item.record->Cooldown_Auto_Limit().min;
        w.world.Seconds(2.0f * cooldown + 8.0f);
        ASSERT_GE(r.autoActs.size(), 2u);
        EXPECT_LT(r.autoActs[0] - start, 4.0f) << "starts acting at once";
        EXPECT_GE(r.autoActs[1] - r.autoActs[0], cooldown - 0.03f);
        EXPECT_LE(r.autoActs[1] - r.autoActs[0], cooldown + 4.0f);
    }
}

// The laser's range is its automatic cooldown value: buying the stat lengthens the beams.
TEST(DefaultModules, BuyingTheLasersRangeLengthensItsBeams) {
    const std::shared_ptr<game::ModuleData> data = content::TopLaserRecord();
    moduletest::ModuleWorld w;
    auto* laser = engine::Instantiate<game::TopLaserModule>(data->Module_Level()[0], w.castle->transform());
    ASSERT_NE(laser, nullptr);
    auto record = std::make_shared<game::UpgradeData_Module>(*data, 0);
    laser->Initialize(w.castle, w.body, record);
    const float fresh = laser->_detectZone->radius;
    EXPECT_FLOAT_EQ(fresh, data->Cooldown_Auto_Limit().min);
    const game::UpgradeResult next =
        game::ProgressionSystem::GetNextUpgrade(record->cooldown_Auto, data->Cooldown_Auto_Limit());
    record->UpgradeModule_Cooldown(next.nextValue - record->cooldown_Auto, 0.0f);
    EXPECT_GT(laser->_detectZone->radius, fresh);
    EXPECT_FLOAT_EQ(laser->_DecalProjector->size.x, 2.0f * laser->_detectZone->radius);
}

}  // namespace
