#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ScriptableData;
class UI_UniversalUpdater;
class UI_UpdaterPanel;

// An item card of the upgrade screen: one module kind offered at one mount, to buy, install or, once
// owned and installed, upgrade through its damage, charges and cooldown rows. Below its mount's
// experience level it is locked.
class UI_ModuleUniversal : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Image> _selector;
    engine::Ref<engine::Text> _itemName;
    engine::Ref<engine::Text> _itemInfo;
    engine::Ref<engine::Text> _costText;
    // The level-gate message.
    engine::Ref<engine::Text> _notAvailableText;
    engine::Ref<engine::Image> _IconCost;
    engine::Ref<engine::Button> _button_AbilityPanel;
    engine::Ref<engine::Button> _button_Buy;
    engine::Ref<engine::Button> _button_NotAvailable;
    engine::Ref<engine::Button> _button_Install;
    // Container of the three module rows.
    engine::Ref<engine::GameObject> _upgradePanels;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_damage;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_charges;
    engine::Ref<UI_UpdaterPanel> _ui_Updater_cooldown;

    // The offered catalogue item.
    std::shared_ptr<ScriptableData> scriptableData;
    engine::Ref<UI_UniversalUpdater> ui_UniversalUpdater;
    // Index of the item in its mount's list; -1 until initialised.
    int Index = -1;
    Location location = Location::None;
    std::shared_ptr<AllCastleFeatures> allModules;

    const std::shared_ptr<ScriptableData>& Data() const { return scriptableData; }

    // Fills the card for the item at index of the location's list.
    void Init(Location _location, const std::shared_ptr<AllCastleFeatures>& _allModules, int index,
              UI_UniversalUpdater* _ui_UniversalUpdater, int openLv);
    void OpenModule_Crew();
    void OpenModule_Top();
    void OpenModule_Front();
    void OpenModule_Back();
    void OpenModule_SIDE();

protected:
    void Awake() override;

private:
    void OpenRows(Location mount);
    void Buy();
    void Install();
};

}  // namespace game
