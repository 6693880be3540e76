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
class UI_UniversalUpdater;
class UpgradeData_Basic;
class UpgradeData_Module;

// One row of the upgrade screen: a stat's current and next value, the price of the next step and
// its buy button. Module rows buy a module's damage, charges or cooldown; body rows lives, speed or
// tank capacity.
class UI_UpdaterPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _selector;
    engine::Ref<engine::Text> _itemInfo;
    // The current and the next value.
    engine::Ref<engine::Text> _itemInfo_Auto;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Image> _IconCost;
    engine::Ref<engine::Button> _button_AbilityPanel;
    engine::Ref<engine::Button> _button_Buy;
    engine::Ref<engine::Button> _button_NotAvailable;
    // Mark of the automatic half; the charges row hides it with the value when that half is not offered.
    engine::Ref<engine::GameObject> _autoLogo;
    // The stat's display name, description and picture.
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Image> _sprite;

    // Module index of the row's module; -1 until a module row is filled.
    int Index = -1;
    // Price of the next step.
    CurrencyCost andCost;
    UpgradeResult upgradeResult_Auto;
    UpgradeResult upgradeResult_Ability;
    // The module record the row works on.
    std::shared_ptr<UpgradeData_Module> upgradeDate;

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
    // Price and buttons: buy when the step raises its stat and the wallet can pay, else not available.
    void InitPrice();
    // The step the buy button buys.
    const UpgradeStep& Step() const { return step; }

private:
    void InitModule(UpgradeStat stat, const std::shared_ptr<UpgradeData_Module>& record,
                    const std::shared_ptr<ModuleData>& data, UI_UniversalUpdater* screen, int index);
    void InitBody(UpgradeStat stat, const std::shared_ptr<UpgradeData_Basic>& record,
                  const std::shared_ptr<CastleBodyDate>& body, UI_UniversalUpdater* screen);
    void Buy();

    UpgradeStep step;
    UpgradeStat stat = UpgradeStat::Damage;
    bool bodyRow = false;
    std::shared_ptr<ModuleData> moduleData;
    engine::Ref<UI_UniversalUpdater> owner;
};

// "current > <color=#C0DD21>next", both in the float's plain text form.
std::string UpgradeValueText(float current, float next);
// Shows the price's first positive currency on the icon and the label; leaves both as they were when
// there is none.
void ShowPrice(const CurrencyCost& price, engine::Image* icon, engine::Text* text);

}  // namespace game
