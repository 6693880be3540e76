/*
 * Builds the panel list of one tab, tracks the selected panel and redraws the tabs. Each tab opens
 * through Open, which tears down the old list in OpenBase, makes the new panels and then selects
 * the installed item. Panels call back into Select and UpdateItem, so the selection can move while
 * they are still being filled. A panel's place in the list doubles as the item's saved index, so
 * catalogue order must be kept from Items down to the loadout.
 */
#include "game/ui/abilityhandler/UI_ModuleHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/ui/abilityhandler/MountLists.h"
#include "game/ui/abilityhandler/UI_ModulePanel.h"
#include "game/ui/new/UniversalButton.h"

namespace game {

namespace {

// Building from an iterator range converts each pointer to the base type; the items themselves
// stay shared with the catalogue.
template <typename T>
std::vector<std::shared_ptr<ScriptableData>> AsItems(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
}

// InitTabs walks this list, so a location missing here never gets its tab refreshed.
constexpr Location kTabs[] = {Location::Chassis, Location::Captain, Location::Crew, Location::Side,
                              Location::Top,     Location::Front,   Location::Back};

}  // namespace

// Pairs with OnDisable: each pause started here is ended there, and both are skipped when no
// GameCicle exists.
void UI_ModuleHandler::OnEnable() {
    if (GameCicle::Instance) GameCicle::Instance->StartPauseGame();
}

void UI_ModuleHandler::OnDisable() {
    if (GameCicle::Instance) GameCicle::Instance->StopPauseGame();
}

// Without a catalogue the list is empty, so callers see size zero and need no check of their own.
// Crew goes through MountList with the mounts.
std::vector<std::shared_ptr<ScriptableData>> UI_ModuleHandler::Items(Location location) const {
    if (!allModules) return {};
    switch (location) {
        case Location::Chassis: return AsItems(allModules->chassis_AllData);
        case Location::Captain: return AsItems(allModules->captain_AllData);
        default: return AsItems(MountList(*allModules, location));
    }
}

// The result may be negative or lie past the list, so callers check the range before using it.
int UI_ModuleHandler::SavedIndex(Location location) {
    const PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    switch (location) {
        case Location::Chassis: return loadout->chassisIndex;
        case Location::Captain: return loadout->captainIndex;
        case Location::Crew: return loadout->crewIndex;
        default: return loadout->GetSelectedModule(location);
    }
}

UniversalButton* UI_ModuleHandler::Tab(Location location) const {
    switch (location) {
        case Location::Chassis: return _Chassis.Get();
        case Location::Captain: return _Captain.Get();
        case Location::Crew: return _Crew.Get();
        case Location::Side: return _Side.Get();
        case Location::Top: return _Top.Get();
        case Location::Front: return _Front.Get();
        case Location::Back: return _Back.Get();
        default: return nullptr;
    }
}

void UI_ModuleHandler::OpenChassis() { Open(Location::Chassis, "Chassis"); }
void UI_ModuleHandler::OpenCaptain() { Open(Location::Captain, "Captain"); }
void UI_ModuleHandler::OpenCrew() { Open(Location::Crew, "Crew"); }
void UI_ModuleHandler::OpenModule_SIDE() { Open(Location::Side, "Module"); }
void UI_ModuleHandler::OpenModule_TOP() { Open(Location::Top, "Module"); }
void UI_ModuleHandler::OpenModule_FRONT() { Open(Location::Front, "Module"); }
void UI_ModuleHandler::OpenModule_BACK() { Open(Location::Back, "Module"); }

void UI_ModuleHandler::OpenLocation(Location location) {
    switch (location) {
        case Location::Captain: OpenCaptain(); break;
        case Location::Crew: OpenCrew(); break;
        case Location::Top: OpenModule_TOP(); break;
        case Location::Front: OpenModule_FRONT(); break;
        case Location::Back: OpenModule_BACK(); break;
        case Location::Side: OpenModule_SIDE(); break;
        case Location::Chassis: OpenChassis(); break;
        default: break;
    }
}

// The old tab and selection are cleared first, while the old panels still exist, because
// Unselected reaches the panel through selected.
void UI_ModuleHandler::OpenBase() {
    if (UniversalButton* tab = _selectButton.Get()) tab->DeSelected();
    Unselected();
    for (const engine::Ref<UI_ModulePanel>& panel : panels)
        if (UI_ModulePanel* p = panel.Get()) {
            // Hiding comes first so the panel is out of view whenever Destroy takes effect.
            p->gameObject()->SetActive(false);
            engine::Destroy(p->gameObject());
        }
    // Open looks panels up by saved index counted from zero, so none of the old ones may remain.
    panels.clear();
    gameObject()->SetActive(true);
    InitTabs();
}

void UI_ModuleHandler::InitTabs() {
    for (Location location : kTabs) {
        UniversalButton* tab = Tab(location);
        if (!tab) continue;
        const auto items = Items(location);
        const int saved = SavedIndex(location);
        // A saved index past a shortened catalogue shows the tab as empty rather than reading past it.
        const bool valid = saved >= 0 && static_cast<size_t>(saved) < items.size() && items[static_cast<size_t>(saved)];
        // With three items, a saved index of 3 fails 3 < 3 and -1 fails the first test; either way
        // the tab gets an empty icon name and true as its last argument. A null catalogue entry
        // ends the same way.
        tab->InitModuleHandler(this, location, valid ? items[static_cast<size_t>(saved)]->icon : std::string(), !valid);
    }
}

void UI_ModuleHandler::Open(Location location, const char* name) {
    OpenBase();
    openLocation = location;
    if (engine::Text* t = _text_Name.Get()) t->text = name;
    const auto items = Items(location);
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(_ui_AbilityPanel, panelParent.Get());
        UI_ModulePanel* panel = go ? go->GetComponent<UI_ModulePanel>() : nullptr;
        if (!panel) continue;
        // Listed before Init, because Init may click the installed item's panel and so re-enter
        // this screen through Select.
        panels.emplace_back(panel);
        panel->Init(items[i], static_cast<int>(i), this);
    }
    // Crew and mounts select only something installed; a saved index past the list selects nothing.
    const int saved = SavedIndex(location);
    // A saved index of 2 selects the third panel, and -1 selects none. Selecting a panel that Init
    // has already selected only repeats the display.
    if (saved >= 0 && static_cast<size_t>(saved) < panels.size())
        if (UI_ModulePanel* panel = panels[static_cast<size_t>(saved)].Get()) Select(panel);
    // Remembered so that the next OpenBase can deselect this tab.
    _selectButton = Tab(location);
    if (UniversalButton* tab = _selectButton.Get()) tab->Selected();
}

// The previous panel is unmarked before the new one is marked, so two never show as selected. Null
// just ends the selection, and a panel without an item is marked but fills in no information.
void UI_ModuleHandler::Select(UI_ModulePanel* panel) {
    Unselected();
    selected = panel;
    if (!panel) return;
    panel->Selected();
    const std::shared_ptr<ScriptableData>& item = panel->Data();
    if (!item) return;
    ShowItemInformation(*item, _itemIcon.Get(), _text_NameDate.Get(), _text_Title.Get(), _text_Ability.Get());
}

void UI_ModuleHandler::Unselected() {
    UI_ModulePanel* panel = selected.Get();
    if (!panel) return;
    panel->Unselected();
    if (engine::Image* icon = _itemIcon.Get()) icon->gameObject()->SetActive(false);
    for (const auto* text : {&_text_Title, &_text_Ability, &_text_NameDate})
        if (engine::Text* t = text->Get()) t->text.clear();
}

void UI_ModuleHandler::UpdateItem() {
    // A refresh keeps the selection: panels re-select themselves only through the screen.
    const engine::Ref<UI_ModulePanel> keep = selected;
    // UpdatePanel runs Init again, and Init clicks the installed item's panel, which moves the
    // selection there. With item 0 installed and panel 2 selected, the loop ends on panel 0 and
    // the Select below returns to panel 2.
    for (const engine::Ref<UI_ModulePanel>& panel : panels)
        if (UI_ModulePanel* p = panel.Get()) p->UpdatePanel();
    if (keep && keep.Get() != selected.Get()) Select(keep.Get());
    // Installing or removing changes the saved index, so the tab icons are read again too.
    InitTabs();
}

}  // namespace game
