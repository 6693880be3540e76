#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace game {

class ModuleBase;
class ModuleData;
class UpgradeData_Module;

// Debug editor of the upgrade records of the fitted modules and crew; the castle reports each one.
class DebagUpdateModules : public engine::Behaviour {
public:
    // The last editor created.
    inline static DebagUpdateModules* Instance = nullptr;

    // A fitted module and its record to list.
    void ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                        const std::shared_ptr<UpgradeData_Module>& record);
    // A removed module to unlist.
    void RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data);
    // The fitted crew and its record.
    void ApplicateCrew(ModuleBase* crew, const std::shared_ptr<ModuleData>& data,
                       const std::shared_ptr<UpgradeData_Module>& record);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
