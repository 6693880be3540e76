/*
 * Shows one catalogue item and turns its buttons into purchases, installs and removals. Init works
 * out the buttons afresh from the loadout and the wallet, so after a change the screen only has to
 * run it again through UpdateItem. Selection is decided by the screen, which calls back to switch
 * the marker.
 */
#include "game/ui/abilityhandler/UI_ModulePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptableData.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"
#include "game/ui/abilityhandler/UpgradeRow.h"
#include "game/ui/abilityhandler/UpgradeSteps.h"

namespace game {

namespace {

template <typename T>
void Show(const engine::Ref<T>& part, bool on) {
    if (T* p = part.Get()) p->gameObject()->SetActive(on);
}

}  // namespace

void UI_ModulePanel::Awake() {
    // Wired on waking rather than on the first frame, so the installed item is selected at once.
    if (engine::Button* b = _button_AbilityPanel.Get())
        b->onClick.AddListener(this, [this] {
            if (UI_ModuleHandler* screen = ui_AbilityHandler.Get()) screen->Select(this);
        });
    if (engine::Button* b = _button_Buy.Get()) b->onClick.AddListener(this, &UI_ModulePanel::Buy);
    if (engine::Button* b = _button_Install.Get()) b->onClick.AddListener(this, &UI_ModulePanel::Install);
    if (engine::Button* b = _button_Remove.Get()) b->onClick.AddListener(this, &UI_ModulePanel::Remove);
}

// The item, index and screen are stored before the null check, so a null item leaves the display
// as it was but the links set.
void UI_ModulePanel::Init(const std::shared_ptr<ScriptableData>& date, int index,
                          UI_ModuleHandler* _ui_AbilityHandler) {
    scriptableData = date;
    Index = index;
    ui_AbilityHandler = _ui_AbilityHandler;
    if (!date) return;
    const ScriptableData& item = *date;
    if (engine::Image* icon = _itemIcon.Get()) icon->sprite = item.icon;
    if (engine::Text* name = _itemInfo.Get()) name->text = item.nameData;
    gameObject()->SetActive(true);

    const PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    const bool owned = loadout->IsItemAvailable(item.typeModule, item.location, index);
    const int installed = loadout->GetSelectedItem(item.typeModule, item.location);
    const ResourceManager* wallet = ResourceManager::Instance();
    const bool canPay = wallet && wallet->CanAfford(item.cost);
    // An item not owned shows one of the first two buttons, and without a wallet it counts as too
    // dear. An owned item at index 2 while 0 is installed shows only Install.
    Show(_button_NotAvailable, !owned && !canPay);
    Show(_button_Buy, !owned && canPay);
    Show(_button_Install, owned && index != installed);
    // A captain or chassis can be replaced by another but not taken off, so when installed it
    // shows none of the four buttons.
    Show(_button_Remove, owned && index == installed && item.typeModule != TypeModule::Captain &&
                             item.typeModule != TypeModule::Chassis);
    Show(_IconCost, !owned);
    Show(_costText, !owned);
    if (!owned) ShowPrice(item.cost, _IconCost.Get(), _costText.Get());
    // The click reaches the screen's Select through the listener from Awake, so ui_AbilityHandler
    // must be set by now.
    if (index == installed)
        if (engine::Button* b = _button_AbilityPanel.Get()) b->onClick.Invoke();
}

void UI_ModulePanel::UpdatePanel() { Init(scriptableData, Index, ui_AbilityHandler.Get()); }

void UI_ModulePanel::Selected() { Show(_selector, true); }

void UI_ModulePanel::Unselected() { Show(_selector, false); }

// Selecting comes before Install because the refresh keeps whichever panel is selected when it
// starts.
void UI_ModulePanel::Buy() {
    if (!scriptableData || !BuyItem(*scriptableData, Index)) return;
    if (UI_ModuleHandler* screen = ui_AbilityHandler.Get()) screen->Select(this);
    Install();
}

// The refresh runs whatever InstallItem returns; the buttons are read from the loadout again, so
// they show what is really stored.
void UI_ModulePanel::Install() {
    InstallItem(scriptableData, Index);
    if (UI_ModuleHandler* screen = ui_AbilityHandler.Get()) screen->UpdateItem();
}

void UI_ModulePanel::Remove() {
    RemoveItem(scriptableData);
    if (UI_ModuleHandler* screen = ui_AbilityHandler.Get()) screen->UpdateItem();
}

}  // namespace game
