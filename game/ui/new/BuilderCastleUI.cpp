/*
 * Builds a castle configuration from catalogue picks and hands it to the game manager to start a
 * run. Start wires the buttons, creates configurateCastle and opens the chassis tab; OpenTab then
 * rebuilds the grid through ClearGroup and Fill. A grid button's click comes back to Select, which
 * writes the pick into configurateCastle, marks it as changed and lets Save store it in the
 * loadout. Fill presses the button of the current item itself, so preselection and the player's
 * clicks take the same path. StartRun reads the changed flag to decide whether a new run is
 * needed.
 */
#include "game/ui/new/BuilderCastleUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/ui/abilityhandler/MountLists.h"
#include "game/ui/new/UniversalButton.h"

namespace game {

namespace {

// An empty list gives null, so a configuration slot can stay unset instead of reading past the
// end.
template <typename T>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& list) {
    return list.empty() ? nullptr : list.front();
}

// The sign is tested before the cast, because a negative index would turn into a huge unsigned
// one. With three items, indices 0 to 2 give an item, while -1 and 3 give null.
template <typename T>
std::shared_ptr<ScriptableData> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

// Compares pointers, not contents: the item must be the same object the list holds. A null item
// gives -1 even if the list has a null entry.
template <typename T>
int IndexOf(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<ScriptableData>& item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (item && list[i] == item) return static_cast<int>(i);
    return -1;
}

}  // namespace

void BuilderCastleUI::Start() {
    if (engine::Button* start = startButton.Get()) {
        start->onClick.RemoveAllListeners();
        start->onClick.AddListener(this, &BuilderCastleUI::StartRun);
    }
    const struct {
        engine::Ref<UniversalButton>* tab;
        ConfigurateType type;
    } tabs[] = {{&button_Chassis, ConfigurateType::Chassis},
                {&button_Captain, ConfigurateType::Captain},
                {&button_Crew, ConfigurateType::Crew},
                {&button_Module, ConfigurateType::Module},
                {&button_Artifact, ConfigurateType::Artifact}};
    // Old listeners go first, so one click opens a tab once. The type is copied into a local for
    // the lambda to capture by value, because the table is gone when the click comes.
    for (const auto& t : tabs)
        if (UniversalButton* tab = t.tab->Get(); tab && tab->Button()) {
            tab->Button()->onClick.RemoveAllListeners();
            const ConfigurateType type = t.type;
            tab->Button()->onClick.AddListener(this, [this, type] { OpenTab(type); });
        }

    static const AllCastleFeatures kNoCatalogue;
    const AllCastleFeatures& catalogue = allCastleFeatures ? *allCastleFeatures : kNoCatalogue;
    // Without a game manager even an ownedOnly builder falls back to the first item of each
    // catalogue list.
    if (ownedOnly && GameManager::Instance) {
        // The loadout's own reading: a saved index past the catalogue reads as the first item.
        configurateCastle = GameManager::Instance->BuildConfigurationFromLoadout();
    } else {
        configurateCastle = std::make_shared<ConfigurateCastle>();
        configurateCastle->chassisData = First(catalogue.chassis_AllData);
        configurateCastle->captainData = First(catalogue.captain_AllData);
        configurateCastle->crewData = First(catalogue.crew_AllData);
        // The list stays empty when the catalogue has no module, rather than holding one null
        // entry. The artifact line below follows the same rule.
        if (auto module = First(catalogue.module_AllData)) configurateCastle->moduleData = {module};
        if (auto artifact = First(catalogue.artifact_AllData)) configurateCastle->artifactsData = {artifact};
    }
    configurateCastle->bodyData = catalogue.body_AllData;
    // Opening the tab selects the item already configured, which Select does not count as a
    // change, so the flag stays false until a different item is picked.
    changed = false;
    OpenTab(ConfigurateType::Chassis);
}

// Clearing must come before filling, since Fill appends to selectedGroup. Opening the tab that is
// already open still rebuilds its grid, although the highlight stays as it is.
void BuilderCastleUI::OpenTab(ConfigurateType type) {
    ClearGroup();
    openTab = type;
    Fill(type);
    SelectFeatures(Tab(type));
}

void BuilderCastleUI::ClearGroup() {
    for (const engine::Ref<UniversalButton>& button : selectedGroup)
        if (UniversalButton* b = button.Get()) {
            // Off at once: the destruction itself waits for the end of the frame.
            b->gameObject()->SetActive(false);
            engine::Destroy(b->gameObject());
        }
    selectedGroup.clear();
}

// These five fill the grid only: unlike OpenTab they neither clear it, nor set openTab, nor move
// the tab highlight.
void BuilderCastleUI::BuilderUI_Chassis() { Fill(ConfigurateType::Chassis); }
void BuilderCastleUI::BuilderUI_Captain() { Fill(ConfigurateType::Captain); }
void BuilderCastleUI::BuilderUI_Crew() { Fill(ConfigurateType::Crew); }
void BuilderCastleUI::BuilderUI_Module() { Fill(ConfigurateType::Module); }
void BuilderCastleUI::BuilderUI_Artifact() { Fill(ConfigurateType::Artifact); }

// The count matches the indices Item accepts: valid ones run from 0 to Count - 1. Without a
// catalogue it is 0, so Fill makes no buttons.
int BuilderCastleUI::Count(ConfigurateType type) const {
    if (!allCastleFeatures) return 0;
    const AllCastleFeatures& c = *allCastleFeatures;
    switch (type) {
        case ConfigurateType::Chassis: return static_cast<int>(c.chassis_AllData.size());
        case ConfigurateType::Captain: return static_cast<int>(c.captain_AllData.size());
        case ConfigurateType::Crew: return static_cast<int>(c.crew_AllData.size());
        case ConfigurateType::Module: return static_cast<int>(c.module_AllData.size());
        case ConfigurateType::Artifact: return static_cast<int>(c.artifact_AllData.size());
    }
    return 0;
}

std::shared_ptr<ScriptableData> BuilderCastleUI::Item(ConfigurateType type, int index) const {
    if (!allCastleFeatures) return nullptr;
    const AllCastleFeatures& c = *allCastleFeatures;
    switch (type) {
        case ConfigurateType::Chassis: return At(c.chassis_AllData, index);
        case ConfigurateType::Captain: return At(c.captain_AllData, index);
        case ConfigurateType::Crew: return At(c.crew_AllData, index);
        case ConfigurateType::Module: return At(c.module_AllData, index);
        case ConfigurateType::Artifact: return At(c.artifact_AllData, index);
    }
    return nullptr;
}

// The item that Fill preselects and that Select compares a pick with. Modules can fill several
// mounts at once, so the last picked one wins over the first in the list; for artifacts only the
// front entry counts.
std::shared_ptr<ScriptableData> BuilderCastleUI::Current(ConfigurateType type) const {
    if (!configurateCastle) return nullptr;
    const ConfigurateCastle& c = *configurateCastle;
    switch (type) {
        case ConfigurateType::Chassis: return c.chassisData;
        case ConfigurateType::Captain: return c.captainData;
        case ConfigurateType::Crew: return c.crewData;
        case ConfigurateType::Module: return lastModule ? lastModule : First(c.moduleData);
        case ConfigurateType::Artifact: return First(c.artifactsData);
    }
    return nullptr;
}

UniversalButton* BuilderCastleUI::Tab(ConfigurateType type) const {
    switch (type) {
        case ConfigurateType::Chassis: return button_Chassis.Get();
        case ConfigurateType::Captain: return button_Captain.Get();
        case ConfigurateType::Crew: return button_Crew.Get();
        case ConfigurateType::Module: return button_Module.Get();
        case ConfigurateType::Artifact: return button_Artifact.Get();
    }
    return nullptr;
}

// With ownedOnly off everything counts as owned, even an index without an item. Otherwise a
// missing item is never owned.
bool BuilderCastleUI::Owned(ConfigurateType type, int index) const {
    if (!ownedOnly) return true;
    const std::shared_ptr<ScriptableData> item = Item(type, index);
    if (!item || !allCastleFeatures) return false;
    // Artifacts have no ownership store: every one can be taken along.
    if (type == ConfigurateType::Artifact) return true;
    // Ownership of modules is kept by position in the list of their mount, not in the whole
    // catalogue. A module at catalogue index 5 that stands second in its mount's list is looked up
    // as 1. One that is not in that list gives -1 and counts as not owned. Other types use the
    // catalogue index directly.
    const int own =
        type == ConfigurateType::Module ? IndexOf(MountList(*allCastleFeatures, item->location), item) : index;
    return own >= 0 && PlayerConfigurationSO::Instance()->IsItemAvailable(item->typeModule, item->location, own);
}

// Needs an empty selectedGroup on entry, because new buttons are appended and the preselection
// reads the list from its start. Each button gets its click target from Init, which carries the
// type and catalogue index back to Select.
void BuilderCastleUI::Fill(ConfigurateType type) {
    engine::GameObject* parent = gridGroup.Get();
    const int count = Count(type);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Instantiate(button_gridGroup, parent ? parent->transform() : nullptr);
        UniversalButton* button = go ? go->GetComponent<UniversalButton>() : nullptr;
        if (!button) continue;
        const std::shared_ptr<ScriptableData> item = Item(type, i);
        button->Init(this, type, i, item ? item->icon : std::string());
        button->SetCaption(item ? item->nameData : std::string());
        const bool owned = Owned(type, i);
        // The lock mark is only a picture; interactable is what turns the player's clicks off, so
        // both are set from the same answer.
        if (button->Button()) button->Button()->interactable = owned;
        button->Locked(!owned);
        selectedGroup.emplace_back(button);
    }
    const std::shared_ptr<ScriptableData> current = Current(type);
    // Invoking the click runs Select, which highlights the button and shows its texts. The item
    // equals the current one, so nothing is saved. With no current item nothing is highlighted,
    // and the loop stops at the first match.
    for (int i = 0; i < count && current; ++i)
        if (Item(type, i) == current) {
            if (UniversalButton* b = selectedGroup[static_cast<size_t>(i)].Get(); b && b->Button())
                b->Button()->onClick.Invoke();
            break;
        }
}

// The highlight moves first, then the configuration is updated. If the index has no item or there
// is no configuration yet, only the highlight changes.
void BuilderCastleUI::Select(UniversalButton* button, ConfigurateType type, int index) {
    if (UniversalButton* old = selected_Group.Get()) {
        if (old == button) return;
        old->DeSelected();
    }
    selected_Group = button;
    if (button) button->Selected();

    const std::shared_ptr<ScriptableData> item = Item(type, index);
    if (!item || !configurateCastle) return;
    ConfigurateCastle& c = *configurateCastle;
    // Has to be read before the switch, which overwrites the very slots Current looks at. Read
    // afterwards, every pick would look like the initial one and would never be saved.
    const bool initial = Current(type) == item;
    switch (type) {
        case ConfigurateType::Chassis: c.chassisData = std::dynamic_pointer_cast<ChassisData>(item); break;
        case ConfigurateType::Captain: c.captainData = std::dynamic_pointer_cast<CaptainDataBase>(item); break;
        case ConfigurateType::Crew: c.crewData = std::dynamic_pointer_cast<ModuleData>(item); break;
        case ConfigurateType::Module: {
            auto module = std::dynamic_pointer_cast<ModuleData>(item);
            lastModule = module;
            // One module per mount: the pick takes the place of the one on its mount.
            auto& list = c.moduleData;
            // With ownedOnly on, a pick replaces the module on its own mount or is appended when
            // that mount has none. From top A and front B, picking front C gives A and C, while
            // picking back D gives A, B and D. With ownedOnly off every entry matches, so the
            // first one is replaced and a one-item list stays at one.
            const auto same = [&](const std::shared_ptr<ModuleData>& m) {
                return ownedOnly ? m && SameMount(m->location, module->location) : true;
            };
            const auto it = std::find_if(list.begin(), list.end(), same);
            if (it != list.end())
                *it = module;
            else
                list.push_back(module);
            break;
        }
        case ConfigurateType::Artifact: {
            auto artifact = std::dynamic_pointer_cast<ArtifactData>(item);
            // Only the front entry is exchanged; further artifacts in the list stay.
            if (c.artifactsData.empty())
                c.artifactsData.push_back(artifact);
            else
                c.artifactsData.front() = artifact;
            break;
        }
    }
    if (!initial) {
        changed = true;
        Save(type, item, index);
    }
    // Reached for a preselected item too, so opening a tab shows the texts of its current item.
    if (engine::Text* name = _name.Get()) name->text = item->name;
    if (engine::Text* description = _description.Get()) description->text = item->description;
}

// Uses the same index rule as Owned, so a module is saved under the position its ownership was
// checked with. Artifacts are not saved, and a module absent from its mount's list is skipped.
void BuilderCastleUI::Save(ConfigurateType type, const std::shared_ptr<ScriptableData>& item, int index) const {
    if (!ownedOnly || !allCastleFeatures || type == ConfigurateType::Artifact) return;
    const int saved =
        type == ConfigurateType::Module ? IndexOf(MountList(*allCastleFeatures, item->location), item) : index;
    if (saved >= 0) PlayerConfigurationSO::Instance()->SetSelectedItem(item->typeModule, item->location, saved);
}

// A null tab takes the highlight off the old one and leaves none highlighted.
void BuilderCastleUI::SelectFeatures(UniversalButton* tab) {
    if (UniversalButton* old = selected_Features.Get()) {
        if (old == tab) return;
        old->DeSelected();
    }
    selected_Features = tab;
    if (tab) tab->Selected();
}

// Listeners of OnStartRun are told and the builder is hidden even when there is no manager or
// configuration to start with.
void BuilderCastleUI::StartRun() {
    OnStartRun.Invoke();
    gameObject()->SetActive(false);
    GameManager* manager = GameManager::Instance;
    if (!manager || !configurateCastle) return;
    // An untouched builder with a castle already standing starts nothing. One new pick, or no
    // castle yet, is enough to start. The flag is then cleared, so a second press without a new
    // pick does not restart the run.
    if (changed || !manager->currentPlayerCastle) manager->StartGameWithConfiguration(configurateCastle);
    changed = false;
}

}  // namespace game
