/*
 * Fills one upgrade row and sells the step it shows. FillModule and FillBody take an UpgradeStep
 * from the step functions, keep it in the row, and then set price, buy button and texts from it.
 * The step has to be stored before InitPrice runs, and the button later buys that same stored
 * step. After a purchase the row does not refill itself but relies on the refresh callback.
 */
#include "game/ui/abilityhandler/UpgradeRow.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"

namespace game {

namespace {

// A GameObject is switched directly and a component through its owner; if constexpr compiles only
// the branch that fits the type.
template <typename T>
void SetActive(const engine::Ref<T>& part, bool on) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            p->SetActive(on);
        else
            p->gameObject()->SetActive(on);
    }
}

}  // namespace

// For 10 and 12.5 the label reads 10 > 12.5, with the colour tag left open so that it covers the
// rest of the text.
std::string UpgradeValueText(float current, float next) {
    return engine::Format("{0} > <color=#C0DD21>{1}", current, next);
}

// Only one currency is shown, in the order FirstPositiveAmount tries them; the starting values of
// gold and 0 never reach the display.
void ShowPrice(const CurrencyCost& price, engine::Image* icon, engine::Text* text) {
    ResourceType currency = ResourceType::Gold;
    int32_t amount = 0;
    if (!FirstPositiveAmount(price, currency, amount)) return;
    if (icon)
        if (const ResourceData* data = ResourceManager::GetResourceData(currency)) icon->sprite = data->icon;
    if (text) text->text = std::to_string(amount);
}

// A missing record or data returns before anything is changed, so the row keeps its earlier step
// and purchase.
void UpgradeRow::FillModule(UpgradeStat which, const std::shared_ptr<UpgradeData_Module>& record,
                            const std::shared_ptr<ModuleData>& data, StepRules rules, int index,
                            std::function<void()> refresh) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !data) return;
    stat = which;
    bodyRow = false;
    upgradeDate = record;
    Index = index;
    moduleData = data;
    step = ModuleStep(which, *record, *data, rules);
    // The public results are blank for a half that is not offered, so their price logs and reads
    // as that of an empty result.
    upgradeResult_Auto = step.autoOffered ? step.autoHalf : UpgradeResult{};
    upgradeResult_Ability = step.abilityOffered ? step.abilityHalf : UpgradeResult{};
    engine::Debug::Log(engine::Format("upgradeResult_Auto {0}", upgradeResult_Auto.nextPrice));
    engine::Debug::Log(engine::Format("upgradeResult_Ability {0}", upgradeResult_Ability.nextPrice));
    InitPrice();
    WireBuy(std::move(refresh));
    if (engine::Text* value = _itemInfo_Auto.Get())
        value->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    // Only charges can lack the automatic half; ModuleStep always offers it for damage and
    // cooldown.
    const bool autoShown = which != UpgradeStat::Charges || step.autoOffered;
    SetActive(_itemInfo_Auto, autoShown);
    SetActive(_autoLogo, autoShown);
    ShowAbilityHalf(step.abilityOffered);
    ShowTexts(ModuleStatTexts(which, *data));
}

void UpgradeRow::FillBody(UpgradeStat which, const std::shared_ptr<UpgradeData_Basic>& record,
                          const std::shared_ptr<CastleBodyDate>& body, std::function<void()> refresh) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !body) return;
    stat = which;
    // This flag sends the purchase to BuyBodyStep, which needs neither the module data nor Index.
    bodyRow = true;
    moduleData.reset();
    step = BodyStep(which, *record, *body);
    upgradeResult_Auto = step.autoHalf;
    upgradeResult_Ability = {};
    InitPrice();
    WireBuy(std::move(refresh));
    if (engine::Text* value = _itemInfo_Auto.Get())
        value->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    SetActive(_itemInfo_Auto, true);
    SetActive(_autoLogo, true);
    ShowAbilityHalf(false);
    ShowTexts(BodyStatTexts(which, *body));
}

void UpgradeRow::ShowTexts(const StatTexts& texts) {
    if (engine::Text* t = _name.Get()) t->text = texts.name;
    if (engine::Text* t = _info.Get()) t->text = texts.info;
    if (engine::Image* i = _sprite.Get()) i->sprite = texts.sprite;
    // Switched on last, so the row appears with its texts and price already in place.
    gameObject()->SetActive(true);
}

void UpgradeRow::WireBuy(std::function<void()> refresh) {
    engine::Button* buy = _button_Buy.Get();
    if (!buy) return;
    // Each filling replaces the purchase, so the button buys the step it shows.
    buy->onClick.RemoveAllListeners();
    // The stat, step and index are read from the row when the button is pressed; only refresh
    // travels with the listener. A refused purchase changes nothing, so it skips the refresh.
    buy->onClick.AddListener(this, [this, refresh = std::move(refresh)] {
        const bool bought = bodyRow ? BuyBodyStep(stat, step) : BuyModuleStep(stat, moduleData, Index, step);
        if (bought && refresh) refresh();
    });
}

// Exactly one of the two buttons is shown. A step that raises nothing stays unavailable however
// full the wallet is, and so does every step when there is no wallet.
void UpgradeRow::InitPrice() {
    andCost = step.price;
    const ResourceManager* wallet = ResourceManager::Instance();
    const bool canBuy = step.Raises() && wallet && wallet->CanAfford(andCost);
    SetActive(_button_Buy, canBuy);
    SetActive(_button_NotAvailable, !canBuy);
    ShowPrice(andCost, _IconCost.Get(), _costText.Get());
}

}  // namespace game
