#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ListenerRecovery;

// Polls the scene's running recovery timers once a second of game time, a few per frame so a long
// list never lands on one frame. The last one created is the one timers find.
class RecoveryManager : public engine::Behaviour {
public:
    // The poller of the scene; the last one created.
    inline static RecoveryManager* Instance = nullptr;

    // Seconds of game time between polls.
    float updateTime = 1.0f;
    // Timers updated per frame while a poll runs.
    int32_t updatesPerFrame = 15;
    // Timers of the running poll still to update.
    std::deque<engine::Ref<ListenerRecovery>> pendingUpdates;
    // The running timers, in the order they started.
    std::vector<engine::Ref<ListenerRecovery>> listeners;
    // Game time of the last poll.
    float lastUpdate = 0.0f;
    // True while a poll is spread over frames.
    bool isProcessing = false;

    // Lists a running timer; one already listed stays listed once.
    void AddListener(ListenerRecovery* listener);
    // Drops the timer from the running list.
    void RemoveListener(ListenerRecovery* listener);
    // True while the timer is listed.
    bool IsListed(const ListenerRecovery* listener) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
