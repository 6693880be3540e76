#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

namespace game {

// The pooled currency pickup: dropped by dying entities, flown into the castle's tank, and paying
// its content to the player castle when collected.
class Resource : public PooledBehaviour<PoolableType::Gold, BasicEntity> {
public:
    // Which currency the template shows.
    ResourceType _resourceType = ResourceType::Gold;
    // Switched off while the pickup is being absorbed.
    engine::Ref<engine::Collider> coinCollider;
    // The coin's visuals.
    engine::Ref<engine::Renderer> coinRenderer_1;
    engine::Ref<engine::Renderer> coinRenderer_2;
    // Played when the pickup is collected.
    std::shared_ptr<engine::AudioClip> _soundShot;
    float lifeTime = 5.f;
    float collectionDelay = 0.3f;
    // The running spawn jump.
    engine::TweenHandle currentTween;

    // Room it takes in the castle's tank.
    int32_t WeightInTank() const { return weightInTank; }

    // Jumps to the point (height 1.5, one jump, 0.5 s, out-quadratic).
    void PlaySpawnAnimation(const engine::Vector3& targetPosition);

    void Death() override;
    void OnDeathCompleted() override;
    void Eat() override;

    // Clears the eaten and dying flags and goes back to its pool.
    void OnDespawn() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
