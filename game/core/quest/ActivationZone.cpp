#include "game/core/quest/ActivationZone.h"

#include "engine/core/GameObject.h"
#include "game/core/progression/ProgressManager.h"

namespace game {

void ActivationZone::Start() { TryListen(); }

void ActivationZone::Update() {
    if (!listening) TryListen();
}

bool ActivationZone::TryListen() {
    ProgressManager* progress = ProgressManager::Instance;
    if (!progress) return false;
    listening = true;
    progress->OnLevelChanged.Add(this, &ActivationZone::OnLevelChanged);
    // The manager may have announced the level before this gate listened.
    OnLevelChanged(progress->GetCurrentLevel());
    return true;
}

void ActivationZone::OnDestroy() {
    if (listening && ProgressManager::Instance)
        ProgressManager::Instance->OnLevelChanged.Remove(this, &ActivationZone::OnLevelChanged);
}

void ActivationZone::OnLevelChanged(int level) {
    engine::GameObject* go = gameObject();
    if (level >= neededLevel && go->activeSelf())
        go->SetActive(false);
    else if (level < neededLevel && !go->activeSelf())
        go->SetActive(true);
}

void ActivationZone::OnEnable() { CloseZone.Invoke(); }

void ActivationZone::OnDisable() {
    DeActivation.Invoke();
    OpenZone.Invoke();
}

void ActivationZone::OnTriggerEnter(engine::Collider*) { Activation.Invoke(); }

void ActivationZone::OnTriggerExit(engine::Collider*) { DeActivation.Invoke(); }

}  // namespace game
