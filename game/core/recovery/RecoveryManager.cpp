/*
 * Polls running timers from LateUpdate: once updateTime has passed, it copies the list into a
 * queue and works through that queue over as many frames as it takes. ListenerRecovery adds itself
 * on start and removes itself when it ends or is destroyed. The queue is separate because a timer
 * that runs out calls RemoveListener in mid-poll.
 */
#include "game/core/recovery/RecoveryManager.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/core/recovery/ListenerRecovery.h"

namespace game {

ENGINE_STATIC_RESET(RecoveryManager::Instance);

void RecoveryManager::Awake() { Instance = this; }

// Counts from here, so the first poll comes a full updateTime later.
void RecoveryManager::Start() { lastUpdate = engine::Time::time(); }

void RecoveryManager::OnDestroy() {
    // A newer manager may have taken the slot, and it must stay registered.
    if (Instance == this) Instance = nullptr;
}

void RecoveryManager::AddListener(ListenerRecovery* listener) {
    if (!listener || IsListed(listener)) return;
    listeners.emplace_back(listener);
}

void RecoveryManager::RemoveListener(ListenerRecovery* listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [listener](const engine::Ref<ListenerRecovery>& l) { return l.Get() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

bool RecoveryManager::IsListed(const ListenerRecovery* listener) const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [listener](const engine::Ref<ListenerRecovery>& l) { return l.Get() == listener; });
}

void RecoveryManager::LateUpdate() {
    const float now = engine::Time::time();
    if (now - lastUpdate >= updateTime) {
        pendingUpdates.clear();
        std::erase_if(listeners, [](const engine::Ref<ListenerRecovery>& l) { return !l; });
        for (const auto& listener : listeners) pendingUpdates.push_back(listener);
        isProcessing = true;
        lastUpdate = now;
    }
    // With 15 updates a frame, 40 timers take three frames: 15, 15 and 10.
    if (!isProcessing) return;
    // At least one a frame, so a poll always ends.
    for (int i = 0; i < std::max(1, updatesPerFrame) && !pendingUpdates.empty(); ++i) {
        // Copied, because pop_front destroys the element that front() refers to.
        const engine::Ref<ListenerRecovery> next = pendingUpdates.front();
        pendingUpdates.pop_front();
        // A timer destroyed since the poll began is skipped, not updated.
        if (ListenerRecovery* listener = next.Get()) listener->RecoveryUpdate();
    }
    if (pendingUpdates.empty()) isProcessing = false;
}

}  // namespace game
