/*
 * Keeps four mount slots in step with the modules reported through AddModul and RemoveModul, and
 * lets the user swap the module on the marked slot. Marking a slot rebuilds the option list for
 * its location; choosing an option removes the old module through the castle and then asks for the
 * new one. The slots themselves are filled and emptied only by the two report methods, so Select
 * and RemoveAll read the slot but never write to it.
 */
#include "game/debug/DebagAddModules.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/debug/ui/ModulLocationDebag.h"
#include "game/ui/new/UniversalButton.h"

namespace game {

ENGINE_STATIC_RESET(DebagAddModules::Instance);

void DebagAddModules::Awake() {
    Instance = this;
    for (ModulLocationDebag* slot :
         {modulDebag_Top.Get(), modulDebag_Fron.Get(), modulDebag_Rear.Get(), modulDebag_Side.Get()})
        if (slot) slot->Init(this);
}

void DebagAddModules::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Null both for a location without a slot here and for a slot that isn't set, so callers need one
// check.
ModulLocationDebag* DebagAddModules::SlotOf(game::Location location) const {
    switch (location) {
        case Location::Top: return modulDebag_Top.Get();
        case Location::Front: return modulDebag_Fron.Get();
        case Location::Back: return modulDebag_Rear.Get();
        case Location::Side: return modulDebag_Side.Get();
        default: return nullptr;
    }
}

// The module must not be null, since its own data is read when none is passed. The slot named by
// the data is tried first but counts only if it really holds this module; otherwise the four slots
// are searched.
ModulLocationDebag* DebagAddModules::SlotHolding(ModuleBase* module, const std::shared_ptr<ModuleData>& data) const {
    const std::shared_ptr<ModuleData>& own = data ? data : module->Date();
    if (ModulLocationDebag* slot = own ? SlotOf(own->location) : nullptr; slot && slot->Modul() == module) return slot;
    for (ModulLocationDebag* slot :
         {modulDebag_Top.Get(), modulDebag_Fron.Get(), modulDebag_Rear.Get(), modulDebag_Side.Get()})
        if (slot && slot->Modul() == module) return slot;
    return nullptr;
}

void DebagAddModules::AddModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                               const std::shared_ptr<UpgradeData_Module>&) {
    if (!module) return;
    const std::shared_ptr<ModuleData>& own = data ? data : module->Date();
    // A module with no data, or with a location that has no slot, is simply not shown.
    if (ModulLocationDebag* slot = own ? SlotOf(own->location) : nullptr) slot->Set(module, own);
}

void DebagAddModules::RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data) {
    if (!module) return;
    // Matching by module protects a replacement: if the slot already holds B when the removal of A
    // is reported, no slot matches and B stays.
    if (ModulLocationDebag* slot = SlotHolding(module, data)) slot->Clear();
}

void DebagAddModules::OpenDebagUI() {
    if (engine::GameObject* ui = debagUI.Get()) ui->SetActive(true);
    if (!selectionLocation)
        if (ModulLocationDebag* side = modulDebag_Side.Get()) {
            // Going through the button's own click runs the same listeners as a real press; the
            // direct call is for a slot without a button.
            if (engine::Button* button = side->Button())
                button->onClick.Invoke();
            else
                SelectButtonModul(side);
        }
    if (GameCicle* pause = GameCicle::Instance) pause->StartPauseGame();
}

void DebagAddModules::CloseDebagUI() {
    if (GameCicle* pause = GameCicle::Instance) pause->StopPauseGame();
    if (engine::GameObject* ui = debagUI.Get()) ui->SetActive(false);
}

void DebagAddModules::SelectButtonModul(ModulLocationDebag* slot) {
    // Pressing the marked slot again keeps the present options instead of rebuilding them.
    if (!slot || selectionLocation.Get() == slot) return;
    if (ModulLocationDebag* old = selectionLocation.Get()) old->Mark(false);
    // Must be set before ShowOptions, which reads it to find out which option is fitted.
    selectionLocation = slot;
    slot->Mark(true);
    ShowOptions(slot->LocationModule());
}

void DebagAddModules::ClearOptions() {
    for (engine::Ref<UniversalButton>& option : listUniversalButton) {
        if (UniversalButton* button = option.Get()) {
            // Out of the list at once, not only at the end of the frame.
            button->gameObject()->SetActive(false);
            engine::Destroy(button->gameObject());
        }
        // Entries are emptied but the length stays; ShowOptions resizes the list to the catalogue
        // afterwards.
        option = nullptr;
    }
}

void DebagAddModules::ShowOptions(game::Location location) {
    ClearOptions();
    selectionModule = nullptr;
    // Starts from the no-module state; the loop below changes it only if it meets the fitted
    // module.
    MarkNoModule(true);
    ShowTexts(nullptr);
    if (!allCastleFeatures) return;
    const auto& modules = allCastleFeatures->module_AllData;
    // Places of modules for other mounts stay empty. In a catalogue of 5 with matches at 1 and 4,
    // the list has 5 entries and only those two hold buttons.
    listUniversalButton.resize(modules.size());
    const ModulLocationDebag* slot = selectionLocation.Get();
    for (size_t index = 0; index < modules.size(); ++index) {
        const std::shared_ptr<ModuleData>& data = modules[index];
        if (!data || data->location != location || !universalButton) continue;
        auto* option = engine::Instantiate<UniversalButton>(universalButton, optionsParent.Get());
        if (!option) continue;
        option->Init(this, static_cast<int>(index), data->icon);
        option->SetCaption(data->nameData);
        listUniversalButton[index] = option;
        // Compares the data pointers, so the fitted module must use the very catalogue entry and
        // not an equal copy.
        if (slot && slot->Modul() && slot->Data() == data) {
            ShowTexts(data.get());
            option->Selected();
            selectionModule = option;
            MarkNoModule(false);
        }
    }
}

void DebagAddModules::Select(UniversalButton* button, int index) {
    if (!button || selectionModule.Get() == button) return;
    if (!allCastleFeatures || index < 0 || index >= static_cast<int>(allCastleFeatures->module_AllData.size())) return;
    const std::shared_ptr<ModuleData> data = allCastleFeatures->module_AllData[static_cast<size_t>(index)];
    PlayerCastle* castle = PlayerCastle::Instance;
    ModulLocationDebag* slot = selectionLocation.Get();
    // What stands on the mount comes off before the new choice is marked.
    if (castle && slot && slot->Modul()) castle->RemoveModul(slot->Modul(), slot->Data());
    if (UniversalButton* old = selectionModule.Get()) old->DeSelected();
    selectionModule = button;
    button->Selected();
    MarkNoModule(false);
    ShowTexts(data.get());
    // Comes last, when the old module is off the mount and the texts already show the new choice.
    if (castle && data) castle->SetNewModule(data);
}

void DebagAddModules::RemoveAll() {
    ModulLocationDebag* slot = selectionLocation.Get();
    UniversalButton* option = selectionModule.Get();
    // With no slot or no option marked there is nothing to undo, and the call changes nothing.
    if (!slot || !option) return;
    option->DeSelected();
    selectionModule = nullptr;
    // The slot may have been emptied some other way meanwhile; the option is unmarked all the
    // same.
    if (PlayerCastle* castle = PlayerCastle::Instance; castle && slot->Modul())
        castle->RemoveModul(slot->Modul(), slot->Data());
    MarkNoModule(true);
    ShowTexts(nullptr);
}

void DebagAddModules::ShowTexts(const ModuleData* data) {
    if (engine::Text* label = nameModele.Get()) label->text = data ? data->nameData : "-";
    if (engine::Text* label = infoModule.Get()) label->text = data ? data->description : "-";
}

void DebagAddModules::MarkNoModule(bool on) {
    if (UniversalButton* none = universalButtonRemoveAll.Get()) {
        if (on)
            none->Selected();
        else
            none->DeSelected();
    }
}

}  // namespace game
