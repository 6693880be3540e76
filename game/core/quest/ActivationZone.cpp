/*
 * Gates a scene object by the player's level and passes on what enters and leaves its trigger
 * volume. Start, and then Update until it succeeds, subscribes to the level; OnLevelChanged then
 * toggles the object, which in turn drives the open and close hooks. The inside list is shared by
 * the trigger callbacks, the sweep in DropVanished and OnDisable.
 */
#include "game/core/quest/ActivationZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/progression/ProgressManager.h"

namespace game {

void ActivationZone::Start() { TryListen(); }

void ActivationZone::Update() {
    if (!listening) TryListen();
    DropVanished();
}

void ActivationZone::DropVanished() {
    const auto gone = [](const engine::Ref<engine::Collider>& c) {
        return !c || !c->enabled() || !c->gameObject()->activeInHierarchy();
    };
    const auto vanished = std::count_if(inside.begin(), inside.end(), gone);
    if (vanished == 0) return;
    // The list is shortened before the hooks run and the loop uses only the count, so a hook that
    // changes the list cannot disturb it.
    inside.erase(std::remove_if(inside.begin(), inside.end(), gone), inside.end());
    for (auto i = vanished; i > 0; --i) DeActivation.Invoke();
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

// Only destruction unsubscribes, not OnDisable: a gate that is off must still hear a falling level
// to come back on.
void ActivationZone::OnDestroy() {
    if (listening && ProgressManager::Instance)
        ProgressManager::Instance->OnLevelChanged.Remove(this, &ActivationZone::OnLevelChanged);
}

// With neededLevel 5, level 4 keeps the object on and level 5 turns it off. Testing activeSelf
// first skips calls that would change nothing.
void ActivationZone::OnLevelChanged(int level) {
    engine::GameObject* go = gameObject();
    if (level >= neededLevel && go->activeSelf())
        go->SetActive(false);
    else if (level < neededLevel && !go->activeSelf())
        go->SetActive(true);
}

void ActivationZone::OnEnable() { CloseZone.Invoke(); }

void ActivationZone::OnDisable() {
    // A zone switched off forgets what was inside; entering again after it is back is a new entry.
    inside.clear();
    DeActivation.Invoke();
    OpenZone.Invoke();
}

void ActivationZone::OnTriggerEnter(engine::Collider* other) {
    if (other) inside.emplace_back(other);
    Activation.Invoke();
}

void ActivationZone::OnTriggerExit(engine::Collider* other) {
    const auto it = std::find(inside.begin(), inside.end(), engine::Ref<engine::Collider>(other));
    if (it != inside.end()) inside.erase(it);
    DeActivation.Invoke();
}

}  // namespace game
