#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CurrencyCost.h"
#include "game/core/progression/UpgradeResult.h"
#include "game/ui/abilityhandler/UpgradeSteps.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CastleBodyDate;
class ModuleData;
class UI_AbilityUpdater;
class UpgradeData_Basic;
class UpgradeData_Module;

// One row of the ability upgrade view: the automatic and the manual-ability half of a stat, each
// with its current and next value, bought together by one button.
class UI_AbilityPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _selector;
    engine::Ref<engine::Text> _itemInfo;
    engine::Ref<engine::Text> _itemInfo_Auto;
    engine::Ref<engine::Text> _itemInfo_Ability;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Image> _IconCost;
    engine::Ref<engine::Button> _button_AbilityPanel;
    engine::Ref<engine::Button> _button_Buy;
    engine::Ref<engine::Button> _button_NotAvailable;
    engine::Ref<engine::GameObject> _autoLogo;
    engine::Ref<engine::GameObject> _abilityLogo;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Image> _sprite;

    int Index = -1;
    CurrencyCost andCost;
    UpgradeResult upgradeResult_Auto;
    UpgradeResult upgradeResult_Ability;
    std::shared_ptr<UpgradeData_Module> upgradeDate;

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
    void InitPrice();
    void Selected();
    void Unselected();
    const UpgradeStep& Step() const { return step; }

private:
    void InitModule(UpgradeStat stat, const std::shared_ptr<UpgradeData_Module>& record,
                    const std::shared_ptr<ModuleData>& data, UI_AbilityUpdater* view, int index);
    void InitBody(UpgradeStat stat, const std::shared_ptr<UpgradeData_Basic>& record,
                  const std::shared_ptr<CastleBodyDate>& body, UI_AbilityUpdater* view);
    void Buy();

    UpgradeStep step;
    UpgradeStat stat = UpgradeStat::Damage;
    bool bodyRow = false;
    std::shared_ptr<ModuleData> moduleData;
    engine::Ref<UI_AbilityUpdater> owner;
};

}  // namespace game
