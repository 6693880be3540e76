#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DebagAddModules;
class ModuleBase;
class ModuleData;

// One mount of the add-module panel: the fitted module's icon, or the empty-mount picture.
class ModulLocationDebag : public engine::Behaviour {
public:
    // Icon of the fitted module.
    engine::Ref<engine::Image> image;
    // Selection mark.
    engine::Ref<engine::Image> selecter;
    // Shown while nothing is fitted.
    engine::Ref<engine::Image> imageNotSet;
    engine::Ref<engine::Button> button;
    // The mount's name and what sits on it, when the template has a caption.
    engine::Ref<engine::Text> caption;
    // The mount this slot stands for.
    game::Location locationType = game::Location::None;
    // Its panel.
    engine::Ref<game::DebagAddModules> debagAddModules;
    // The fitted module and its record, or none.
    engine::Ref<ModuleBase> modul;
    std::shared_ptr<ModuleData> data;

    game::Location LocationModule() const { return locationType; }
    const std::shared_ptr<ModuleData>& Data() const { return data; }
    ModuleBase* Modul() const { return modul.Get(); }
    engine::Button* Button() const { return button.Get(); }

    // Joins the panel: empty, unmarked, and a click selects this slot.
    void Init(DebagAddModules* panel);
    // A module fitted on this mount.
    void Set(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData);
    // The mount is empty again.
    void Clear();
    // Switches the selection mark.
    void Mark(bool on);

private:
    void ShowCaption();
};

}  // namespace game
