/*
 * Shows the upgrade view for one mount of the castle. OpenMount stores the mount and its saved
 * index, then either hands over to the module choice screen or fills the info block and the rows
 * that fit the mount. `select` and `Index` are shared state: UpdateInfoBlock reads both, and
 * UpdateUI uses `select` to reopen the same mount when a row's callback fires. Activating the
 * object starts the game's pause through OnEnable, and deactivating it stops the pause.
 */
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/ui/abilityhandler/MountLists.h"
#include "game/ui/abilityhandler/UI_AbilityPanel.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"

namespace game {

namespace {

void Hide(const engine::Ref<UI_AbilityPanel>& row) {
    if (UI_AbilityPanel* r = row.Get()) r->gameObject()->SetActive(false);
}

}  // namespace

void UI_AbilityUpdater::OnEnable() {
    if (GameCicle::Instance) GameCicle::Instance->StartPauseGame();
}

void UI_AbilityUpdater::OnDisable() {
    if (GameCicle::Instance) GameCicle::Instance->StopPauseGame();
    // The mark is switched off here too, so it doesn't stay lit after the view closes.
    if (engine::Image* mark = selected.Get()) mark->gameObject()->SetActive(false);
}

void UI_AbilityUpdater::Open_Captain() { OpenMount(Location::Captain, "Captain"); }
void UI_AbilityUpdater::OpenModule_Crew() { OpenMount(Location::Crew, "Crew"); }
void UI_AbilityUpdater::OpenModule_Top() { OpenMount(Location::Top, "Module"); }
void UI_AbilityUpdater::OpenModule_Front() { OpenMount(Location::Front, "Module"); }
void UI_AbilityUpdater::OpenModule_Back() { OpenMount(Location::Back, "Module"); }
void UI_AbilityUpdater::OpenModule_SIDE() { OpenMount(Location::Side, "Module"); }
void UI_AbilityUpdater::OpenModule_Chassis() { OpenMount(Location::Chassis, "Chassis"); }

// Acts on the seven mounts listed; Side_Left, Side_Right and other values leave the view as it is.
void UI_AbilityUpdater::OpenLocation(Location location) {
    switch (location) {
        case Location::Captain:
        case Location::Crew:
        case Location::Top:
        case Location::Front:
        case Location::Back:
        case Location::Side:
        case Location::Chassis:
            OpenMount(location, location == Location::Captain   ? "Captain"
                                : location == Location::Crew    ? "Crew"
                                : location == Location::Chassis ? "Chassis"
                                                                : "Module");
            break;
        default: break;
    }
}

// Runs the whole opening again, so the index and the records are read afresh and the rows rebuilt.
void UI_AbilityUpdater::UpdateUI() { OpenLocation(static_cast<Location>(select)); }

void UI_AbilityUpdater::Hand(Location location) {
    gameObject()->SetActive(false);
    if (UI_ModuleHandler* screen = _ui_ModuleHandler.Get()) screen->OpenLocation(location);
}

void UI_AbilityUpdater::OpenMount(Location location, const char* name) {
    // `select` and `Index` must both be set before OpenBase, since the info block is chosen from
    // them.
    select = static_cast<int32_t>(location);
    if (engine::Text* t = _text_Name.Get()) t->text = name;
    Index = UI_ModuleHandler::SavedIndex(location);
    if (!allModules) return;
    // Nothing installed, or a saved index past a shortened catalogue: the choice screen takes over.
    const size_t count = location == Location::Chassis   ? allModules->chassis_AllData.size()
                         : location == Location::Captain ? allModules->captain_AllData.size()
                                                         : MountList(*allModules, location).size();
    // With 4 entries, 0 to 3 pass, while -1 and 4 go to the choice screen.
    if (Index < 0 || static_cast<size_t>(Index) >= count) {
        if (location == Location::Side) engine::Debug::Log("false");
        Hand(location);
        return;
    }
    if (location == Location::Captain) {
        OpenBase();
        return;
    }
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    // The chassis rows use the basic upgrade record and the body data, not the chassis entry at
    // Index, which serves just the info block.
    if (location == Location::Chassis) {
        OpenBase();
        const auto basic = store ? store->GetBasicUpgradeData() : nullptr;
        if (UI_AbilityPanel* row = _ui_Panel_lives.Get()) row->Init_Lives(basic, allModules->body_AllData, this);
        if (UI_AbilityPanel* row = _ui_Panel_speed.Get()) row->Init_Speed(basic, allModules->body_AllData, this);
        return;
    }
    const std::shared_ptr<ModuleData>& data = MountList(*allModules, location)[static_cast<size_t>(Index)];
    const auto record = store && data ? store->GetModuleUpgradeData(location, Index, data) : nullptr;
    if (location == Location::Side && record)
        engine::Debug::Log(ToString(record->location) + " " + std::to_string(record->charges_Ability));
    // OpenBase hides all five rows, so it must run before the row Inits; run after them, it would
    // hide the rows just filled.
    OpenBase();
    // Without a store, data or record the info block is still opened, but with no rows.
    if (!record) return;
    if (UI_AbilityPanel* row = _ui_Panel_damage.Get()) row->Init_Damage(record, data, this, Index);
    if (UI_AbilityPanel* row = _ui_Panel_charges.Get()) {
        // Crew gets the charges row just when the minimum of its automatic charges is above 0: a
        // minimum of 0 hides the row, 1 fills it. The other mounts that get this far always have
        // it filled.
        if (location != Location::Crew || data->charges_Auto.min > 0.0f)
            row->Init_Charges(record, data, this, Index);
        else
            row->gameObject()->SetActive(false);
    }
    if (UI_AbilityPanel* row = _ui_Panel_cooldown.Get()) row->Init_Cooldown(record, data, this, Index);
}

void UI_AbilityUpdater::OpenBase() {
    // Filled before activation, so the view doesn't come up with the previous mount's content.
    UpdateInfoBlock();
    gameObject()->SetActive(true);
}

void UI_AbilityUpdater::UpdateInfoBlock() {
    for (const auto* row :
         {&_ui_Panel_damage, &_ui_Panel_charges, &_ui_Panel_cooldown, &_ui_Panel_lives, &_ui_Panel_speed})
        Hide(*row);
    // Must precede the switch, which points `selected` at a new mark; the old one could no longer
    // be reached through it and would stay lit.
    if (engine::Image* mark = selected.Get()) mark->gameObject()->SetActive(false);
    if (!allModules) return;
    const Location location = static_cast<Location>(select);
    std::shared_ptr<ScriptableData> item;
    // Gives null for an index outside the list. It is generic because the lists hold different
    // item types, each returned as the common ScriptableData.
    const auto at = [this](const auto& list) -> std::shared_ptr<ScriptableData> {
        return Index >= 0 && static_cast<size_t>(Index) < list.size() ? list[static_cast<size_t>(Index)] : nullptr;
    };
    switch (location) {
        case Location::Captain:
            selected = selector_Captain;
            item = at(allModules->captain_AllData);
            break;
        case Location::Crew:
            selected = selector_Crew;
            item = at(allModules->crew_AllData);
            break;
        case Location::Top:
            selected = selector_Top;
            item = at(allModules->module_All_Top);
            break;
        case Location::Front:
            selected = selector_Front;
            item = at(allModules->module_All_Front);
            break;
        case Location::Back:
            selected = selector_Back;
            item = at(allModules->module_All_Back);
            break;
        case Location::Side:
            selected = selector_SIDE;
            item = at(allModules->module_All_Side);
            break;
        case Location::Chassis:
            selected = selector_Chassis;
            item = at(allModules->chassis_AllData);
            break;
        default: return;
    }
    if (engine::Image* mark = selected.Get()) mark->gameObject()->SetActive(true);
    // A null item leaves the new mark lit and the texts as they were.
    if (!item) return;
    ShowItemInformation(*item, _itemIcon.Get(), _text_NameDate.Get(), _text_Title.Get(), _text_Ability.Get());
}

}  // namespace game
