/*
 * Edits the upgrade record of one fitted module or of the crew while the game is paused.
 * ApplicateModul and ApplicateCrew register what can be edited, SelectModule and SelectCrew choose
 * one, and both end in Edit, which subscribes to the record's events. The step and tier handlers
 * change only the record; its events then call the Show methods, which write the labels and
 * toggles. Three lists run in parallel, so index i in moduleBases, UpgradModuleDates and
 * DebagButton means the same module. At most one record is listened to at a time.
 */
#include "game/debug/DebagUpdateModules.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/debug/DebugSteps.h"
#include "game/debug/ui/DebagModuleButton.h"

namespace game {

ENGINE_STATIC_RESET(DebagUpdateModules::Instance);

namespace {

void Write(const engine::Ref<engine::Text>& label, float value) {
    if (engine::Text* text = label.Get()) text->text = engine::Format("{0}", value);
}

// The three labels of one stat: the catalogue's start value, the live module's value, the record's.
void WriteStat(const engine::Ref<engine::Text>& start, const engine::Ref<engine::Text>& current,
               const engine::Ref<engine::Text>& shift, const ModuleData* data, float ModuleData::*base,
               const ModuleBase* module, float ModuleBase::*live, float record) {
    // Without data or a live module the label keeps its earlier text; only the record's value is
    // written regardless.
    if (data) Write(start, data->*base);
    if (module) Write(current, module->*live);
    Write(shift, record);
}

// The same for stats whose start value is a whole number; it is widened to float so that the three
// labels go through one writer.
void WriteStat(const engine::Ref<engine::Text>& start, const engine::Ref<engine::Text>& current,
               const engine::Ref<engine::Text>& shift, const ModuleData* data, int32_t ModuleData::*base,
               const ModuleBase* module, float ModuleBase::*live, float record) {
    if (data) Write(start, static_cast<float>(data->*base));
    if (module) Write(current, module->*live);
    Write(shift, record);
}

// Index of the toggle in its array, or -1.
int IndexOf(const std::vector<engine::Ref<engine::Toggle>>& toggles, const engine::Toggle* toggle) {
    // A null toggle is refused in the loop, as it would otherwise match an unset entry and return
    // a valid index.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggle && toggles[i].Get() == toggle) return static_cast<int>(i);
    return -1;
}

void ShowLevel(const std::vector<engine::Ref<engine::Toggle>>& toggles, int level) {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* toggle = toggles[i].Get()) {
            // The toggle at the level is on and locked, so a press can't leave the row without a
            // choice; the others are off and free. Level 2 in a row of four gives off, off, on,
            // off. A level outside the row leaves them all off and pressable.
            const bool on = static_cast<int>(i) == level;
            toggle->SetIsOn(on);
            toggle->interactable = !on;
        }
}

}  // namespace

void DebagUpdateModules::Awake() { Instance = this; }

void DebagUpdateModules::OnDestroy() {
    // The record's listeners capture this panel, and the record can outlive it, so they must go
    // first.
    StopListening();
    if (Instance == this) Instance = nullptr;
}

void DebagUpdateModules::ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                                        const std::shared_ptr<UpgradeData_Module>& record) {
    if (!module) return;
    // The three lists grow together before the early return below. A selector that couldn't be
    // made is still stored as an empty entry, or the later modules would pair with the wrong
    // record.
    UpgradModuleDates.push_back(record);
    moduleBases.emplace_back(module);
    auto* selector = buttonDebag ? engine::Instantiate<DebagModuleButton>(buttonDebag, selectorsParent.Get()) : nullptr;
    DebagButton.emplace_back(selector);
    if (!selector) return;
    const std::shared_ptr<ModuleData>& own = data ? data : module->Date();
    if (engine::Image* icon = selector->icon.Get()) icon->sprite = own ? own->icon : std::string();
    if (engine::Text* caption = selector->caption.Get()) caption->text = own ? own->nameData : std::string("-");
    selector->Mark(false);
    if (engine::Button* button = selector->button.Get()) {
        button->onClick.RemoveAllListeners();
        engine::Ref<DebagUpdateModules> self(this);
        engine::Ref<DebagModuleButton> target(selector);
        button->onClick.AddListener([self, target] {
            if (!self || !target) return;
            const auto& list = self->DebagButton;
            // The position is searched at the press because removals shift it. With A, B, C at 0,
            // 1, 2, removing A moves C to 1, and an index stored when C was added would be wrong.
            // A selector no longer listed does nothing.
            const auto it = std::find(list.begin(), list.end(), target);
            if (it != list.end()) self->SelectModule(static_cast<int>(it - list.begin()));
        });
    }
    selector->gameObject()->SetActive(true);
}

void DebagUpdateModules::RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>&) {
    if (!module) return;
    for (size_t i = 0; i < moduleBases.size(); ++i) {
        if (moduleBases[i].Get() != module) continue;
        if (DebagModuleButton* selector = DebagButton[i].Get()) {
            selector->gameObject()->SetActive(false);
            engine::Destroy(selector->gameObject());
        }
        // A marked selector that goes counts as unmarked; the labels keep their last values.
        if (selectButton == DebagButton[i]) selectButton = nullptr;
        const auto at = static_cast<std::ptrdiff_t>(i);
        // The same place leaves all three lists, which keeps the remaining modules matched with
        // their records and selectors.
        moduleBases.erase(moduleBases.begin() + at);
        UpgradModuleDates.erase(UpgradModuleDates.begin() + at);
        DebagButton.erase(DebagButton.begin() + at);
        // Stops at the first match; the index no longer fits the shortened lists.
        return;
    }
}

void DebagUpdateModules::ApplicateCrew(ModuleBase* crew, const std::shared_ptr<ModuleData>& data,
                                       const std::shared_ptr<UpgradeData_Module>& record) {
    if (!crew) return;
    // There is one crew entry, so a newly reported crew takes the place of the former one, with
    // its record. Both are stored even if there is no selector to show.
    moduleBaseCrew = crew;
    upgradeDateCrew = record;
    DebagModuleButton* selector = crewDebag.Get();
    if (!selector) return;
    const std::shared_ptr<ModuleData>& own = data ? data : crew->Date();
    if (engine::Image* icon = selector->icon.Get()) icon->sprite = own ? own->icon : std::string();
    if (engine::Text* caption = selector->caption.Get()) caption->text = own ? own->nameData : std::string("-");
    if (engine::Button* button = selector->button.Get()) {
        // The selector is reused for each reported crew, so the former listener has to go before
        // the new one is added.
        button->onClick.RemoveAllListeners();
        engine::Ref<DebagUpdateModules> self(this);
        button->onClick.AddListener([self] {
            if (self) self->SelectCrew();
        });
    }
    selector->gameObject()->SetActive(true);
}

void DebagUpdateModules::OpenDebagUI() {
    // Picks the first module only when neither a module nor the crew is marked; otherwise the
    // earlier choice stays on reopening.
    if (!selectButton && !selectButtonCrew && !DebagButton.empty()) SelectModule(0);
    if (engine::GameObject* ui = debagUI.Get()) ui->SetActive(true);
    if (GameCicle* pause = GameCicle::Instance) pause->StartPauseGame();
}

void DebagUpdateModules::CloseDebagUI() {
    if (GameCicle* pause = GameCicle::Instance) pause->StopPauseGame();
    if (engine::GameObject* ui = debagUI.Get()) ui->SetActive(false);
}

void DebagUpdateModules::SelectModule(int index) {
    if (index < 0 || index >= static_cast<int>(DebagButton.size())) return;
    const auto at = static_cast<size_t>(index);
    // Module and crew share one editor, so marking a module first takes the mark off the crew.
    if (DebagModuleButton* crew = selectButtonCrew.Get()) crew->Mark(false);
    selectButtonCrew = nullptr;
    // Comes before Edit, which sets the mark again; choosing the marked module once more therefore
    // leaves it marked.
    if (DebagModuleButton* old = selectButton.Get()) old->Mark(false);
    selectButton = DebagButton[at];
    Edit(DebagButton[at].Get(), moduleBases[at].Get(), UpgradModuleDates[at]);
}

void DebagUpdateModules::SelectCrew() {
    if (DebagModuleButton* old = selectButton.Get()) old->Mark(false);
    selectButton = nullptr;
    if (DebagModuleButton* old = selectButtonCrew.Get()) old->Mark(false);
    selectButtonCrew = crewDebag;
    Edit(crewDebag.Get(), moduleBaseCrew.Get(), upgradeDateCrew);
}

// The tokens belong to the record that issued them, so they are handed back to listenedRecord and
// not to the record being selected. The empty check lets Edit and OnDestroy call this at any time,
// even twice in a row.
void DebagUpdateModules::StopListening() {
    if (!listenedRecord) return;
    listenedRecord->Upgrade_Automatic.Remove(automaticToken);
    listenedRecord->Upgrade_Ability.Remove(abilityToken);
    listenedRecord->Upgrade_Cooldown.Remove(cooldownToken);
    listenedRecord->Upgrade_Lavel.Remove(levelToken);
    listenedRecord->Upgrade_Legendary.Remove(legendaryToken);
    listenedRecord = nullptr;
}

void DebagUpdateModules::Edit(DebagModuleButton* selector, ModuleBase* module,
                              std::shared_ptr<UpgradeData_Module> record) {
    // Whatever was shown before, its record stops driving the labels.
    StopListening();
    if (selector) selector->Mark(true);
    // Set before the record announces itself below, since the Show methods read the module for the
    // start and current labels.
    selected_ModuleBases = module;
    selectedUpgradeModule = std::move(record);
    UpgradeData_Module* edited = selectedUpgradeModule.get();
    // Without a record the selector is still marked, but the labels keep their values and the step
    // handlers do nothing.
    if (!edited) return;
    listenedRecord = selectedUpgradeModule;
    // The listeners have to be in place before the calls further down, or the first announcement
    // would be missed.
    automaticToken = edited->Upgrade_Automatic.Add(this, [this](float d, int c) { ShowAutomatic(d, c); });
    abilityToken = edited->Upgrade_Ability.Add(this, [this](float d, float c) { ShowAbility(d, c); });
    cooldownToken = edited->Upgrade_Cooldown.Add(this, [this](float a, float b) { ShowCooldown(a, b); });
    levelToken = edited->Upgrade_Lavel.Add(this, [this](int c, int ab, int au) { ShowLevels(c, ab, au); });
    legendaryToken = edited->Upgrade_Legendary.Add(this, [this](bool a, bool b) { ShowLegendary(a, b); });
    // Adding nothing makes the record announce itself, so every label and toggle is filled.
    edited->UpgradeModule_Automatic(0.0f, 0);
    edited->UpgradeModule_Ability(0.0f, 0);
    edited->UpgradeModule_Cooldown(0.0f, 0.0f);
    // Levels are set, not added, so the present ones are passed back to leave the record
    // unchanged.
    edited->UpgradeModule_Lavel(edited->Lavel_Cooldown(), edited->Lavel_Ability(), edited->Lavel_Automatic());
}

// Null when no module is selected or the selected one is gone; WriteStat then leaves the start
// labels alone.
const ModuleData* DebagUpdateModules::ShownData() const {
    const ModuleBase* module = selected_ModuleBases.Get();
    return module ? module->Date().get() : nullptr;
}

void DebagUpdateModules::ShowAutomatic(float damage, int charges) {
    const ModuleData* data = ShownData();
    const ModuleBase* module = selected_ModuleBases.Get();
    WriteStat(dam_Aut_Start_Text, dam_Aut_Curent_Text, dam_Aut_Shift_Text, data, &ModuleData::damage_Auto_Base, module,
              &ModuleBase::damage_Auto, damage);
    // Charges arrive as a whole number here and are widened, because the labels are written from
    // floats.
    WriteStat(char_Aut_Start_Text, char_Aut_Curent_Text, char_Aut_Shift_Text, data, &ModuleData::charges_Auto_Base,
              module, &ModuleBase::charges_Auto, static_cast<float>(charges));
}

void DebagUpdateModules::ShowAbility(float damage, float charges) {
    const ModuleData* data = ShownData();
    const ModuleBase* module = selected_ModuleBases.Get();
    WriteStat(dam_Abil_Start_Text, dam_Abil_Curent_Text, dam_Abil_Shift_Text, data, &ModuleData::damage_Ability_Base,
              module, &ModuleBase::damage_Ability, damage);
    WriteStat(char_Abil_Start_Text, char_Abilt_Curent_Text, char_Abil_Shift_Text, data,
              &ModuleData::charges_Ability_Base, module, &ModuleBase::charges_Ability, charges);
}

void DebagUpdateModules::ShowCooldown(float cooldownAuto, float cooldownAbility) {
    const ModuleData* data = ShownData();
    const ModuleBase* module = selected_ModuleBases.Get();
    WriteStat(cool_Aut_Start_Text, cool_Aut_Curent_Text, cool_Aut_Shift_Text, data, &ModuleData::cooldown_Auto_Base,
              module, &ModuleBase::cooldown_Auto, cooldownAuto);
    WriteStat(cool_Abi_Start_Text, cool_Abi_Curent_Text, cool_Abi_Shift_Text, data, &ModuleData::cooldown_Ability_Base,
              module, &ModuleBase::cooldown_Ability, cooldownAbility);
}

void DebagUpdateModules::ShowLevels(int cooldown, int ability, int automatic) {
    // Raised while the toggles are set from code: a change handler run by SetIsOn would otherwise
    // come back through SetTier and write to the record again in the middle of the refresh.
    isUpgrade_Lavel = true;
    ShowLevel(cool_LV, cooldown);
    ShowLevel(ability_LV, ability);
    ShowLevel(automatic_LV, automatic);
    isUpgrade_Lavel = false;
}

void DebagUpdateModules::ShowLegendary(bool type_0, bool type_1) {
    isUpgrade_Lavel = true;
    // The list may hold fewer than two toggles or unset ones; those are skipped. The same flag as
    // in ShowLevels keeps SetLegendar from answering these changes.
    if (!legends.empty())
        if (engine::Toggle* toggle = legends[0].Get()) toggle->SetIsOn(type_0);
    if (legends.size() > 1)
        if (engine::Toggle* toggle = legends[1].Get()) toggle->SetIsOn(type_1);
    isUpgrade_Lavel = false;
}

// The step handlers come in pairs with opposite signs and pass zero for the stat that shares the
// call. Here the automatic cooldown moves by 0.1 and the ability cooldown by 0.0. Without a
// selected record they do nothing.
void DebagUpdateModules::Cooldown_AutomaticAdd() {
    if (selectedUpgradeModule) debugsteps::StepCooldown(*selectedUpgradeModule, 0.1f, 0.0f);
}
void DebagUpdateModules::Cooldown_AutomaticRemove() {
    if (selectedUpgradeModule) debugsteps::StepCooldown(*selectedUpgradeModule, -0.1f, 0.0f);
}
void DebagUpdateModules::Cooldown_AbilityAdd() {
    if (selectedUpgradeModule) debugsteps::StepCooldown(*selectedUpgradeModule, 0.0f, 0.1f);
}
void DebagUpdateModules::Cooldown_AbilityRemove() {
    if (selectedUpgradeModule) debugsteps::StepCooldown(*selectedUpgradeModule, 0.0f, -0.1f);
}
// Damage moves by 1 and the charges by 0; the two charge handlers below do the reverse through the
// same call.
void DebagUpdateModules::Damage_AutomaticAdd() {
    if (selectedUpgradeModule) debugsteps::StepAutomatic(*selectedUpgradeModule, 1.0f, 0);
}
void DebagUpdateModules::Damage_AutomaticRemove() {
    if (selectedUpgradeModule) debugsteps::StepAutomatic(*selectedUpgradeModule, -1.0f, 0);
}
void DebagUpdateModules::Charges_AutomaticAdd() {
    if (selectedUpgradeModule) debugsteps::StepAutomatic(*selectedUpgradeModule, 0.0f, 1);
}
void DebagUpdateModules::Charges_AutomaticRemove() {
    if (selectedUpgradeModule) debugsteps::StepAutomatic(*selectedUpgradeModule, 0.0f, -1);
}
// The ability counterpart of the automatic steps: one stat moves by 1, the other argument stays
// zero.
void DebagUpdateModules::Damage_AbilityAdd() {
    if (selectedUpgradeModule) debugsteps::StepAbility(*selectedUpgradeModule, 1.0f, 0);
}
void DebagUpdateModules::Damage_AbilityRemove() {
    if (selectedUpgradeModule) debugsteps::StepAbility(*selectedUpgradeModule, -1.0f, 0);
}
void DebagUpdateModules::Charges_AbilityAdd() {
    if (selectedUpgradeModule) debugsteps::StepAbility(*selectedUpgradeModule, 0.0f, 1);
}
void DebagUpdateModules::Charges_AbilityRemove() {
    if (selectedUpgradeModule) debugsteps::StepAbility(*selectedUpgradeModule, 0.0f, -1);
}

// Shared by the three tier rows: the row gives the level through the toggle's place in it, and the
// member pointer says which level to write. Turning on the third toggle of ability_LV sets
// level_Ability to 2.
void DebagUpdateModules::SetTier(const std::vector<engine::Ref<engine::Toggle>>& toggles, engine::Toggle* toggle,
                                 int32_t UpgradeData_Module::*tier) {
    // A toggle that goes off is ignored, since the one switched on in its place brings the new
    // level.
    if (isUpgrade_Lavel || !selectedUpgradeModule || !toggle || !toggle->isOn()) return;
    const int level = IndexOf(toggles, toggle);
    if (level < 0) return;
    UpgradeData_Module& record = *selectedUpgradeModule;
    record.*tier = level;
    // Passes all three levels, two of them unchanged, so the record announces the new one and
    // ShowLevels can lock the chosen toggle and free the former.
    record.UpgradeModule_Lavel(record.level_Cooldown, record.level_Ability, record.level_Automatic);
}

void DebagUpdateModules::SetCooldown_LV(engine::Toggle* toggle) {
    SetTier(cool_LV, toggle, &UpgradeData_Module::level_Cooldown);
}

void DebagUpdateModules::SetAutomatic_LV(engine::Toggle* toggle) {
    SetTier(automatic_LV, toggle, &UpgradeData_Module::level_Automatic);
}

void DebagUpdateModules::SetAbility_LV(engine::Toggle* toggle) {
    SetTier(ability_LV, toggle, &UpgradeData_Module::level_Ability);
}

// Ignores which toggle changed and reads both, so switching on and switching off take the same
// path.
void DebagUpdateModules::SetLegendar(engine::Toggle*) {
    if (isUpgrade_Lavel || !selectedUpgradeModule) return;
    const auto state = [this](size_t i) {
        // A toggle that is missing or unset counts as off.
        const engine::Toggle* toggle = i < legends.size() ? legends[i].Get() : nullptr;
        return toggle && toggle->isOn();
    };
    debugsteps::SetLegendary(*selectedUpgradeModule, state(0), state(1));
}

}  // namespace game
