#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class UI_AbilityPanel;
class UI_ModuleHandler;

// The ability upgrade view: what is installed at one mount with its upgrade rows (damage, charges,
// cooldown for a module or crew; lives and speed for the chassis; none for the captain). With nothing
// installed there it hands over to the module-choice screen's tab. The game is paused while it shows.
class UI_AbilityUpdater : public engine::Behaviour {
public:
    std::shared_ptr<AllCastleFeatures> allModules;
    engine::Ref<UI_ModuleHandler> _ui_ModuleHandler;
    engine::Ref<UI_AbilityPanel> _ui_Panel_damage;
    engine::Ref<UI_AbilityPanel> _ui_Panel_charges;
    engine::Ref<UI_AbilityPanel> _ui_Panel_cooldown;
    engine::Ref<UI_AbilityPanel> _ui_Panel_lives;
    engine::Ref<UI_AbilityPanel> _ui_Panel_speed;
    engine::Ref<engine::Text> _text_Name;
    engine::Ref<engine::Text> _text_NameDate;
    engine::Ref<engine::Text> _text_Title;
    engine::Ref<engine::Text> _text_Ability;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Image> selector_Chassis;
    engine::Ref<engine::Image> selector_Captain;
    engine::Ref<engine::Image> selector_Crew;
    engine::Ref<engine::Image> selector_Back;
    engine::Ref<engine::Image> selector_Top;
    engine::Ref<engine::Image> selector_Front;
    engine::Ref<engine::Image> selector_SIDE;
    // The mark on now.
    engine::Ref<engine::Image> selected;
    // What the view shows, as a Location value.
    int32_t select = 0;
    // The installed item's saved index.
    int32_t Index = -1;

    void Open_Captain();
    void OpenModule_Crew();
    void OpenModule_Top();
    void OpenModule_Front();
    void OpenModule_Back();
    void OpenModule_SIDE();
    void OpenModule_Chassis();
    // Opens the mount of a location; any other location does nothing.
    void OpenLocation(Location location);
    // Opens again what select names.
    void UpdateUI();
    void OpenBase();
    void UpdateInfoBlock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenMount(Location location, const char* name);
    void Hand(Location location);
};

}  // namespace game
