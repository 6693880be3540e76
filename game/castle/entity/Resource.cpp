#include "game/castle/entity/Resource.h"

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/sound/SoundManager.h"

namespace game {

void Resource::PlaySpawnAnimation(const engine::Vector3& targetPosition) {
    currentTween.Kill();
    currentTween = engine::Tween::Jump(transform(), targetPosition, 1.5f, 1, 0.5f).SetEase(engine::Ease::OutQuad);
}

void Resource::Eat() {
    BasicEntity::Eat();
    if (coinCollider) coinCollider->SetEnabled(false);
}

void Resource::Death() {
    if (isDying) return;
    isDying = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundShot);
    if (!resourceContent.IsEmpty() && PlayerCastle::Instance) PlayerCastle::Instance->AddResource(resourceContent);
    OnDeathCompleted();
}

void Resource::OnDeathCompleted() {
    // Linked to this use of the pickup: if it is switched off sooner (and maybe handed out again),
    // the pending switch-off dies with that use instead of hitting the next one.
    engine::GameObject* go = gameObject();
    engine::Tween::DelayedCall(
        0.8f, [go] { go->SetActive(false); }, true)
        .SetLink(go, engine::LinkBehaviour::KillOnDisable);
}

void Resource::OnDisable() {
    PooledBehaviour::OnDisable();
    currentTween.Kill();
    currentTween = {};
    transform()->SetRotation(engine::Identity());
    transform()->SetLocalScale(engine::Vector3(1.f));
    if (coinCollider) coinCollider->SetEnabled(true);
}

void Resource::OnDestroy() {
    currentTween.Kill();
    BasicEntity::OnDestroy();
}

void Resource::OnDespawn() {
    isEat = false;
    isDying = false;
    PooledBehaviour::OnDespawn();
}

}  // namespace game
