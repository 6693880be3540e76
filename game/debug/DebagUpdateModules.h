#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

class DebagModuleButton;
class ModuleBase;
class ModuleData;
class UpgradeData_Module;

// Debug editor of the upgrade records of the fitted modules and the crew: steps each stat, sets the
// tier levels and legendary flags, and shows each stat's start, live and record value. The records
// are the upgrade store's own; the editor saves nothing. The castle reports each part.
class DebagUpdateModules : public engine::Behaviour {
public:
    // The last editor created.
    inline static DebagUpdateModules* Instance = nullptr;

    // The panel shown while open.
    engine::Ref<engine::GameObject> debagUI;
    // Template of a module selector, and the list the selectors are made in.
    engine::Prefab buttonDebag;
    engine::Ref<engine::Transform> selectorsParent;
    // The fixed crew selector.
    engine::Ref<DebagModuleButton> crewDebag;
    // Start, live and record value of each stat.
    engine::Ref<engine::Text> cool_Aut_Start_Text, cool_Aut_Curent_Text, cool_Aut_Shift_Text;
    engine::Ref<engine::Text> cool_Abi_Start_Text, cool_Abi_Curent_Text, cool_Abi_Shift_Text;
    engine::Ref<engine::Text> dam_Aut_Start_Text, dam_Aut_Curent_Text, dam_Aut_Shift_Text;
    engine::Ref<engine::Text> char_Aut_Start_Text, char_Aut_Curent_Text, char_Aut_Shift_Text;
    engine::Ref<engine::Text> dam_Abil_Start_Text, dam_Abil_Curent_Text, dam_Abil_Shift_Text;
    engine::Ref<engine::Text> char_Abil_Start_Text, char_Abilt_Curent_Text, char_Abil_Shift_Text;
    // One toggle per tier level (index = level) of the cooldown, ability and automatic tiers, and the
    // two legendary flags.
    std::vector<engine::Ref<engine::Toggle>> cool_LV;
    std::vector<engine::Ref<engine::Toggle>> ability_LV;
    std::vector<engine::Ref<engine::Toggle>> automatic_LV;
    std::vector<engine::Ref<engine::Toggle>> legends;
    // Fitted modules, their records and their selectors, index for index.
    std::vector<engine::Ref<ModuleBase>> moduleBases;
    std::vector<std::shared_ptr<UpgradeData_Module>> UpgradModuleDates;
    std::vector<engine::Ref<DebagModuleButton>> DebagButton;
    // The marked module selector, the record being edited and the module shown.
    engine::Ref<DebagModuleButton> selectButton;
    std::shared_ptr<UpgradeData_Module> selectedUpgradeModule;
    engine::Ref<ModuleBase> selected_ModuleBases;
    // Set while the editor itself switches the toggles.
    bool isUpgrade_Lavel = false;
    // The crew's selector, record and module.
    engine::Ref<DebagModuleButton> selectButtonCrew;
    std::shared_ptr<UpgradeData_Module> upgradeDateCrew;
    engine::Ref<ModuleBase> moduleBaseCrew;

    // A fitted module and its record to list.
    void ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data,
                        const std::shared_ptr<UpgradeData_Module>& record);
    // A removed module to unlist.
    void RemoveModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data);
    // The fitted crew and its record.
    void ApplicateCrew(ModuleBase* crew, const std::shared_ptr<ModuleData>& data,
                       const std::shared_ptr<UpgradeData_Module>& record);

    // Shows the editor, selecting the first module when none is, and pauses the game.
    void OpenDebagUI();
    // Resumes the game and hides the editor.
    void CloseDebagUI();
    // Edits the listed module at index.
    void SelectModule(int index);
    // Edits the crew.
    void SelectCrew();

    void Cooldown_AutomaticAdd();
    void Cooldown_AutomaticRemove();
    void Cooldown_AbilityAdd();
    void Cooldown_AbilityRemove();
    void Damage_AutomaticAdd();
    void Damage_AutomaticRemove();
    void Charges_AutomaticAdd();
    void Charges_AutomaticRemove();
    void Damage_AbilityAdd();
    void Damage_AbilityRemove();
    void Charges_AbilityAdd();
    void Charges_AbilityRemove();

    // A tier toggle switched: when on, its index becomes that tier's level.
    void SetCooldown_LV(engine::Toggle* toggle);
    void SetAutomatic_LV(engine::Toggle* toggle);
    void SetAbility_LV(engine::Toggle* toggle);
    // A legendary toggle switched: the record takes both toggles' states.
    void SetLegendar(engine::Toggle* toggle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Edit(DebagModuleButton* selector, ModuleBase* module, std::shared_ptr<UpgradeData_Module> record);
    void StopListening();
    void ShowAutomatic(float damage, int charges);
    void ShowAbility(float damage, float charges);
    void ShowCooldown(float cooldownAuto, float cooldownAbility);
    void ShowLevels(int cooldown, int ability, int automatic);
    void ShowLegendary(bool type_0, bool type_1);
    const ModuleData* ShownData() const;
    // A tier toggle of the array switched on: its index becomes that tier's level, the others kept.
    void SetTier(const std::vector<engine::Ref<engine::Toggle>>& toggles, engine::Toggle* toggle,
                 int32_t UpgradeData_Module::*tier);

    // The record the five display listeners are on, and their tokens.
    std::shared_ptr<UpgradeData_Module> listenedRecord;
    uint64_t automaticToken = 0, abilityToken = 0, cooldownToken = 0, levelToken = 0, legendaryToken = 0;
};

}  // namespace game
