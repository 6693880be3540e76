#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/Location.h"
#include "game/core/TypeDamage.h"
#include "game/core/castledate/Limits.h"

namespace content {

// What a default module record says of itself: its names, mount, hits and the stat texts the
// screens show.
struct ModuleLine {
    const char* name;
    const char* description;
    // Names its level templates: kind_0, kind_1...
    const char* kind;
    game::Location location;
    game::TypeDamage typeDamage;
    const char* nameDamage;
    const char* infoDamage;
    const char* infoCharges;
    const char* infoCooldown;
};

// The upgrade limits of a record's stats; the ability ones keep their defaults on a record without
// an ability.
struct ModuleStats {
    game::Limits damage_Auto{};
    game::Limits charges_Auto{};
    game::Limits cooldown_Auto{};
    game::Limits damage_Ability{};
    game::Limits charges_Ability{};
    game::Limits cooldown_Ability{};
    bool isNoAbility = false;
};

// Puts a module's component on a level template's root and builds its model; gives the module.
using ModuleBuilder = std::function<game::ModuleBase*(engine::GameObject& root, engine::GameObject& model, int level)>;

// A record with its stats and one template per castle level, each built by `build` under a "Model"
// child and linked back to the record; crew mounts make crew records. Costs 250 gold; the debug
// editor's starting stats are each stat's lowest step.
std::shared_ptr<game::ModuleData> MakeModuleRecord(const ModuleLine& line, const ModuleStats& stats,
                                                   const ModuleBuilder& build);

}  // namespace content
