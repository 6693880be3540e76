#include "game/castle/entity/HealthProgressBar.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

void HealthProgressBar::Init(BasicEntity* entity, float _lives, float _maxLives) {
    currentLives = _lives;
    maxLives = std::max(_maxLives, 0.001f);
    currentFill = previousFill = engine::Mathf::Clamp01(_lives / maxLives);
    // Init runs again on every lives upgrade; follow the entity once, not once per upgrade.
    if (BasicEntity* old = entity_.Get()) {
        old->OnDamageTaken.Remove(this, &HealthProgressBar::Damage);
        old->OnHealTaken.Remove(this, &HealthProgressBar::Heal);
    }
    entity_ = engine::Ref<BasicEntity>(entity);
    if (!entity) return;
    entity->OnDamageTaken.Add(this, &HealthProgressBar::Damage);
    entity->OnHealTaken.Add(this, &HealthProgressBar::Heal);
}

void HealthProgressBar::Damage(float value, TypeDamage) {
    currentLives = std::max(currentLives - value, 0.f);
    previousFill = currentFill;
    currentFill = engine::Mathf::Clamp01(currentLives / maxLives);
}

void HealthProgressBar::Heal(float amount) {
    currentLives = std::min(amount, maxLives);
    previousFill = currentFill;
    currentFill = engine::Mathf::Clamp01(currentLives / maxLives);
}

}  // namespace game
