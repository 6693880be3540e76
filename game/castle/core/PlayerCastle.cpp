#include "game/castle/core/PlayerCastle.h"

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(PlayerCastle::Instance);

void PlayerCastle::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PlayerCastle::Start() { CastleBase::Start(); }
void PlayerCastle::Update() { CastleBase::Update(); }

void PlayerCastle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    Cleanup();
}

engine::GameObject* PlayerCastle::Chassis() const { return nullptr; }
engine::Rigidbody* PlayerCastle::Rigidbody() const { return nullptr; }
engine::GameObject* PlayerCastle::Stamina_Point() const { return nullptr; }
void PlayerCastle::ChangeLevel(int) {}
void PlayerCastle::SetNewModule(std::shared_ptr<ScriptableData>) {}
void PlayerCastle::RemoveModule(std::shared_ptr<ScriptableData>) {}
void PlayerCastle::InitializeComponents() {}
void PlayerCastle::SetupEventListeners() { CastleBase::SetupEventListeners(); }
void PlayerCastle::InitializeSystems() {}
void PlayerCastle::ApplicateChassis(const engine::Prefab& chassis, engine::Vector3 position, engine::Quaternion rotation) {
    CastleBase::ApplicateChassis(chassis, position, rotation);
}
void PlayerCastle::RemoveChassis() { CastleBase::RemoveChassis(); }
void PlayerCastle::ApplicateCaptain(std::shared_ptr<CaptainDataBase> captainData) { CastleBase::ApplicateCaptain(captainData); }
void PlayerCastle::RemoveCaptain() { CastleBase::RemoveCaptain(); }
void PlayerCastle::ApplicateCrew(const engine::Prefab& crew, std::shared_ptr<ModuleData> crewData,
                                 std::shared_ptr<UpgradeData_Module> upgradeData) {
    CastleBase::ApplicateCrew(crew, crewData, upgradeData);
}
void PlayerCastle::RemoveCrew() { CastleBase::RemoveCrew(); }
void PlayerCastle::ApplicateArtifact(std::shared_ptr<ArtifactBase> artifact, std::shared_ptr<ArtifactData> artifactData) {
    CastleBase::ApplicateArtifact(artifact, artifactData);
}
void PlayerCastle::RemoveArtifact(std::shared_ptr<ArtifactBase> artifact) { CastleBase::RemoveArtifact(artifact); }
void PlayerCastle::AddModul(std::shared_ptr<ModuleData> moduleData, std::shared_ptr<UpgradeData_Module> upgradeData) {
    CastleBase::AddModul(moduleData, upgradeData);
}
void PlayerCastle::ApplicateModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData,
                                  std::shared_ptr<UpgradeData_Module> upgradeData) {
    CastleBase::ApplicateModul(module, moduleData, upgradeData);
}
void PlayerCastle::RemoveModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData) {
    CastleBase::RemoveModul(module, moduleData);
}
void PlayerCastle::OnHealthChanged(float current, float max) { CastleBase::OnHealthChanged(current, max); }
void PlayerCastle::Damage(float amount, TypeDamage type) { CastleBase::Damage(amount, type); }

void PlayerCastle::AddResource(CurrencyCost cost) {
    if (!AddResources.empty()) AddResources.Invoke(cost);
}

void PlayerCastle::AbsorptionEnemy(game::BasicEntity* entity) { CastleBase::AbsorptionEnemy(entity); }
void PlayerCastle::PlayDeathEffects() { CastleBase::PlayDeathEffects(); }
void PlayerCastle::PlayUpdateEffects() { CastleBase::PlayUpdateEffects(); }
void PlayerCastle::Cleanup() { CastleBase::Cleanup(); }
void PlayerCastle::Restart() { CastleBase::Restart(); }

AbilityButton* PlayerCastle::chassis_b() const { return nullptr; }
AbilityButton* PlayerCastle::captain_b() const { return nullptr; }
AbilityButton* PlayerCastle::crew_b() const { return nullptr; }
AbilityButton* PlayerCastle::module_front_b() const { return nullptr; }
AbilityButton* PlayerCastle::module_top_b() const { return nullptr; }
AbilityButton* PlayerCastle::module_back_b() const { return nullptr; }
AbilityButton* PlayerCastle::module_side_b() const { return nullptr; }
AbilityButton* PlayerCastle::ModuleButton(Location) const { return nullptr; }
float PlayerCastle::HealthFill(float current, float max) { return max > 0.0f ? current / max : 0.0f; }

}  // namespace game
