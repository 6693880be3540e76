#include "content/catalogue/DefaultModules.h"

#include <memory>
#include <string>

#include "content/catalogue/WeaponModules.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/modules/BoostModule.h"
#include "game/castle/modules/FireMageModule.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"

namespace content {

namespace {

struct Line {
    const char* name;
    const char* description;
    game::Location location;
    game::TypeModule typeModule;
    game::TypeDamage typeDamage;
    bool fireMage;
    bool noAbility;
    engine::Color color;
};

template <typename Kind>
void BuildModule(engine::GameObject& root, const std::weak_ptr<game::ModuleData>& record, const Line& line, int level) {
    Kind* module = root.AddComponent<Kind>();
    // The template reads its record through a weak handle: the record owns its templates.
    module->date = record.lock();
    module->typeModule = line.typeModule;
    module->typeDamage = line.typeDamage;
    engine::GameObject* model = root.AddChild("Model");
    const float size = 0.35f + 0.1f * static_cast<float>(level);
    model->transform()->SetLocalScale(engine::Vector3(size));
    model->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cube),
                                              engine::Material::Create(line.name, line.color));
    module->model = engine::Ref<engine::GameObject>(model);
}

std::shared_ptr<game::ModuleData> MakeRecord(const Line& line) {
    auto record = std::make_shared<game::ModuleData>();
    record->nameData = line.name;
    record->description = line.description;
    record->location = line.location;
    record->typeModule = line.typeModule;
    record->cost = game::CurrencyCost{250, 0, 0};
    record->nameDamage = "Урон";
    record->infoDamage = "Урон каждого попадания";
    record->nameCharges = "Заряды";
    record->infoCharges = "Число выстрелов за раз";
    record->nameCooldown = "Перезарядка";
    record->infoCooldown = "Секунды между выстрелами";
    record->damage_Auto = {10.0f, 60.0f, 100};
    record->charges_Auto = {1.0f, 5.0f, 150};
    record->cooldown_Auto = {3.0f, 1.0f, 120};
    record->isNoAbility = line.noAbility;
    record->damage_Ability = {25.0f, 150.0f, 150};
    record->charges_Ability = {1.0f, 4.0f, 200};
    record->cooldown_Ability = {12.0f, 5.0f, 180};
    record->damage_Auto_Base = record->damage_Auto.min;
    record->charges_Auto_Base = static_cast<int32_t>(record->charges_Auto.min);
    record->cooldown_Auto_Base = record->cooldown_Auto.min;
    record->damage_Ability_Base = record->damage_Ability.min;
    record->charges_Ability_Base = static_cast<int32_t>(record->charges_Ability.min);
    record->cooldown_Ability_Base = record->cooldown_Ability.min;

    const std::weak_ptr<game::ModuleData> weak = record;
    for (int level = 0; level < kModuleLevels; ++level) {
        const std::string name = engine::Format("{0}_{1}", line.fireMage ? "FireMageModule" : "BoostModule", level);
        record->module_Level.emplace_back(name, [weak, line, level](engine::GameObject& root) {
            if (line.fireMage)
                BuildModule<game::FireMageModule>(root, weak, line, level);
            else
                BuildModule<game::BoostModule>(root, weak, line, level);
        });
    }
    return record;
}

}  // namespace

void AddDefaultModules(game::AllCastleFeatures& catalogue) {
    using game::Location;
    using game::TypeDamage;
    using game::TypeModule;
    const Line crew{"Помощники", "Команда замка", Location::Crew, TypeModule::Crew, TypeDamage::NoneSet,
                    false, true, {0.9f, 0.8f, 0.3f, 1.0f}};
    const Line front{"Огненный маг", "Маг на носу замка", Location::Front, TypeModule::Module,
                     TypeDamage::FireMagic, true, false, {0.95f, 0.2f, 0.2f, 1.0f}};
    const Line back{"Ускоритель", "Ускоритель на корме", Location::Back, TypeModule::Module, TypeDamage::NoneSet,
                    false, false, {0.4f, 0.9f, 0.5f, 1.0f}};

    catalogue.crew_AllData.push_back(MakeRecord(crew));
    const auto sideRecord = SideCannonsRecord();
    const auto topRecord = TopLaserRecord();
    const auto mortarRecord = TopMortarRecord();
    const auto frontRecord = MakeRecord(front);
    const auto backRecord = MakeRecord(back);
    catalogue.module_All_Side.push_back(sideRecord);
    catalogue.module_All_Top.push_back(topRecord);
    catalogue.module_All_Top.push_back(mortarRecord);
    catalogue.module_All_Front.push_back(frontRecord);
    catalogue.module_All_Back.push_back(backRecord);
    for (const auto& record : {sideRecord, topRecord, mortarRecord, frontRecord, backRecord})
        catalogue.module_AllData.push_back(record);
}

}  // namespace content
