/*
 * Damages the entities around a foot whenever the gait reports a finished step. Start subscribes
 * and OnDestroy unsubscribes, so the gait does not keep calling a destroyed object. Each landing
 * runs through CheckCollision, which reuses the member buffers instead of allocating.
 */
#include "game/castle/chassis/spider/FoorDamage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

void FoorDamage::Start() {
    if (proceduralAnimation* gait = _proceduralAnimation.Get())
        gait->OnStepFinished.Add(this, &FoorDamage::OnStepFinished);
}

void FoorDamage::OnDestroy() {
    if (proceduralAnimation* gait = _proceduralAnimation.Get())
        gait->OnStepFinished.Remove(this, &FoorDamage::OnStepFinished);
}

void FoorDamage::OnStepFinished(engine::Vector3 position) { CheckCollision(position); }

void FoorDamage::CheckCollision(const engine::Vector3& position) {
    const int found = engine::Physics::OverlapSphereNonAlloc(position, _radius, max_Explosion_detect.data(),
                                                             int(max_Explosion_detect.size()), explosionLayer.value,
                                                             engine::QueryTriggerInteraction::Collide);
    lastPos = position;
    size_t count = 0;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = max_Explosion_detect[size_t(i)];
        if (!collider) continue;
        // An entity counts only when it sits on the collider's own object. The count cannot pass
        // 20, the size of both buffers.
        if (BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>()) struck[count++] = entity;
    }
    for (size_t i = 0; i < count; ++i) {
        // Looked up again because an earlier hit in this loop may have removed the entity.
        if (BasicEntity* entity = struck[i].Get()) entity->Damage(_damage, typeDamage);
        struck[i].Reset();
    }
}

}  // namespace game
