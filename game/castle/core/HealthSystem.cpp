/*
 * Keeps current and maximum health and reports changes through events. Init follows one upgrade
 * record through a weak pointer and a token, and Unfollow ends that subscription before a new one
 * starts and on destruction. Damage and SetHealth hand a fall to zero over to Die, which does
 * nothing more until isDead is cleared again.
 */
#include "game/castle/core/HealthSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"
#include "game/core/castledate/UpgradeData_Basic.h"

namespace game {

HealthSystem::~HealthSystem() { Unfollow(); }

void HealthSystem::Unfollow() {
    // The record is held weakly, so one that has already gone needs no removal; only the pointer
    // and token are cleared.
    if (const std::shared_ptr<UpgradeData_Basic> record = followed.lock()) record->Upgrade_Lives.Remove(followToken);
    followed.reset();
    followToken = 0;
}

void HealthSystem::Init(const std::shared_ptr<UpgradeData_Basic>& record) {
    // Each fitting re-initialises; one subscription at a time, so a lives upgrade is heard once.
    Unfollow();
    if (!record) return;
    // A record without positive lives leaves health and isDead as they were, but it is still
    // followed, so a later upgrade arrives.
    if (record->lives > 0.0f) {
        isDead = false;
        currentHealth = maxHealth = record->lives;
        OnHealthChanged.Invoke(record->lives, record->lives);
    }
    followed = record;
    // The lambda captures this, so the subscription must not outlive the object, which is why the
    // destructor calls Unfollow.
    followToken = record->Upgrade_Lives.Add([this](float lives) { Upgrade_Lives(lives); });
}

void HealthSystem::Restart(const std::shared_ptr<UpgradeData_Basic>& record) {
    if (!record || !(record->lives > 0.0f)) return;
    isDead = false;
    currentHealth = maxHealth = record->lives;
    OnHealthChanged.Invoke(record->lives, record->lives);
}

void HealthSystem::Upgrade_Lives(float newMax) {
    maxHealth = newMax;
    OnHealthChanged.Invoke(currentHealth, maxHealth);
}

void HealthSystem::Damage(float amount) {
    // Written so that a NaN amount is refused as well.
    if (!(amount > 0.0f) || isDead) return;
    const float old = currentHealth;
    currentHealth = std::max(old - amount, 0.0f);
    OnHealthChanged.Invoke(currentHealth, maxHealth);
    OnDamage.Invoke();
    // currentHealth is read again after the events, so a listener that heals in between prevents
    // the death.
    if (old > 0.0f && currentHealth <= 0.0f) Die();
}

void HealthSystem::Heal(float amount) {
    if (!(amount > 0.0f) || isDead) return;
    const float old = currentHealth;
    currentHealth = std::min(old + amount, maxHealth);
    OnHealthChanged.Invoke(currentHealth, maxHealth);
    if (currentHealth > old) OnHeal.Invoke();
}

void HealthSystem::SetHealth(float value) {
    if (std::isnan(value)) return;
    const float old = currentHealth;
    // The inner max keeps the upper bound from falling below the lower one when maxHealth is
    // negative, which clamp does not allow.
    currentHealth = std::clamp(value, 0.0f, std::max(maxHealth, 0.0f));
    OnHealthChanged.Invoke(currentHealth, maxHealth);
    // A fatal value goes to Die alone, so OnDamage is not raised for it here, whereas Damage
    // raises OnDamage before dying.
    if (old > 0.0f && currentHealth <= 0.0f)
        Die();
    else if (currentHealth > old)
        OnHeal.Invoke();
    else if (currentHealth < old)
        OnDamage.Invoke();
}

void HealthSystem::SetMaxHealth(float value) {
    if (!(value > 0.0f)) return;
    isDead = false;
    currentHealth = maxHealth = value;
    OnHealthChanged.Invoke(currentHealth, maxHealth);
}

void HealthSystem::IncreaseMaxHealth(float amount, bool healToFull) {
    maxHealth += amount;
    if (healToFull) currentHealth = maxHealth;
    OnHealthChanged.Invoke(currentHealth, maxHealth);
}

void HealthSystem::Revive(float fraction) {
    if (!isDead) return;
    isDead = false;
    currentHealth = engine::Mathf::Clamp01(fraction) * maxHealth;
    OnHealthChanged.Invoke(currentHealth, maxHealth);
    OnHeal.Invoke();
}

void HealthSystem::Die() {
    if (isDead) return;
    // Set before the events, so a listener that calls Die or Damage again returns at once.
    isDead = true;
    currentHealth = 0.0f;
    OnHealthChanged.Invoke(0.0f, maxHealth);
    OnDeath.Invoke(nullptr);
}

bool HealthSystem::CanHeal(float) const { return !isDead && currentHealth < maxHealth; }

bool HealthSystem::CanTakeDamage(float) const { return !isDead && currentHealth > 0.0f; }

float HealthSystem::GetMissingHealth() const { return maxHealth - currentHealth; }

float HealthSystem::HealthPercentage() const { return maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f; }

bool HealthSystem::IsFullHealth() const {
    // The tolerance grows with the larger value: at a maximum of 1000 a gap of about 0.001 still
    // counts as full.
    const float scale = std::max({std::fabs(currentHealth), std::fabs(maxHealth), 1e-30f});
    return std::fabs(currentHealth - maxHealth) <= 1e-6f * scale;
}

std::string HealthSystem::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f/%.1f (%.1f%%)", currentHealth, maxHealth, HealthPercentage() * 100.0f);
    return text;
}

}  // namespace game
