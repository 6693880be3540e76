/*
 * Keeps a shared list of burning entities, lets fire pass from one to another, and draws the
 * legendary ability. UpdateBurningEffects prunes the list and hands some of the survivors to
 * SpreadFire, which searches the space around them and passes newcomers to AddBurningEnemy. The
 * fire ring hangs on the castle, so the module needs its castle set before that legendary is
 * drawn.
 */
#include "game/castle/modules/FireMageModule.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

void FireMageModule::PerformNormalAttack() {}

void FireMageModule::PerformFirestormAttack() {}

void FireMageModule::UpdateFireRing() {}

void FireMageModule::UpdateBurningEffects() {
    // Walks backwards by index because the body both erases and appends. An erase shifts only
    // entries already visited, and the entities SpreadFire adds land behind i, so they wait for
    // the next call. With three entries i runs 2, 1, 0; an empty list ends at once.
    for (size_t i = burningEnemies.size(); i-- > 0;) {
        BasicEntity* entity = burningEnemies[i].Get();
        if (!entity || entity->IsDead() || entity->IsEat()) {
            burningEnemies.erase(burningEnemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (engine::Random::value() < 0.1f) SpreadFire(entity);
    }
}

void FireMageModule::SpreadFire(BasicEntity* sourceEnemy) {
    if (!sourceEnemy) return;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(sourceEnemy->transform()->position(), spreadRadius)) {
        BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>();
        if (!entity || entity->IsDead() || entity->IsEat()) continue;
        // Checked afresh for each collider, which filters out the source itself and an entity met
        // a second time through another of its colliders.
        const bool burning = std::any_of(burningEnemies.begin(), burningEnemies.end(),
                                         [entity](const engine::Ref<BasicEntity>& e) { return e.Get() == entity; });
        if (!burning) AddBurningEnemy(entity, burnDuration);
    }
}

void FireMageModule::AddBurningEnemy(BasicEntity* enemy, float) {
    if (!enemy) return;
    const bool listed = std::any_of(burningEnemies.begin(), burningEnemies.end(),
                                    [enemy](const engine::Ref<BasicEntity>& e) { return e.Get() == enemy; });
    if (!listed) burningEnemies.emplace_back(enemy);
}

void FireMageModule::DetermineLegendaryAbility() {
    if (engine::Random::value() < 0.5f) {
        hasFirestorm = true;
        return;
    }
    hasFireRing = true;
    CreateFireRing();
}

void FireMageModule::CreateFireRing() {
    if (fireRingObject) return;
    CastleBase* owner = castle.Get();
    if (!owner) {
        engine::Debug::LogError("FireMageModule: огненное кольцо без замка");
        return;
    }
    engine::GameObject* ring = engine::CreateGameObject("FireRing", owner->transform());
    ring->transform()->SetLocalPosition(engine::Vector3(0.0f));
    fireRingObject = ring;
}

}  // namespace game
