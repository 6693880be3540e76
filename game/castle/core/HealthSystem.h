#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace game {

class BasicEntity;
class UpgradeData_Basic;

// The castle's own health: current and maximum, death once at zero, revival by Init or Restart.
// Follows the lives of one basic upgrade record at a time and lets go of it when re-initialised or
// destroyed, so a long-lived record never calls a dead castle's health.
class HealthSystem {
public:
    // Raised with (current, max) on every change of either.
    engine::Event<float, float> OnHealthChanged;
    // Raised once when health reaches 0; the entity argument is always null.
    engine::Event<BasicEntity*> OnDeath;
    // Raised when health rose.
    engine::Event<> OnHeal;
    // Raised after Damage lowered the health.
    engine::Event<> OnDamage;

    // Current health, 0 .. maxHealth (above it only after a lives downgrade, until the next change).
    float currentHealth = 0.0f;
    // Maximum health, from the castle's lives.
    float maxHealth = 0.0f;
    // Set by death; cleared by Init, Restart, SetMaxHealth and Revive.
    bool isDead = false;

    HealthSystem() = default;
    ~HealthSystem();
    HealthSystem(const HealthSystem&) = delete;
    HealthSystem& operator=(const HealthSystem&) = delete;

    // Full health from the record's lives (when positive) and follows its lives from now on.
    void Init(const std::shared_ptr<UpgradeData_Basic>& record);
    // Full health from the record's lives when positive; otherwise nothing changes.
    void Restart(const std::shared_ptr<UpgradeData_Basic>& record);
    // A lives upgrade: the new maximum, current kept.
    void Upgrade_Lives(float newMax);
    // Lowers the health; a positive amount on a living record only.
    void Damage(float amount);
    // Raises the health up to the maximum; a positive amount on a living record only.
    void Heal(float amount);
    // Sets the health within 0..max; dies when it falls to 0 from above.
    void SetHealth(float value);
    // Full health at a new positive maximum, alive again.
    void SetMaxHealth(float value);
    // Raises the maximum, optionally healing to it.
    void IncreaseMaxHealth(float amount, bool healToFull);
    // Brings a dead record back at a fraction of its maximum.
    void Revive(float fraction);
    // Dies once: health 0, OnHealthChanged then OnDeath.
    void Die();

    // True when alive and below the maximum.
    bool CanHeal(float amount) const;
    // True when alive with health left.
    bool CanTakeDamage(float amount) const;
    // Maximum minus current.
    float GetMissingHealth() const;

    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    // Current over maximum; 0 while the maximum is not positive.
    float HealthPercentage() const;
    bool IsDead() const { return isDead; }
    // Current equals maximum within a relative 1e-6.
    bool IsFullHealth() const;

    // "current/max (percent%)" with one decimal each.
    std::string ToString() const;

private:
    void Unfollow();

    std::weak_ptr<UpgradeData_Basic> followed;
    engine::Event<float>::Token followToken = 0;
};

}  // namespace game
