#pragma once
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/castle/modules/ModuleBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BasicEntity;

// The fire mage: keeps the books of burning entities and of its two legendary draws. Its attacks
// are empty and nothing drives its burning, so fitted it acts as the base module.
class FireMageModule : public ModuleBase {
public:
    // Seconds of burning.
    float burnDuration = 10.0f;
    // Burn damage per second.
    float burnDamagePerSecond = 2.0f;
    // Radius in which fire spreads from a burning entity.
    float spreadRadius = 3.0f;
    // Template of the fireball.
    engine::Prefab fireballPrefab;
    // Entities marked as burning.
    std::vector<engine::Ref<BasicEntity>> burningEnemies;
    // Time since the last burn check; not driven yet.
    float burnCheckTimer = 0.0f;
    // Seconds between burn checks; not driven yet.
    float burnCheckInterval = 1.0f;
    // The firestorm legendary was drawn.
    bool hasFirestorm = false;
    // The fire-ring legendary was drawn.
    bool hasFireRing = false;
    // The fire ring, once made.
    engine::Ref<engine::GameObject> fireRingObject;

    // Not written yet.
    void PerformNormalAttack();
    // Not written yet.
    void PerformFirestormAttack();
    // Not written yet.
    void UpdateFireRing();
    // Drops entries gone, dying or eaten; lets each other one spread fire one time in ten.
    void UpdateBurningEffects();
    // Marks every living entity around the source as burning.
    void SpreadFire(BasicEntity* sourceEnemy);
    // Marks an entity as burning once.
    void AddBurningEnemy(BasicEntity* enemy, float duration);
    // Draws one of the two legendaries, even odds.
    void DetermineLegendaryAbility();
    // Makes the fire ring under the castle once.
    void CreateFireRing();
};

}  // namespace game
