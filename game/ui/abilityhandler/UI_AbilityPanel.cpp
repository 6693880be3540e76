#include "game/ui/abilityhandler/UI_AbilityPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"

namespace game {

namespace {

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UI_AbilityPanel::Init_Damage(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                  UI_AbilityUpdater* v, int i) {
    InitModule(UpgradeStat::Damage, r, d, v, i);
}
void UI_AbilityPanel::Init_Charges(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                   UI_AbilityUpdater* v, int i) {
    InitModule(UpgradeStat::Charges, r, d, v, i);
}
void UI_AbilityPanel::Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                    UI_AbilityUpdater* v, int i) {
    InitModule(UpgradeStat::Cooldown, r, d, v, i);
}
void UI_AbilityPanel::Init_Lives(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_AbilityUpdater* v) {
    InitBody(UpgradeStat::Lives, r, b, v);
}
void UI_AbilityPanel::Init_Speed(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_AbilityUpdater* v) {
    InitBody(UpgradeStat::Speed, r, b, v);
}
void UI_AbilityPanel::Init_Tank(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                UI_AbilityUpdater* v) {
    InitBody(UpgradeStat::Tank, r, b, v);
}

void UI_AbilityPanel::InitModule(UpgradeStat which, const std::shared_ptr<UpgradeData_Module>& record,
                                 const std::shared_ptr<ModuleData>& data, UI_AbilityUpdater* view, int index) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !data) return;
    stat = which;
    bodyRow = false;
    upgradeDate = record;
    Index = index;
    moduleData = data;
    owner = view;
    // This view steps every count as it is, unrounded.
    step = ModuleStep(which, *record, *data, {.wholeCharges = false});
    upgradeResult_Auto = step.autoOffered ? step.autoHalf : UpgradeResult{};
    upgradeResult_Ability = step.abilityOffered ? step.abilityHalf : UpgradeResult{};
    engine::Debug::Log(engine::Format("upgradeResult_Auto {0}", upgradeResult_Auto.nextPrice));
    engine::Debug::Log(engine::Format("upgradeResult_Ability {0}", upgradeResult_Ability.nextPrice));
    InitPrice();
    if (engine::Button* buy = _button_Buy.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener(this, &UI_AbilityPanel::Buy);
    }
    if (engine::Text* t = _itemInfo_Auto.Get()) t->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    if (engine::Text* t = _itemInfo_Ability.Get())
        t->text = UpgradeValueText(step.abilityCurrent, step.abilityHalf.nextValue);
    SetActive(_itemInfo_Ability.Get(), step.abilityOffered);
    SetActive(_abilityLogo.Get(), step.abilityOffered);
    const bool autoShown = which != UpgradeStat::Charges || step.autoOffered;
    SetActive(_itemInfo_Auto.Get(), autoShown);
    SetActive(_autoLogo.Get(), autoShown);
    const StatTexts texts = ModuleStatTexts(which, *data);
    if (engine::Text* t = _name.Get()) t->text = texts.name;
    if (engine::Text* t = _info.Get()) t->text = texts.info;
    if (engine::Image* i = _sprite.Get()) i->sprite = texts.sprite;
    gameObject()->SetActive(true);
}

void UI_AbilityPanel::InitBody(UpgradeStat which, const std::shared_ptr<UpgradeData_Basic>& record,
                               const std::shared_ptr<CastleBodyDate>& body, UI_AbilityUpdater* view) {
    engine::Debug::Log(RowLogName(which));
    if (!record || !body) return;
    stat = which;
    bodyRow = true;
    moduleData.reset();
    owner = view;
    step = BodyStep(which, *record, *body);
    upgradeResult_Auto = step.autoHalf;
    upgradeResult_Ability = {};
    InitPrice();
    if (engine::Button* buy = _button_Buy.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener(this, &UI_AbilityPanel::Buy);
    }
    if (engine::Text* t = _itemInfo_Auto.Get()) t->text = UpgradeValueText(step.autoCurrent, step.autoHalf.nextValue);
    SetActive(_itemInfo_Auto.Get(), true);
    SetActive(_autoLogo.Get(), true);
    SetActive(_itemInfo_Ability.Get(), false);
    SetActive(_abilityLogo.Get(), false);
    const StatTexts texts = BodyStatTexts(which, *body);
    if (engine::Text* t = _name.Get()) t->text = texts.name;
    if (engine::Text* t = _info.Get()) t->text = texts.info;
    if (engine::Image* i = _sprite.Get()) i->sprite = texts.sprite;
    gameObject()->SetActive(true);
}

void UI_AbilityPanel::InitPrice() {
    andCost = step.price;
    const ResourceManager* wallet = ResourceManager::Instance();
    const bool canBuy = step.Raises() && wallet && wallet->CanAfford(andCost);
    SetActive(_button_Buy.Get(), canBuy);
    SetActive(_button_NotAvailable.Get(), !canBuy);
    ShowPrice(andCost, _IconCost.Get(), _costText.Get());
}

void UI_AbilityPanel::Selected() { SetActive(_selector.Get(), true); }

void UI_AbilityPanel::Unselected() { SetActive(_selector.Get(), false); }

void UI_AbilityPanel::Buy() {
    const bool bought = bodyRow ? BuyBodyStep(stat, step) : BuyModuleStep(stat, moduleData, Index, step);
    if (!bought) return;
    if (UI_AbilityUpdater* view = owner.Get()) view->UpdateUI();
}

}  // namespace game
