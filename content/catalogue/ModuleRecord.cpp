/*
 * Turns a module's texts, limits and builder into a finished record with one template per castle
 * level. The builder does not run here but when a template is built, and the links to the record
 * are set right after it.
 */
#include "content/catalogue/ModuleRecord.h"

#include <cstdint>
#include <utility>

#include "content/catalogue/DefaultModules.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"

namespace content {

namespace {

void SetStats(game::ModuleData& record, const ModuleStats& stats) {
    record.damage_Auto = stats.damage_Auto;
    record.charges_Auto = stats.charges_Auto;
    record.cooldown_Auto = stats.cooldown_Auto;
    record.damage_Ability = stats.damage_Ability;
    record.charges_Ability = stats.charges_Ability;
    record.cooldown_Ability = stats.cooldown_Ability;
    record.isNoAbility = stats.isNoAbility;
    // The base values are taken from the lower limits. Charges are whole numbers there, so a
    // fraction would be cut off: 2.9 would become 2.
    record.damage_Auto_Base = stats.damage_Auto.min;
    record.charges_Auto_Base = static_cast<int32_t>(stats.charges_Auto.min);
    record.cooldown_Auto_Base = stats.cooldown_Auto.min;
    record.damage_Ability_Base = stats.damage_Ability.min;
    record.charges_Ability_Base = static_cast<int32_t>(stats.charges_Ability.min);
    record.cooldown_Ability_Base = stats.cooldown_Ability.min;
}

}  // namespace

std::shared_ptr<game::ModuleData> MakeModuleRecord(const ModuleLine& line, const ModuleStats& stats,
                                                   const ModuleBuilder& build) {
    auto record = std::make_shared<game::ModuleData>();
    record->name = line.kind;
    record->nameData = line.name;
    record->description = line.description;
    // The HUD's picture of the module is provided under its kind.
    record->icon = line.kind;
    record->location = line.location;
    const game::TypeModule typeModule =
        line.location == game::Location::Crew ? game::TypeModule::Crew : game::TypeModule::Module;
    record->typeModule = typeModule;
    record->cost = game::CurrencyCost{250, 0, 0};
    record->nameDamage = line.nameDamage;
    record->infoDamage = line.infoDamage;
    record->nameCharges = "Заряды";
    record->infoCharges = line.infoCharges;
    record->nameCooldown = "Перезарядка";
    record->infoCooldown = line.infoCooldown;
    SetStats(*record, stats);
    const std::weak_ptr<game::ModuleData> weak = record;
    for (int level = 0; level < kModuleLevels; ++level) {
        // The templates are named after the kind, such as FrontRam_0 to FrontRam_3. Each keeps its
        // own copy of the builder and its level, since the arguments may be gone when it is built.
        record->module_Level.emplace_back(
            engine::Format("{0}_{1}", line.kind, level),
            [weak, build, typeModule, typeDamage = line.typeDamage, level](engine::GameObject& root) {
                engine::GameObject* model = root.AddChild("Model");
                // The builder must return a valid module, as the fields below are written through
                // it. It cannot rely on the date, types or model, which are set only afterwards.
                game::ModuleBase* module = build(root, *model, level);
                // The template reads its record weakly: the record owns it.
                module->date = weak.lock();
                module->typeModule = typeModule;
                module->typeDamage = typeDamage;
                module->model = engine::Ref<engine::GameObject>(model);
            });
    }
    return record;
}

}  // namespace content
