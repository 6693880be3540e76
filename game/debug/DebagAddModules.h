#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace game {

class ModuleBase;
class ModuleData;
class UpgradeData_Module;

// Debug panel that shows the module fitted on each mount; the castle reports each one.
class DebagAddModules : public engine::Behaviour {
public:
    // The last panel created.
    inline static DebagAddModules* Instance = nullptr;

    // A module fitted on its data's mount.
    void AddModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                  const std::shared_ptr<UpgradeData_Module>& record);
    // A module taken off its data's mount.
    void RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
