#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Layers.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/WeaponModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/CrewArchers.h"
#include "game/castle/modules/FrontRam.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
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

// Every mount has a record; each record's templates (one per castle level) are modules of that
// record at its mount with a model, and its limits run the right way.
TEST(DefaultModules, EveryMountHasARecordWithATemplatePerLevel) {
    engine::testing::World world;
    game::AllCastleFeatures catalogue;
    content::AddDefaultModules(catalogue);
    const std::vector<Listed> all = Everything(catalogue);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(catalogue.module_AllData.size(), 5u);
    for (const Listed& item : all) {
        SCOPED_TRACE(item.list);
        ASSERT_TRUE(item.record);
        EXPECT_EQ(item.record->Location(), item.location);
        ASSERT_EQ(item.record->Module_Level().size(), static_cast<size_t>(content::kModuleLevels));
        for (const engine::Prefab& level : item.record->Module_Level()) {
            auto* module = level.PrototypeComponent<game::ModuleBase>();
            ASSERT_NE(module, nullptr);
            EXPECT_EQ(module->Date(), item.record);
            EXPECT_TRUE(module->model);
        }
        EXPECT_GE(item.record->Cooldown_Auto_Limit().min, item.record->Cooldown_Auto_Limit().max);
        EXPECT_GE(item.record->Cooldown_Ability_Limit().min, item.record->Cooldown_Ability_Limit().max);
        EXPECT_LE(item.record->Damage_Auto_Limit().min, item.record->Damage_Auto_Limit().max);
        EXPECT_GT(item.record->Cooldown_Auto_Limit().max, 0.0f);
    }
}

// Seconds a module's automatic action takes before its cooldown restarts: the ram's rests between
// its strikes, the archers' volley; the others restart at once.
float ActionTime(game::ModuleBase& module) {
    if (auto* ram = dynamic_cast<game::FrontRam*>(&module)) return (module.charges_Auto - 1.0f) * ram->dalayNextCheck;
    if (auto* archers = dynamic_cast<game::CrewArchers*>(&module))
        return 0.3f + archers->_delayBetweenShots * module.charges_Auto;
    return 0.0f;
}

// Fitted from a fresh record beside an enemy (the mortar acts only at one) and another in the ram's
// reach, each default module acts at once and again after its starting cooldown and its action.
TEST(DefaultModules, AFittedModuleCyclesItsCooldown) {
    game::AllCastleFeatures catalogue;
    content::AddDefaultModules(catalogue);
    for (const Listed& item : Everything(catalogue)) {
        SCOPED_TRACE(item.list);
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
        const float action = ActionTime(*module);
        w.world.Seconds(item.record->Cooldown_Auto_Limit().min + 2.0f * action + 0.1f);
        ASSERT_EQ(r.autoActs.size(), 2u);
        EXPECT_NEAR(r.autoActs[1] - r.autoActs[0], item.record->Cooldown_Auto_Limit().min + action,
                    0.03f + 0.02f * module->charges_Auto);
    }
}

}  // namespace
