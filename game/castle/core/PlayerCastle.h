#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/CurrencyCost.h"
#include "game/core/Location.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class AbilityButton;
class ChassisData;
class Input;
class JoysticInput;
class ScriptableData;
class UI_Manager;

// The castle the player drives: one per scene, steered by its Input, fitted with the stored upgrade
// records, wired to the HUD and debug panels, paying collected money into its tank.
class PlayerCastle : public CastleBase {
public:
    // The one player castle; cleared when it is destroyed.
    inline static PlayerCastle* Instance = nullptr;
    // Raised with true at the end of every assembly.
    inline static engine::Event<bool, PlayerCastle*> ChangingState;
    // Raised after a castle-level change.
    inline static engine::Event<PlayerCastle*> OnCastleLevelUp;
    // Raised at the end of every assembly and after every part swap.
    inline static engine::Event<> ModuleUpdate;

    // Steering source.
    engine::Ref<game::Input> input;
    // Invoked after every hit.
    engine::EventList<> DamageFeedback;
    // Shown where the chassis dies.
    engine::Ref<engine::GameObject> DeathEffect;
    // Shown for 2 s after an upgrade or level change.
    engine::Ref<engine::GameObject> UpdateEffect;
    // Receives every amount paid to the castle; the carried tank listens.
    engine::Event<const CurrencyCost&> AddResources;
    // The HUD health fill.
    engine::Ref<AbilityButton> healthFilled;
    // True while the update effect runs.
    bool UpdateEffectsOn = false;

    // The current chassis's scene object: what units, groups and the guidance line target.
    engine::GameObject* Chassis() const;
    // What the camera follows while the castle drives: the chassis's body point, else the chassis.
    engine::Transform* CameraTarget() const;
    // The current chassis's rigid body.
    engine::Rigidbody* Rigidbody() const;
    // The body's stamina point.
    engine::GameObject* Stamina_Point() const;
    CastleBodyBase* CastleBody() const { return castleBody.Get(); }
    const std::shared_ptr<game::ConfigurateCastle>& ConfigurateCastle() const { return configurateCastle; }

    // Reassembles at a new level within the chassis line's templates; other levels are ignored.
    void ChangeLevel(int newLevel);
    // Fits the record in place of what sits in its slot.
    void SetNewModule(const std::shared_ptr<ScriptableData>& data);
    // Takes off the crew, or the module on the record's mount.
    void RemoveModule(const std::shared_ptr<ScriptableData>& data);

    void InitializeComponents() override;
    void SetupEventListeners() override;
    void InitializeSystems() override;
    void ApplicateChassis(const engine::Prefab& chassis, engine::Vector3 position,
                          engine::Quaternion rotation) override;
    void RemoveChassis() override;
    void ApplicateCaptain(const std::shared_ptr<CaptainDataBase>& captainData) override;
    void RemoveCaptain() override;
    void ApplicateCrew(const engine::Prefab& crew, const std::shared_ptr<ModuleData>& crewData,
                       const std::shared_ptr<UpgradeData_Module>& upgradeData) override;
    void RemoveCrew() override;
    void ApplicateArtifact(const std::shared_ptr<ArtifactBase>& artifact,
                           const std::shared_ptr<ArtifactData>& artifactData) override;
    void RemoveArtifact(std::shared_ptr<ArtifactBase> artifact) override;
    void AddModul(const std::shared_ptr<ModuleData>& moduleData,
                  const std::shared_ptr<UpgradeData_Module>& upgradeData) override;
    void ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                        const std::shared_ptr<UpgradeData_Module>& upgradeData) override;
    void RemoveModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData) override;
    void OnHealthChanged(float current, float max) override;
    void Damage(float amount, TypeDamage type) override;
    // Pays collected money to the castle.
    void AddResource(CurrencyCost cost) override;
    void AbsorptionEnemy(game::BasicEntity* entity) override;
    void PlayDeathEffects() override;
    void PlayUpdateEffects() override;
    void Cleanup() override;
    void Restart() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    AbilityButton* chassis_b() const;
    AbilityButton* captain_b() const;
    AbilityButton* crew_b() const;
    AbilityButton* module_front_b() const;
    AbilityButton* module_top_b() const;
    AbilityButton* module_back_b() const;
    AbilityButton* module_side_b() const;
    // The mount's HUD button of a module location; null for locations without one.
    AbilityButton* ModuleButton(Location location) const;
    // True for the registered castle; a duplicate about to remove itself leaves the HUD, camera and
    // joystick to the castle that owns them.
    bool Registered() const;
    // The HUD registry, for the registered castle only.
    UI_Manager* Hud() const;
    // Health fill of the HUD: 1 at full health, 0 at none (or without a maximum).
    static float HealthFill(float current, float max);

    // SetNewModule by kind of record: each fits the record in place of what sits in its slot.
    void SwapCaptain(const std::shared_ptr<CaptainDataBase>& captainData);
    void SwapCrew(const std::shared_ptr<ModuleData>& crewData);
    void SwapChassis(const std::shared_ptr<ChassisData>& chassisData);
    void SwapModule(const std::shared_ptr<ModuleData>& moduleData);

    void BindChassisForwarders(ChassisBase* chassis);
    void UnbindChassisForwarders();

    // Forwarders added while a chassis is fitted (boost fill, joystick boost), taken off on removal.
    engine::Ref<ChassisBase> boundChassis;
    engine::Ref<JoysticInput> boundJoystick;
    uint64_t boostProgressToken = 0;
    uint64_t joystickBoostToken = 0;
};

}  // namespace game
