#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/ConfigurateType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ConfigurateCastle;
class ModuleData;
class ScriptableData;
class UniversalButton;

// The castle builder of the start screen: five tabs (chassis, captain, crew, module, artifact), a
// grid of the open tab's catalogue items, the picked item's name and description, and the start
// button that begins the run with the configuration built. It starts from the saved loadout; with
// ownedOnly set it offers only what the player owns (the rest shows the lock mark) and saves every
// pick to the loadout, so the next run starts with it too.
class BuilderCastleUI : public engine::Behaviour {
public:
    // The catalogue.
    std::shared_ptr<AllCastleFeatures> allCastleFeatures;
    engine::Ref<engine::Button> startButton;
    engine::Ref<UniversalButton> button_Chassis;
    engine::Ref<UniversalButton> button_Captain;
    engine::Ref<UniversalButton> button_Crew;
    engine::Ref<UniversalButton> button_Module;
    engine::Ref<UniversalButton> button_Artifact;
    // Parent of the grid buttons.
    engine::Ref<engine::GameObject> gridGroup;
    // Template of a grid button (its root carries a UniversalButton).
    engine::Prefab button_gridGroup;
    // Asset name and description of the last picked item.
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    // No operation touches it.
    engine::Ref<engine::Text> _abilities;
    // Only owned items can be picked, and picks are saved to the loadout.
    bool ownedOnly = true;

    // The configuration being built; the one the run starts with.
    std::shared_ptr<ConfigurateCastle> configurateCastle;
    // The grid buttons of the open tab, in catalogue order.
    std::vector<engine::Ref<UniversalButton>> selectedGroup;
    // The highlighted grid button and tab. Held by reference: a tab click destroys the grid buttons.
    engine::Ref<UniversalButton> selected_Group;
    engine::Ref<UniversalButton> selected_Features;
    // The tab open now.
    ConfigurateType openTab = ConfigurateType::Chassis;
    // Something was picked since the builder opened.
    bool changed = false;
    // The module picked last, highlighted when the module tab opens again.
    std::shared_ptr<ModuleData> lastModule;
    // Raised when the start button is pressed, before the run starts.
    engine::EventList<> OnStartRun;

    // Destroys every grid button and empties the list.
    void ClearGroup();
    void BuilderUI_Chassis();
    void BuilderUI_Captain();
    void BuilderUI_Crew();
    void BuilderUI_Module();
    void BuilderUI_Artifact();
    // Picks the item at index of the type's list; a click on the highlighted button changes nothing.
    void Select(UniversalButton* button, ConfigurateType type, int index);
    // Highlights a tab.
    void SelectFeatures(UniversalButton* tab);
    // Opens a tab: clears the grid, fills it and highlights the tab.
    void OpenTab(ConfigurateType type);
    // Starts the run with the configuration and hides the builder. A builder left untouched starts
    // nothing when a run from the same loadout is already standing: that run goes on.
    void StartRun();
    // The catalogue item of a type at an index; null outside the list.
    std::shared_ptr<ScriptableData> Item(ConfigurateType type, int index) const;
    // The number of items of a type.
    int Count(ConfigurateType type) const;

protected:
    void Start() override;

private:
    void Fill(ConfigurateType type);
    UniversalButton* Tab(ConfigurateType type) const;
    bool Owned(ConfigurateType type, int index) const;
    void Save(ConfigurateType type, const std::shared_ptr<ScriptableData>& item, int index) const;
    std::shared_ptr<ScriptableData> Current(ConfigurateType type) const;
};

}  // namespace game
