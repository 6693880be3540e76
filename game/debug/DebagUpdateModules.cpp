#include "game/debug/DebagUpdateModules.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(DebagUpdateModules::Instance);

void DebagUpdateModules::Awake() { Instance = this; }

void DebagUpdateModules::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DebagUpdateModules::ApplicateModul(ModuleBase*, const std::shared_ptr<ModuleData>&,
                                        const std::shared_ptr<UpgradeData_Module>&) {}

void DebagUpdateModules::RemoveModul(ModuleBase*, const std::shared_ptr<ModuleData>&) {}

void DebagUpdateModules::ApplicateCrew(ModuleBase*, const std::shared_ptr<ModuleData>&,
                                       const std::shared_ptr<UpgradeData_Module>&) {}

}  // namespace game
