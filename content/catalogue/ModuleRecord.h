#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/Location.h"
#include "game/core/TypeDamage.h"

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

// Puts a module's component on a level template's root and builds its model; gives the module.
using ModuleBuilder = std::function<game::ModuleBase*(engine::GameObject& root, engine::GameObject& model, int level)>;

// A record with one template per castle level, each built by `build` under a "Model" child and
// linked back to the record; crew mounts make crew records. Costs 250 gold; the stats are the
// caller's.
std::shared_ptr<game::ModuleData> MakeModuleRecord(const ModuleLine& line, const ModuleBuilder& build);

}  // namespace content
