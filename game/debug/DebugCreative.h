#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/core/PendingSteps.h"

namespace game {

class ScriptableData;

// Debug shortcut host: raises or lowers the player castle's level after a delay, and fits parts.
class DebugCreative : public engine::Behaviour {
public:
    // The last one created.
    inline static DebugCreative* instance = nullptr;

    // One castle level up, `delay` seconds from now (not slowed by the time scale; held by the pause).
    void LevelUp(float delay);
    // One castle level down, read when the delay ends.
    void LevelDown(float delay);
    // Fits the part at once; the delay is not used.
    void AddModule(float delay, const std::shared_ptr<ScriptableData>& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PendingSteps pending;
};

}  // namespace game
