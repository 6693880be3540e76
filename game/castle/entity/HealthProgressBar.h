#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TypeDamage.h"

namespace game {

class BasicEntity;

// The per-entity lives bar above an entity: follows its damage and heal callbacks and keeps its
// own copy of the lives.
class HealthProgressBar : public engine::Behaviour {
public:
    // The bar's copy of the entity's lives.
    float currentLives = 0.f;
    // The bar's copy of the maximum, at least 0.001.
    float maxLives = 1.f;
    // Fill 0..1.
    float currentFill = 1.f;
    // Where the damage trail starts.
    float previousFill = 1.f;

    // Takes the entity's lives and follows its damage and heal callbacks.
    void Init(BasicEntity* entity, float _lives, float _maxLives);
    // The entity took damage.
    void Damage(float value, TypeDamage typeDamage);
    // The entity's new lives after a heal (not an increment).
    void Heal(float amount);

private:
    engine::Ref<BasicEntity> entity_;
};

}  // namespace game
