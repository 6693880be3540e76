#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ModulLocationDebag;
class ModuleBase;
class ModuleData;
class UniversalButton;
class UpgradeData_Module;

// Debug panel of the four mounts: shows what is fitted on each, lists the catalogue's modules for
// the chosen mount and fits or takes off the player castle's module there. The castle reports each
// fitted and removed module.
class DebagAddModules : public engine::Behaviour {
public:
    // The last panel created.
    inline static DebagAddModules* Instance = nullptr;

    // The panel shown while open.
    engine::Ref<engine::GameObject> debagUI;
    // The catalogue the options come from.
    std::shared_ptr<AllCastleFeatures> allCastleFeatures;
    // Name and description of the marked module.
    engine::Ref<engine::Text> nameModele;
    engine::Ref<engine::Text> infoModule;
    // The no-module option.
    engine::Ref<UniversalButton> universalButtonRemoveAll;
    // Template of an option, and the list the options are made in.
    engine::Prefab universalButton;
    engine::Ref<engine::Transform> optionsParent;
    // The four mounts.
    engine::Ref<ModulLocationDebag> modulDebag_Top;
    engine::Ref<ModulLocationDebag> modulDebag_Fron;
    engine::Ref<ModulLocationDebag> modulDebag_Rear;
    engine::Ref<ModulLocationDebag> modulDebag_Side;
    // The marked mount and option, or none.
    engine::Ref<ModulLocationDebag> selectionLocation;
    engine::Ref<UniversalButton> selectionModule;
    // The shown options by the module's index in the catalogue's module list; as long as that list,
    // so a catalogue of any size is listed in full.
    std::vector<engine::Ref<UniversalButton>> listUniversalButton;

    // A module fitted on its data's mount.
    void AddModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                  const std::shared_ptr<UpgradeData_Module>& record);
    // A module taken off its mount.
    void RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data);

    // Shows the panel, selecting the side mount the first time, and pauses the game.
    void OpenDebagUI();
    // Resumes the game and hides the panel.
    void CloseDebagUI();
    // Marks a mount and lists its options.
    void SelectButtonModul(ModulLocationDebag* slot);
    // Marks the catalogue module at index and fits it on the marked mount in place of what is there.
    void Select(UniversalButton* button, int index);
    // Takes the marked mount's module off the castle.
    void RemoveAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ModulLocationDebag* SlotOf(game::Location location) const;
    // The slot holding the module: by the data's mount, else wherever it sits.
    ModulLocationDebag* SlotHolding(ModuleBase* module, const std::shared_ptr<ModuleData>& data) const;
    void ShowOptions(game::Location location);
    void ClearOptions();
    void ShowTexts(const ModuleData* data);
    void MarkNoModule(bool on);
};

}  // namespace game
