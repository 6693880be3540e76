#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/progression/ProgressData.h"

namespace game {

// Keeps the player's experience; killed and eaten entities and claimed quests add to it.
class ProgressManager : public engine::Behaviour {
public:
    // The scene's manager; null when the scene has none.
    inline static ProgressManager* Instance = nullptr;

    // The current amount after a change.
    engine::Event<int> OnProgressChanged;

    // The live record.
    const ProgressData& CurrentProgress() const { return currentProgress; }
    // Adds experience; zero and negative amounts change nothing.
    void AddAmount(int amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ProgressData currentProgress;
};

}  // namespace game
