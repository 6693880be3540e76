/*
 * Keeps one mount's display in step with the module fitted there. Init connects the slot to its
 * panel, then Set and Clear store or drop the module and swap the icon with the empty picture.
 * Images and texts that are not assigned are skipped.
 */
#include "game/debug/ui/ModulLocationDebag.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/debug/DebagAddModules.h"

namespace game {

void ModulLocationDebag::Init(DebagAddModules* panel) {
    debagAddModules = panel;
    if (engine::Image* icon = image.Get()) icon->SetEnabled(false);
    Mark(false);
    if (engine::Image* empty = imageNotSet.Get()) empty->SetEnabled(true);
    if (engine::Button* target = button.Get()) {
        // Old listeners go first, so a second Init does not make one click select twice.
        target->onClick.RemoveAllListeners();
        engine::Ref<ModulLocationDebag> self(this);
        target->onClick.AddListener([self] {
            // Both the slot and its panel are tested at click time, since either may be gone by
            // then.
            if (self && self->debagAddModules) self->debagAddModules->SelectButtonModul(self.Get());
        });
    }
    ShowCaption();
}

void ModulLocationDebag::Set(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData) {
    modul = module;
    data = moduleData;
    if (engine::Image* icon = image.Get()) {
        icon->sprite = moduleData ? moduleData->icon : std::string();
        icon->SetEnabled(true);
    }
    if (engine::Image* empty = imageNotSet.Get()) empty->SetEnabled(false);
    ShowCaption();
}

void ModulLocationDebag::Clear() {
    modul = nullptr;
    data = nullptr;
    if (engine::Image* icon = image.Get()) icon->SetEnabled(false);
    if (engine::Image* empty = imageNotSet.Get()) empty->SetEnabled(true);
    ShowCaption();
}

void ModulLocationDebag::Mark(bool on) {
    if (engine::Image* mark = selecter.Get()) mark->SetEnabled(on);
}

// Reads the stored data, so Set and Clear call it only after updating that; without data the
// second line is a dash.
void ModulLocationDebag::ShowCaption() {
    if (engine::Text* label = caption.Get())
        label->text = ToString(locationType) + "\n" + (data ? data->nameData : std::string("-"));
}

}  // namespace game
