#pragma once
#include <memory>

#include "game/ui/abilityhandler/UpgradeRow.h"

namespace game {

class UI_AbilityUpdater;

// One row of the ability upgrade view: the automatic and the manual-ability half of a stat, each
// with its current and next value, bought together by one button; counts are stepped unrounded.
class UI_AbilityPanel : public UpgradeRow {
public:
    // The ability half's current and next value, and its mark.
    engine::Ref<engine::Text> _itemInfo_Ability;
    engine::Ref<engine::GameObject> _abilityLogo;

    void Init_Damage(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                     const std::shared_ptr<ModuleData>& moduleData, UI_AbilityUpdater* _ui_AbilityUpdater, int _index);
    void Init_Charges(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                      const std::shared_ptr<ModuleData>& moduleData, UI_AbilityUpdater* _ui_AbilityUpdater, int _index);
    void Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& _upgradeDate,
                       const std::shared_ptr<ModuleData>& moduleData, UI_AbilityUpdater* _ui_AbilityUpdater,
                       int _index);
    void Init_Lives(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                    const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_AbilityUpdater* _ui_AbilityUpdater);
    void Init_Speed(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                    const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_AbilityUpdater* _ui_AbilityUpdater);
    void Init_Tank(const std::shared_ptr<UpgradeData_Basic>& _upgradeData_Basic,
                   const std::shared_ptr<CastleBodyDate>& castleBodyDate, UI_AbilityUpdater* _ui_AbilityUpdater);
    void Selected();
    void Unselected();

protected:
    void ShowAbilityHalf(bool shown) override;
};

}  // namespace game
