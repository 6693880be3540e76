#pragma once
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace content {

// Debug keys of the default scene: one deals damage to the player castle, the other restarts the
// run once the castle has fallen.
class PlayDebugKeys : public engine::Behaviour {
public:
    // Deals `damage` to the player castle.
    engine::KeyCode damageKey = engine::KeyCode::K;
    // Restarts after a death.
    engine::KeyCode restartKey = engine::KeyCode::Return;
    // Damage of one press.
    float damage = 25.0f;

protected:
    void Update() override;
};

}  // namespace content
