#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class AbilityButton;
class ArtifactBase;
class ArtifactData;
class ModuleBase;
class ModuleData;
class UI_Lose_Panel;

// The HUD registry: the fixed buttons of the player castle's parts and the buttons made per
// artifact and per module. The player castle drives it as it fits and removes parts.
class UI_Manager : public engine::Behaviour {
public:
    // The one registry of the scene; a second one removes itself. Cleared when it is destroyed.
    inline static UI_Manager* Instance = nullptr;

    // Castle health, with current/max text.
    engine::Ref<AbilityButton> filledHealth;
    // A gold button; nothing drives it.
    engine::Ref<AbilityButton> filledGold;
    // Boost stamina of the chassis.
    engine::Ref<AbilityButton> filledBoost;
    // The chassis button.
    engine::Ref<AbilityButton> _chassis;
    // The captain button.
    engine::Ref<AbilityButton> _captain;
    // The crew button.
    engine::Ref<AbilityButton> _crew;
    // Automatic progress of the side module.
    engine::Ref<AbilityButton> _modul_SIDE;
    // Automatic progress of the top module.
    engine::Ref<AbilityButton> _modul_TOP;
    // Automatic progress of the front module.
    engine::Ref<AbilityButton> _modul_FRONT;
    // Automatic progress of the back module.
    engine::Ref<AbilityButton> _modul_BACK;
    // Template of the per-artifact buttons, and where its clones go (the registry when unset).
    engine::Prefab filledArtifactPref;
    engine::Ref<engine::Transform> filledArtifactParent;
    // Template of the per-module manual-ability buttons, and where its clones go.
    engine::Prefab filledModul_ManualPref;
    engine::Ref<engine::Transform> filledModul_ManualParent;
    // The artifact a debug button removes; set on the scene, never by the registry.
    std::shared_ptr<ArtifactBase> artifactBase;
    // Data of each artifact button, parallel to filledArtifacts.
    std::vector<std::shared_ptr<ArtifactData>> artifactDatas;
    // Module of each listed module, parallel to filledModulesManual.
    std::vector<engine::Ref<ModuleBase>> modulesAuto;
    // The per-artifact buttons.
    std::vector<engine::Ref<AbilityButton>> filledArtifacts;
    // Made empty; nothing fills it.
    std::vector<engine::Ref<AbilityButton>> filledModulesAuto;
    // The per-module manual buttons.
    std::vector<engine::Ref<AbilityButton>> filledModulesManual;
    // The defeat panel the run cycle shows and hides.
    engine::Ref<game::UI_Lose_Panel> _ui_Lose_Panel;

    AbilityButton* FilledHealth() const { return filledHealth.Get(); }
    AbilityButton* FilledGold() const { return filledGold.Get(); }
    AbilityButton* FilledBoost() const { return filledBoost.Get(); }
    AbilityButton* FilledChassis() const { return _chassis.Get(); }
    AbilityButton* FilledCaptain() const { return _captain.Get(); }
    AbilityButton* FilledCrew() const { return _crew.Get(); }
    AbilityButton* Filled_Modul_SIDE() const { return _modul_SIDE.Get(); }
    AbilityButton* Filled_Modul_TOP() const { return _modul_TOP.Get(); }
    AbilityButton* Filled_Modul_FRONT() const { return _modul_FRONT.Get(); }
    AbilityButton* Filled_Modul_BACK() const { return _modul_BACK.Get(); }
    // The defeat panel; null when the scene has none.
    game::UI_Lose_Panel* UI_Lose_Panel() const { return _ui_Lose_Panel.Get(); }

    // Makes a button for a fitted artifact.
    void AddArtifact(std::shared_ptr<ArtifactBase> artifact, std::shared_ptr<ArtifactData> data);
    // Drops the first button made for the data.
    void RemoveArtifact(const std::shared_ptr<ArtifactData>& data);
    // Binds the mount button of the data's location to the module.
    void InitModule(ModuleBase* module, const std::shared_ptr<ModuleData>& data);
    // Binds the mount button and makes the module's manual-ability button.
    void AddModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data);
    // Unlists a module, dropping its manual button (the mount button is the caller's).
    void RemoveModul(ModuleBase* module);
    // Asks the player castle to remove artifactBase (a debug button).
    void DebagRemoveArtifact();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AbilityButton* Clone(const engine::Prefab& pref, const engine::Ref<engine::Transform>& parent);
};

}  // namespace game
