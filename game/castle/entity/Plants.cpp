#include "game/castle/entity/Plants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/sound/SoundManager.h"

namespace game {

void Plants::ShowGone(bool gone) {
    if (_meshRenderer) _meshRenderer->SetEnabled(!gone);
    if (_collider) _collider->SetEnabled(!gone);
    if (_vfx) _vfx->gameObject()->SetActive(gone);
    if (_remains) _remains->gameObject()->SetActive(gone);
    if (_object) _object->SetActive(!gone);
}

void Plants::Damage(float, TypeDamage) { Death(); }

void Plants::Eat() {
    // A plant already gone has nothing left to bite; a second bite would replay the sound and the
    // eaten listeners.
    if (isDying) return;
    ShowGone(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundEat);
    OnEat.Invoke();
    Death();
}

void Plants::Death() {
    if (isDying) return;
    BasicEntity::Death();
    ShowGone(true);
}

void Plants::Recovery() {
    BasicEntity::Recovery();
    ShowGone(false);
}

void Plants::OnDeathCompleted() { KillAllTweens(); }

}  // namespace game
