#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/recovery/ListenerRecovery.h"

namespace game {

// A recovery timer whose start survives closing the game: the start is kept in the preference store
// under saveKey + "_" + object name + "_" + a stable identity of the component, and a timer found
// running (or run out) at start-up carries on from it.
class TimedRespawner : public ListenerRecovery {
public:
    // Prefix of the preference key.
    std::string saveKey = "ObjectRespawnTime";
    // The whole preference key, built on the first frame.
    std::string fullSaveKey;

    // Stores now as the start and flushes the store.
    void SaveStartTimer();
    // Carries on a stored start: recovers (and forgets it) when its time has passed, else resumes.
    void CheckAndRespawn();

    // The stored start as UTC ticks, when the text is a moment the clock can tell.
    static std::optional<int64_t> ParseTicks(const std::string& text);

protected:
    void Start() override;
};

}  // namespace game
