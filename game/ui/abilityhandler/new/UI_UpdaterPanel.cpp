#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"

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
#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"

namespace game {

namespace {

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

std::string UpgradeValueText(float current, float next) {
    return engine::Format("{0} > <color=#C0DD21>{1}", current, next);
}

void ShowPrice(const CurrencyCost& price, engine::Image* icon, engine::Text* text) {
    ResourceType currency = ResourceType::Gold;
    int32_t amount = 0;
    if (!FirstPositiveAmount(price, currency, amount)) return;
    if (icon)
        if (const ResourceData* data = ResourceManager::GetResourceData(currency)) icon->sprite = data->icon;
    if (text) text->text = std::to_string(amount);
}

void UI_UpdaterPanel::Init_Damage(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                  UI_UniversalUpdater* s, int i) {
    InitModule(UpgradeStat::Damage, r, d, s, i);
}
void UI_UpdaterPanel::Init_Charges(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                   UI_UniversalUpdater* s, int i) {
    InitModule(UpgradeStat::Charges, r, d, s, i);
}
void UI_UpdaterPanel::Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                    UI_UniversalUpdater* s, int i) {
    InitModule(UpgradeStat::Cooldown, r, d, s, i);
}
void UI_UpdaterPanel::Init_Lives(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_UniversalUpdater* s) {
    InitBody(UpgradeStat::Lives, r, b, s);
}
void UI_UpdaterPanel::Init_Speed(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_UniversalUpdater* s) {
    InitBody(UpgradeStat::Speed, r, b, s);
}
void UI_UpdaterPanel::Init_Tank(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                UI_UniversalUpdater* s) {
    InitBody(UpgradeStat::Tank, r, b, s);
}

void UI_UpdaterPanel::InitModule(UpgradeStat which, const std::shared_ptr<UpgradeData_Module>& record,
                                 const std::shared_ptr<ModuleData>& data, UI_UniversalUpdater* screen, int index) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !data) return;
    stat = which;
    bodyRow = false;
    upgradeDate = record;
    Index = index;
    moduleData = data;
    owner = screen;
    step = ModuleStep(which, *record, *data, {});
    upgradeResult_Auto = step.autoOffered ? step.autoHalf : UpgradeResult{};
    upgradeResult_Ability = step.abilityOffered ? step.abilityHalf : UpgradeResult{};
    engine::Debug::Log(engine::Format("upgradeResult_Auto {0}", upgradeResult_Auto.nextPrice));
    engine::Debug::Log(engine::Format("upgradeResult_Ability {0}", upgradeResult_Ability.nextPrice));
    InitPrice();
    if (engine::Button* buy = _button_Buy.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener(this, &UI_UpdaterPanel::Buy);
    }
    if (engine::Text* value = _itemInfo_Auto.Get())
        value->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    const bool autoShown = which != UpgradeStat::Charges || step.autoOffered;
    SetActive(_itemInfo_Auto.Get(), autoShown);
    if (engine::GameObject* logo = _autoLogo.Get()) logo->SetActive(autoShown);
    const StatTexts texts = ModuleStatTexts(which, *data);
    if (engine::Text* t = _name.Get()) t->text = texts.name;
    if (engine::Text* t = _info.Get()) t->text = texts.info;
    if (engine::Image* i = _sprite.Get()) i->sprite = texts.sprite;
    gameObject()->SetActive(true);
}

void UI_UpdaterPanel::InitBody(UpgradeStat which, const std::shared_ptr<UpgradeData_Basic>& record,
                               const std::shared_ptr<CastleBodyDate>& body, UI_UniversalUpdater* screen) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !body) return;
    stat = which;
    bodyRow = true;
    moduleData.reset();
    owner = screen;
    step = BodyStep(which, *record, *body);
    upgradeResult_Auto = step.autoHalf;
    upgradeResult_Ability = {};
    InitPrice();
    if (engine::Button* buy = _button_Buy.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener(this, &UI_UpdaterPanel::Buy);
    }
    if (engine::Text* value = _itemInfo_Auto.Get())
        value->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    const StatTexts texts = BodyStatTexts(which, *body);
    if (engine::Text* t = _name.Get()) t->text = texts.name;
    if (engine::Text* t = _info.Get()) t->text = texts.info;
    if (engine::Image* i = _sprite.Get()) i->sprite = texts.sprite;
    gameObject()->SetActive(true);
}

void UI_UpdaterPanel::InitPrice() {
    andCost = step.price;
    const ResourceManager* wallet = ResourceManager::Instance();
    const bool canBuy = step.Raises() && wallet && wallet->CanAfford(andCost);
    SetActive(_button_Buy.Get(), canBuy);
    SetActive(_button_NotAvailable.Get(), !canBuy);
    ShowPrice(andCost, _IconCost.Get(), _costText.Get());
}

void UI_UpdaterPanel::Buy() {
    const bool bought = bodyRow ? BuyBodyStep(stat, step) : BuyModuleStep(stat, moduleData, Index, step);
    if (!bought) return;
    if (UI_UniversalUpdater* screen = owner.Get()) screen->UpdatePanel();
}

}  // namespace game
