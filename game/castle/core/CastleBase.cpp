#include "game/castle/core/CastleBase.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(CastleBase::IsPause);

void CastleBase::Awake() {}
void CastleBase::Start() {
    InitializeComponents();
    SetupEventListeners();
}
void CastleBase::Update() {}
void CastleBase::FixedUpdate() {}
void CastleBase::LateUpdate() {}
void CastleBase::OnDestroy() { Cleanup(); }

void CastleBase::InitializeComponents() {}
void CastleBase::SetupEventListeners() {}
void CastleBase::AssemblyCastleReady() {}
void CastleBase::AssemblyCastle(std::shared_ptr<ConfigurateCastle>, engine::Vector3, engine::Quaternion) {}
void CastleBase::InitializeSystems() {}
void CastleBase::ApplicateBody(CastleBodyBase*) {}
void CastleBase::RemoveBody(CastleBodyBase*) {}
void CastleBase::ApplicateChassis(const engine::Prefab&, engine::Vector3, engine::Quaternion) {}
void CastleBase::RemoveChassis() {}
void CastleBase::ApplicateCaptain(std::shared_ptr<CaptainDataBase>) {}
void CastleBase::RemoveCaptain() {}
void CastleBase::ApplicateCrew(const engine::Prefab&, std::shared_ptr<ModuleData>, std::shared_ptr<UpgradeData_Module>) {}
void CastleBase::RemoveCrew() {}
void CastleBase::AddArtifact(std::shared_ptr<ArtifactData>) {}
void CastleBase::ApplicateArtifact(std::shared_ptr<ArtifactBase>, std::shared_ptr<ArtifactData>) {}
void CastleBase::RemoveArtifact(std::shared_ptr<ArtifactBase>) {}
void CastleBase::AddModul(std::shared_ptr<ModuleData>, std::shared_ptr<UpgradeData_Module>) {}
void CastleBase::ApplicateModul(ModuleBase*, std::shared_ptr<ModuleData>, std::shared_ptr<UpgradeData_Module>) {}
void CastleBase::RemoveModul(ModuleBase*, std::shared_ptr<ModuleData>) {}
void CastleBase::AddExtra(float, BonusType) {}
void CastleBase::AddExtraDamage(float value, TypeDamage type) { extraDamage[type] += value; }
void CastleBase::AddExtraCooldown(float value, TypeModule type) { extraCooldown[type] += value; }
void CastleBase::OnHealthChanged(float, float) { OnCastleDamage.Invoke(this); }
void CastleBase::Damage(float, TypeDamage) {}
void CastleBase::OnDeath(game::BasicEntity*) {}
void CastleBase::OnEat() {}
void CastleBase::AddResource(CurrencyCost) {}
void CastleBase::AbsorptionEnemy(game::BasicEntity* entity) { OnAbsorptionEnemy.Invoke(entity); }
void CastleBase::PlayLevelUpEffects() {}
void CastleBase::PlayDeathEffects() {}
void CastleBase::PlayUpdateEffects() {}
void CastleBase::Cleanup() {}
void CastleBase::Restart() {}

float CastleBase::GetExtraDamage(TypeDamage type) const {
    const auto it = extraDamage.find(type);
    return it == extraDamage.end() ? 0.0f : it->second;
}

float CastleBase::GetExtraCooldown(TypeModule type) const {
    const auto it = extraCooldown.find(type);
    return it == extraCooldown.end() ? 0.0f : it->second;
}

engine::Prefab CastleBase::TemplateForLevel(const std::vector<engine::Prefab>& templates, int level) {
    if (templates.empty()) return {};
    if (level < 0) level = 0;
    return templates[static_cast<size_t>(level) < templates.size() ? static_cast<size_t>(level) : templates.size() - 1];
}

void CastleBase::WireEntity() {}
void CastleBase::UnwireEntity() {}

}  // namespace game
