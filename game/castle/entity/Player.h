#pragma once
#include "game/castle/entity/BasicEntity.h"

namespace game {

// The entity on the player castle's chassis: its lives live in the castle's health, so a hit is
// only passed on to the castle.
class Player : public BasicEntity {
public:
    // Passes the hit on (OnDamageTaken) and nothing else.
    void Damage(float value, TypeDamage typeDamage) override;
    void Heal(float) override {}
    void SetHealth(int) override {}
    void Death() override { BasicEntity::Death(); }

protected:
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;
};

}  // namespace game
