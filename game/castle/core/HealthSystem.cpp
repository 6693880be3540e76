#include "game/castle/core/HealthSystem.h"

namespace game {

HealthSystem::~HealthSystem() { Unfollow(); }
void HealthSystem::Init(std::shared_ptr<UpgradeData_Basic>) {}
void HealthSystem::Restart(const std::shared_ptr<UpgradeData_Basic>&) {}
void HealthSystem::Upgrade_Lives(float) {}
void HealthSystem::Damage(float) {}
void HealthSystem::Heal(float) {}
void HealthSystem::SetHealth(float) {}
void HealthSystem::SetMaxHealth(float) {}
void HealthSystem::IncreaseMaxHealth(float, bool) {}
void HealthSystem::Revive(float) {}
void HealthSystem::Die() {}
bool HealthSystem::CanHeal(float) const { return !isDead && currentHealth < maxHealth; }
bool HealthSystem::CanTakeDamage(float) const { return !isDead && currentHealth > 0.0f; }
float HealthSystem::GetMissingHealth() const { return maxHealth - currentHealth; }
float HealthSystem::HealthPercentage() const { return maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f; }
bool HealthSystem::IsFullHealth() const { return currentHealth == maxHealth; }
std::string HealthSystem::ToString() const { return {}; }
void HealthSystem::Unfollow() {}

}  // namespace game
