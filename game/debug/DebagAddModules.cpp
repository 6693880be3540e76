#include "game/debug/DebagAddModules.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(DebagAddModules::Instance);

void DebagAddModules::Awake() { Instance = this; }

void DebagAddModules::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DebagAddModules::AddModul(ModuleBase*, const std::shared_ptr<ModuleData>&,
                               const std::shared_ptr<UpgradeData_Module>&) {}

void DebagAddModules::RemoveModul(ModuleBase*, const std::shared_ptr<ModuleData>&) {}

}  // namespace game
