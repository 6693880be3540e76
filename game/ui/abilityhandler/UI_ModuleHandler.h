#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ScriptableData;
class UI_ModulePanel;
class UniversalButton;

// The module-choice screen: seven tabs (chassis, captain, crew, side, top, front, back) showing what
// is installed there, a list of every item of the open tab to buy, install or remove, and the
// selected item's information. The game is paused while the screen is enabled.
class UI_ModuleHandler : public engine::Behaviour {
public:
    std::shared_ptr<AllCastleFeatures> allModules;
    // Panel template (its root carries a UI_ModulePanel); panels are made under panelParent.
    engine::Prefab _ui_AbilityPanel;
    engine::Ref<engine::Transform> panelParent;
    // The open kind: "Chassis", "Captain", "Crew" or "Module".
    engine::Ref<engine::Text> _text_Name;
    engine::Ref<engine::Text> _text_NameDate;
    engine::Ref<engine::Text> _text_Title;
    engine::Ref<engine::Text> _text_Ability;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<UniversalButton> _Chassis;
    engine::Ref<UniversalButton> _Captain;
    engine::Ref<UniversalButton> _Crew;
    engine::Ref<UniversalButton> _Side;
    engine::Ref<UniversalButton> _Top;
    engine::Ref<UniversalButton> _Front;
    engine::Ref<UniversalButton> _Back;

    // Panels of the open tab, in catalogue order.
    std::vector<engine::Ref<UI_ModulePanel>> panels;
    engine::Ref<UI_ModulePanel> selected;
    engine::Ref<UniversalButton> _selectButton;
    // The tab open now.
    Location openLocation = Location::None;

    void OpenChassis();
    void OpenCaptain();
    void OpenCrew();
    void OpenModule_SIDE();
    void OpenModule_TOP();
    void OpenModule_FRONT();
    void OpenModule_BACK();
    // Opens the tab of a location; any other location does nothing.
    void OpenLocation(Location location);
    void OpenBase();
    // Selects a panel and fills the information block.
    void Select(UI_ModulePanel* panel);
    // Clears the selection display; the selected panel stays remembered.
    void Unselected();
    // Fills every panel and every tab again; the selection stays.
    void UpdateItem();
    // The catalogue items of a tab's location.
    std::vector<std::shared_ptr<ScriptableData>> Items(Location location) const;
    // The saved index of a tab's location.
    static int SavedIndex(Location location);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(Location location, const char* name);
    void InitTabs();
    UniversalButton* Tab(Location location) const;
};

}  // namespace game
