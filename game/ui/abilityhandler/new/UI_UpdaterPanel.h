#pragma once
#include <memory>

#include "game/ui/abilityhandler/UpgradeRow.h"

namespace game {

class UI_UniversalUpdater;

// One row of the upgrade screen: a module's damage, charges or cooldown, or the castle body's lives,
// speed or tank capacity. A purchase refreshes the whole screen.
class UI_UpdaterPanel : public UpgradeRow {
public:
    void Init_Damage(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                     const std::shared_ptr<ModuleData>& moduleData, UI_UniversalUpdater* _ui_UniversalUpdater,
                     int _index);
    void Init_Charges(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                      const std::shared_ptr<ModuleData>& moduleData, UI_UniversalUpdater* _ui_UniversalUpdater,
                      int _index);
    void Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                       const std::shared_ptr<ModuleData>& moduleData, UI_UniversalUpdater* _ui_UniversalUpdater,
                       int _index);
    void Init_Lives(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                    const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_UniversalUpdater* _ui_UniversalUpdater);
    void Init_Speed(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                    const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_UniversalUpdater* _ui_UniversalUpdater);
    void Init_Tank(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                   const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_UniversalUpdater* _ui_UniversalUpdater);
};

}  // namespace game
