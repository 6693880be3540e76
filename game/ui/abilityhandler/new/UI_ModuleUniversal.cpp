/*
 * Fills one item card and carries out its buy and install presses. Init picks the catalogue item
 * for a mount and index, then sets the level gate, the buttons and the price from stored state:
 * experience level, ownership, selection and wallet. Upgrade rows open from there only for an item
 * that is both owned and selected. Buy and Install change that stored state and then ask the
 * screen for a full refresh, which leads back to Init, so neither handler adjusts the card itself.
 * OpenRows relies on the allModules and Index that Init stores, so Init has to come first.
 */
#include "game/ui/abilityhandler/new/UI_ModuleUniversal.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/MountLists.h"
#include "game/ui/abilityhandler/UpgradeRow.h"
#include "game/ui/abilityhandler/UpgradeSteps.h"
#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"

namespace game {

namespace {

// Switches the whole object a part sits on, not just the component; a reference that yields null
// is skipped.
template <typename T>
void Show(const engine::Ref<T>& part, bool on) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            p->SetActive(on);
        else
            p->gameObject()->SetActive(on);
    }
}

// Without a progress manager the level counts as 1, so a card with an openLv of 0 or 1 still opens
// while one of 2 stays gated.
int ExperienceLevel() { return ProgressManager::Instance ? ProgressManager::Instance->CurrentProgress().level : 1; }

}  // namespace

void UI_ModuleUniversal::Awake() {
    // Hooked here and not in Init, which runs again on every refresh: listeners added there would
    // pile up and one press would run Buy several times.
    if (engine::Button* buy = _button_Buy.Get()) buy->onClick.AddListener(this, &UI_ModuleUniversal::Buy);
    if (engine::Button* install = _button_Install.Get())
        install->onClick.AddListener(this, &UI_ModuleUniversal::Install);
}

void UI_ModuleUniversal::Init(Location _location, const std::shared_ptr<AllCastleFeatures>& _allModules, int index,
                              UI_UniversalUpdater* _ui_UniversalUpdater, int openLv) {
    allModules = _allModules;
    location = _location;
    if (allModules) {
        // Gives null for an index outside the list: with 3 entries, 0 to 2 yield an item, -1 and 3
        // yield null.
        const auto take = [index](const auto& list) -> std::shared_ptr<ScriptableData> {
            return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
        };
        std::shared_ptr<ScriptableData> item;
        // Chassis have their own list; other locations go through MountList. An empty mount list
        // keeps the item the card already holds, whereas a bad index into a filled list clears it.
        if (location == Location::Chassis)
            item = take(allModules->chassis_AllData);
        else if (!MountList(*allModules, location).empty())
            item = take(MountList(*allModules, location));
        else
            item = scriptableData;
        scriptableData = item;
    }
    ui_UniversalUpdater = _ui_UniversalUpdater;
    Index = index;
    // With no item the card keeps its previous look and active state, though the new index and
    // screen are already stored.
    if (!scriptableData) return;
    const ScriptableData& item = *scriptableData;
    if (engine::Image* icon = _itemIcon.Get()) icon->sprite = item.icon;
    if (engine::Text* name = _itemName.Get()) name->text = item.nameData;
    if (engine::Text* info = _itemInfo.Get()) info->text = item.description;
    gameObject()->SetActive(true);

    const PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    const bool owned = loadout->IsItemAvailable(item.typeModule, item.location, index);
    const int selected = loadout->GetSelectedItem(item.typeModule, item.location);
    // The gate goes by level alone and comes before ownership: at level 3 with an openLv of 5, the
    // buy and install buttons are hidden even for an owned item.
    if (ExperienceLevel() < openLv) {
        Show(_button_NotAvailable, true);
        Show(_button_Buy, false);
        Show(_button_Install, false);
        if (engine::Text* gate = _notAvailableText.Get()) {
            gate->text = engine::Format("reach\nlevel {0}", openLv);
            gate->gameObject()->SetActive(true);
        }
        Show(_IconCost, false);
        Show(_costText, false);
    } else {
        const ResourceManager* wallet = ResourceManager::Instance();
        // A missing wallet counts as being unable to pay.
        const bool canPay = wallet && wallet->CanAfford(item.cost);
        // At most one of these three buttons shows: not available when unowned and too dear, buy
        // when unowned and affordable, install when owned but not selected. An owned, selected
        // item shows none of them.
        Show(_button_NotAvailable, !owned && !canPay);
        Show(_button_Buy, !owned && canPay);
        Show(_button_Install, owned && index != selected);
        Show(_IconCost, !owned);
        Show(_costText, !owned);
        Show(_notAvailableText, false);
    }
    if (!owned) ShowPrice(item.cost, _IconCost.Get(), _costText.Get());
    if (index == selected)
        if (engine::Button* panel = _button_AbilityPanel.Get()) panel->onClick.Invoke();
    // Comes after the panel button's click, so the visibility of the rows' container is settled
    // here whatever that click's listeners did to it.
    if (index == selected && owned) {
        Show(_upgradePanels, true);
        OpenRows(location);
    } else {
        Show(_upgradePanels, false);
    }
    gameObject()->SetActive(true);
}

// These five open the rows for a fixed mount whatever location the card was filled with. Index
// stays the card's own, so an Index of 2 means the third entry of that mount's list.
void UI_ModuleUniversal::OpenModule_Crew() { OpenRows(Location::Crew); }
void UI_ModuleUniversal::OpenModule_Top() { OpenRows(Location::Top); }
void UI_ModuleUniversal::OpenModule_Front() { OpenRows(Location::Front); }
void UI_ModuleUniversal::OpenModule_Back() { OpenRows(Location::Back); }
void UI_ModuleUniversal::OpenModule_SIDE() { OpenRows(Location::Side); }

// Looks up the module and its stored upgrade record by Index and hands both to each row. If the
// list entry or the record is missing, it returns before touching a row.
void UI_ModuleUniversal::OpenRows(Location mount) {
    if (!allModules) return;
    const auto& list = MountList(*allModules, mount);
    if (Index < 0 || static_cast<size_t>(Index) >= list.size()) return;
    const std::shared_ptr<ModuleData>& data = list[static_cast<size_t>(Index)];
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    const auto record = store ? store->GetModuleUpgradeData(mount, Index, data) : nullptr;
    if (!record || !data) return;
    UI_UniversalUpdater* screen = ui_UniversalUpdater.Get();
    if (UI_UpdaterPanel* row = _ui_Updater_damage.Get()) row->Init_Damage(record, data, screen, Index);
    if (UI_UpdaterPanel* row = _ui_Updater_charges.Get()) {
        // Only crew can lose this row: a crew module whose automatic charges start at 0 hides it,
        // while the other mounts fill it even then.
        if (mount != Location::Crew || data->charges_Auto.min > 0.0f)
            row->Init_Charges(record, data, screen, Index);
        else
            row->gameObject()->SetActive(false);
    }
    if (UI_UpdaterPanel* row = _ui_Updater_cooldown.Get()) row->Init_Cooldown(record, data, screen, Index);
}

void UI_ModuleUniversal::Buy() {
    if (!scriptableData || !BuyItem(*scriptableData, Index)) return;
    // Bought items are installed at once.
    InstallItem(scriptableData, Index);
    // Runs whether or not the install succeeded, because the purchase alone has already changed
    // ownership and money.
    if (UI_UniversalUpdater* screen = ui_UniversalUpdater.Get()) screen->UpdatePanel();
}

void UI_ModuleUniversal::Install() {
    // A refused install returns before the refresh, so the card stays as it was.
    if (!InstallItem(scriptableData, Index)) return;
    if (UI_UniversalUpdater* screen = ui_UniversalUpdater.Get()) screen->UpdatePanel();
}

}  // namespace game
