#pragma once
#include <functional>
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
class UpgradeData_Basic;
class UpgradeData_Module;

// What both screen generations' upgrade rows share: a stat's current and next value, the price of
// the next step and its buy button, filled for a module stat or a body stat.
class UpgradeRow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _selector;
    engine::Ref<engine::Text> _itemInfo;
    // The automatic half's current and next value.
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

    // Price and buttons: buy when the step raises its stat and the wallet can pay, else not available.
    void InitPrice();
    // The step the buy button buys.
    const UpgradeStep& Step() const { return step; }

protected:
    // Fills a module row; after a purchase the row calls refresh.
    void FillModule(UpgradeStat stat, const std::shared_ptr<UpgradeData_Module>& record,
                    const std::shared_ptr<ModuleData>& data, StepRules rules, int index, std::function<void()> refresh);
    // Fills a body row; after a purchase the row calls refresh.
    void FillBody(UpgradeStat stat, const std::shared_ptr<UpgradeData_Basic>& record,
                  const std::shared_ptr<CastleBodyDate>& body, std::function<void()> refresh);
    // The ability half's own display, for rows that show it.
    virtual void ShowAbilityHalf(bool /*shown*/) {}

private:
    void WireBuy(std::function<void()> refresh);
    void ShowTexts(const StatTexts& texts);

    UpgradeStep step;
    UpgradeStat stat = UpgradeStat::Damage;
    bool bodyRow = false;
    std::shared_ptr<ModuleData> moduleData;
};

// "current > <color=#C0DD21>next", both in the float's plain text form.
std::string UpgradeValueText(float current, float next);
// Shows the price's first positive currency on the icon and the label; leaves both as they were when
// there is none.
void ShowPrice(const CurrencyCost& price, engine::Image* icon, engine::Text* text);

}  // namespace game
