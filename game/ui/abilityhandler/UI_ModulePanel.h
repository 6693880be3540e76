#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ScriptableData;
class UI_ModuleHandler;

// One item of the module-choice screen's list: icon, name, price and the buttons its state allows
// (buy, not available, install, remove).
class UI_ModulePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Image> _selector;
    // The item's display name.
    engine::Ref<engine::Text> _itemInfo;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Image> _IconCost;
    engine::Ref<engine::Button> _button_AbilityPanel;
    engine::Ref<engine::Button> _button_Buy;
    engine::Ref<engine::Button> _button_NotAvailable;
    engine::Ref<engine::Button> _button_Install;
    engine::Ref<engine::Button> _button_Remove;

    std::shared_ptr<ScriptableData> scriptableData;
    engine::Ref<UI_ModuleHandler> ui_AbilityHandler;
    // The item's index in its catalogue list; -1 until initialised.
    int Index = -1;

    const std::shared_ptr<ScriptableData>& Data() const { return scriptableData; }

    // Fills the panel and sets its buttons from ownership, the installed index and the wallet.
    void Init(const std::shared_ptr<ScriptableData>& date, int index, UI_ModuleHandler* _ui_AbilityHandler);
    // Init again with its own item, index and screen.
    void UpdatePanel();
    void Selected();
    void Unselected();

protected:
    void Awake() override;

private:
    void Buy();
    void Install();
    void Remove();
};

}  // namespace game
