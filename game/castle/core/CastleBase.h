#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/castle/core/HealthSystem.h"
#include "game/core/BonusType.h"
#include "game/core/CurrencyCost.h"
#include "game/core/Location.h"
#include "game/core/TypeDamage.h"
#include "game/core/TypeModule.h"

namespace engine {
class AudioClip;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ArtifactBase;
class ArtifactData;
class BasicEntity;
class CaptainBase;
class CaptainDataBase;
class CastleBodyBase;
class CastleBodyDate;
class ChassisBase;
class ConfigurateCastle;
class ModuleBase;
class ModuleData;
class UpgradeData_Basic;
class UpgradeData_Module;

// Root of every castle, the player's and the enemies': assembles the castle from a configuration at
// its castle level, fits and removes single parts, ticks them, and keeps health, extras and death.
class CastleBase : public engine::Behaviour {
public:
    // The global pause, one flag for all castles; written only by the pause.
    inline static bool IsPause = false;

    // The damageable entity of the current chassis.
    engine::Ref<game::BasicEntity> basicEntity;
    // Designer reference; no operation reads it.
    engine::Ref<engine::Collider> castleCollider;
    // Designer reference; no operation reads it.
    engine::Ref<engine::GameObject> centerPoint;
    // Body line used when the castle adopts the parts already standing in the scene.
    std::shared_ptr<CastleBodyDate> bodyDate;
    // Played on death.
    std::shared_ptr<engine::AudioClip> _soundOfDeath;
    // Played on an update effect.
    std::shared_ptr<engine::AudioClip> _soundOfUpdate;
    // Designer value; no operation reads it.
    float baseDamageMultiplier = 1.0f;
    // Designer value; no operation reads it.
    float baseGoldMultiplier = 1.0f;
    // Sum of the speed extras granted so far.
    float boostSpeed = 0.0f;
    // Damage bonuses by kind of hit; an absent kind reads as 0.
    std::map<TypeDamage, float> extraDamage;
    // Cooldown bonuses by kind of part; an absent kind reads as 0.
    std::map<TypeModule, float> extraCooldown;
    // The castle's health record.
    HealthSystem healthSystem;
    // Set on death, cleared by Restart.
    bool isDead = false;
    // Movement ticks run only while set.
    bool isMovementEnabled = true;

    // The entity an absorbing zone took in.
    engine::Event<game::BasicEntity*> OnAbsorptionEnemy;
    // Declared for module updates; never raised.
    engine::Event<> OnUpdateMadule;
    // The castle died.
    engine::Event<CastleBase*> OnCastleDeath;
    // The castle's health changed (heals included).
    engine::Event<CastleBase*> OnCastleDamage;
    // Declared for heals; never raised.
    engine::Event<CastleBase*> OnCastleHeal;
    // Declared for fitted modules; never raised.
    engine::Event<ModuleBase*> OnModuleAdded;
    // An artifact was applied.
    engine::Event<> OnArtifactAdded;
    // An artifact was removed.
    engine::Event<> OnArtifactRemove;
    // A hit arrived, before the health changes: (amount, kind).
    engine::Event<float, TypeDamage> OnDamage;
    // An extra was granted: (value, kind), raised last.
    engine::Event<float, BonusType> OnAddExtra;

    // Index into every per-level template list.
    int castleLevel = 0;
    // The configuration last assembled from; kept in step with the fitted parts.
    std::shared_ptr<ConfigurateCastle> configurateCastle;
    // The current body.
    engine::Ref<CastleBodyBase> castleBody;
    // The current chassis.
    engine::Ref<ChassisBase> currentChassis;
    // The current captain.
    engine::Ref<CaptainBase> currentCaptain;
    // The current crew.
    engine::Ref<ModuleBase> currentCrew;
    // Upgrade record of the crew.
    std::shared_ptr<UpgradeData_Module> currentUpgradeCrewDate;
    // Fitted modules in fitting order. With upgradeModuleDate and the configuration's moduleData it
    // holds one entry per module, index for index; only ListModule, UnlistModule and UnlistModules
    // change the three.
    std::vector<engine::Ref<ModuleBase>> modulesBase;
    // Upgrade record of each fitted module, same index as modulesBase.
    std::vector<std::shared_ptr<UpgradeData_Module>> upgradeModuleDate;
    // Fitted artifacts in fitting order.
    std::vector<std::shared_ptr<ArtifactBase>> artifacts;
    // Lives, speed and tank of the castle.
    std::shared_ptr<UpgradeData_Basic> upgradeData_Basic;

    ~CastleBase() override = 0;

    // The current chassis's damageable entity.
    game::BasicEntity* BasicEntity() const { return basicEntity.Get(); }
    // The health record.
    HealthSystem& Health() { return healthSystem; }
    const HealthSystem& Health() const { return healthSystem; }
    int CastleLevel() const { return castleLevel; }
    bool IsDead() const { return isDead; }
    const std::shared_ptr<UpgradeData_Module>& CurrentUpgradeCrewDate() const { return currentUpgradeCrewDate; }
    ChassisBase* CurrentChassis() const { return currentChassis.Get(); }
    const std::vector<std::shared_ptr<UpgradeData_Module>>& UpgradeModuleDate() const { return upgradeModuleDate; }

    // Nothing in the base; subclasses gather their collaborators here.
    virtual void InitializeComponents();
    // Follows the health record's changes.
    virtual void SetupEventListeners();
    // Adopts the chassis, body, crew and modules already standing under the castle.
    virtual void AssemblyCastleReady();
    // Rebuilds the castle from the configuration at the current castle level, keeping its motion.
    // Takes its own share of the configuration: callers pass the castle's own, which it replaces.
    virtual void AssemblyCastle(std::shared_ptr<ConfigurateCastle> configuration, engine::Vector3 position,
                                engine::Quaternion rotation);
    // Called at the end of every assembly; nothing in the base.
    virtual void InitializeSystems();
    // Initialises the body and relays its absorptions.
    virtual void ApplicateBody(CastleBodyBase* body);
    // Detaches the captain, disassembles and destroys the body.
    virtual void RemoveBody(CastleBodyBase* body);
    // Fits a chassis from the template (an existing one stays) and hangs body, crew and modules on it.
    virtual void ApplicateChassis(const engine::Prefab& chassis, engine::Vector3 position, engine::Quaternion rotation);
    // Takes the chassis off, keeping body, crew and modules under the castle.
    virtual void RemoveChassis();
    // Seats a captain made from the record's template.
    virtual void ApplicateCaptain(const std::shared_ptr<CaptainDataBase>& captainData);
    // Disassembles and destroys the captain.
    virtual void RemoveCaptain();
    // Fits a crew from the template (an existing one stays) with the given upgrade record.
    virtual void ApplicateCrew(const engine::Prefab& crew, const std::shared_ptr<ModuleData>& crewData,
                               const std::shared_ptr<UpgradeData_Module>& upgradeData);
    // Disassembles and destroys the crew.
    virtual void RemoveCrew();
    // Makes the record's artifact, lists it and applies it.
    virtual void AddArtifact(const std::shared_ptr<ArtifactData>& artifactData);
    // Initialises an artifact on this castle.
    virtual void ApplicateArtifact(const std::shared_ptr<ArtifactBase>& artifact,
                                   const std::shared_ptr<ArtifactData>& artifactData);
    // Unlists and disassembles an artifact. Takes its own share: callers pass entries of the list it
    // is removed from.
    virtual void RemoveArtifact(std::shared_ptr<ArtifactBase> artifact);
    // Lists the record, makes its module for the current level and applies it.
    virtual void AddModul(const std::shared_ptr<ModuleData>& moduleData,
                          const std::shared_ptr<UpgradeData_Module>& upgradeData);
    // Initialises a module on this castle and its body.
    virtual void ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                                const std::shared_ptr<UpgradeData_Module>& upgradeData);
    // Unlists, disassembles and destroys a module. Takes its own share of the record: callers pass
    // entries of the list it is removed from.
    virtual void RemoveModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData);
    // Grants an extra of a kind (gold, speed, health; the other kinds only announce).
    virtual void AddExtra(float value, BonusType type);
    // Adds to the damage bonus of a kind of hit (negative withdraws).
    virtual void AddExtraDamage(float value, TypeDamage type);
    // Adds to the cooldown bonus of a kind of part (negative withdraws).
    virtual void AddExtraCooldown(float value, TypeModule type);
    // The health record changed.
    virtual void OnHealthChanged(float current, float max);
    // A hit on the castle.
    virtual void Damage(float amount, TypeDamage type);
    // The castle died; runs once until Restart.
    virtual void OnDeath(game::BasicEntity* entity);
    // The chassis entity was eaten; nothing in the base.
    virtual void OnEat();
    // Money paid to the castle; nothing in the base.
    virtual void AddResource(CurrencyCost cost);
    // Relays an absorption from the body.
    virtual void AbsorptionEnemy(game::BasicEntity* entity);
    // Nothing in the base.
    virtual void PlayLevelUpEffects();
    // Plays the death sound.
    virtual void PlayDeathEffects();
    // Plays the update sound.
    virtual void PlayUpdateEffects();
    // Lets go of the chassis entity's eaten event.
    virtual void Cleanup();
    // Revives the castle in place: full health, parts recovered.
    virtual void Restart();

    // True while the castle's crew and modules must not act; nothing holds them in the base.
    virtual bool HoldsFire() const { return false; }

    // The damage bonus of a kind; 0 when none was granted.
    float GetExtraDamage(TypeDamage type) const;
    // The cooldown bonus of a kind; 0 when none was granted.
    float GetExtraCooldown(TypeModule type) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The template of a per-level list for the current level; the highest one when the list is short.
    static engine::Prefab TemplateForLevel(const std::vector<engine::Prefab>& templates, int level);
    // Hangs the crew's and modules' models on the current body's mounts of their records.
    void HangPartsOnBody();
    // The record of fitted module `index`: the configuration's entry, else the module's own.
    std::shared_ptr<ModuleData> ListedModuleData(size_t index) const;
    // The index of the first fitted module whose record sits on the location; none when none does.
    std::optional<size_t> FittedModuleOn(Location location) const;

private:
    // The chassis's motion, kept over a reassembly.
    struct Motion {
        engine::Vector3 velocity{0.0f};
        engine::Vector3 angularVelocity{0.0f};
    };

    // The phases of AssemblyCastle, in order.
    void TakeConfiguration(const std::shared_ptr<ConfigurateCastle>& configuration);
    Motion KeepMotion() const;
    void AssembleChassis(const ConfigurateCastle& configuration, engine::Vector3 position, engine::Quaternion rotation);
    void AssembleBody(const ConfigurateCastle& configuration);
    void AssembleCaptain(const ConfigurateCastle& configuration);
    void AssembleCrew(const ConfigurateCastle& configuration);
    void AssembleArtifacts();
    void AssembleModules(const std::vector<std::shared_ptr<ModuleData>>& fittedRecords);
    void RestoreMotion(const Motion& motion);

    // Appends a fitted module to the three lists.
    void ListModule(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                    const std::shared_ptr<UpgradeData_Module>& upgradeData);
    // Takes fitted module `index` off the three lists. The configuration's entry at that index goes
    // when it is the module's (with the same record listed twice, the first equal one may belong to
    // another module), else the first entry equal to moduleData.
    void UnlistModule(size_t index, const std::shared_ptr<ModuleData>& moduleData);
    // Empties the three lists.
    void UnlistModules();
    // Lists the modules already standing under the castle in a fresh configuration, each with a
    // fresh upgrade record where it has none.
    void ListStandingModules(ConfigurateCastle& configuration);

    // The chassis the movement ticks drive: the current one while it is switched on.
    ChassisBase* DrivenChassis() const;
    void WireEntity();
    void UnwireEntity();

    // The entity whose events the castle listens to, so they can be taken off even after a swap.
    engine::Ref<game::BasicEntity> wiredEntity;
    // The copy of modulesBase a frame's ticks walk, kept so the copy reuses its storage.
    std::vector<engine::Ref<ModuleBase>> tickedModules;
};

inline CastleBase::~CastleBase() = default;

}  // namespace game
