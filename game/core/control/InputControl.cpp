/*
 * Creates the action set on waking and logs a line whenever either attack action is performed.
 */
#include "game/core/control/InputControl.h"

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(InputControl::Instance);

void InputControl::Awake() {
    Instance = this;
    inputHandler = std::make_unique<InputSystem_Actions>();
    inputHandler->Attack_Side.performed.Add(
        this, [](const engine::InputAction::CallbackContext&) { engine::Debug::Log("Attack_Side"); });
    inputHandler->Attack_Top.performed.Add(
        this, [](const engine::InputAction::CallbackContext&) { engine::Debug::Log("AttackTop"); });
}

void InputControl::OnDestroy() {
    // A newer instance may already hold the pointer, so only the one it names clears it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
