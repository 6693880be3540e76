/*
 * Lets a target go in one of two ways, bitten or killed, both passing through the base Death and
 * both swapping its look for the effect and remains. The isDying check at the top of each keeps
 * the second from running after the first.
 */
#include "game/castle/entity/TestTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/sound/SoundManager.h"

namespace game {

void TestTarget::Start() {
    BasicEntity::Start();
    Upgrade_Lives(maxLives);
}

void TestTarget::ShowGone() {
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_objects) _objects->gameObject()->SetActive(false);
    if (_collider) _collider->SetEnabled(false);
    if (_vfx) _vfx->gameObject()->SetActive(true);
    if (_remains) _remains->gameObject()->SetActive(true);
}

void TestTarget::Eat() {
    // Already gone: a second bite would replay the sound and the eaten listeners.
    if (isDying) return;
    ShowGone();
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundEat);
    OnEat.Invoke();
    // Calls the base directly, so a bitten target skips the death sound and the OnDeath list of
    // this class.
    BasicEntity::Death();
}

void TestTarget::Death() {
    if (isDying) return;
    BasicEntity::Death();
    ShowGone();
    OnDeath.Invoke();
    if (_soundOfDeath && SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundOfDeath);
}

void TestTarget::OnDeathCompleted() {
    KillAllTweens();
    if (isEat || !use_Remains) {
        engine::GameObject* go = gameObject();
        // The lambda holds a raw pointer, so the call is linked to the object it will destroy.
        engine::Tween::DelayedCall(
            delayedDestroy, [go] { engine::Destroy(go); }, true)
            .SetLink(go);
    }
}

}  // namespace game
