/*
 * Fills the Player map with two actions; Player is declared before the references, so it exists
 * first.
 */
#include "game/core/control/InputSystem_Actions.h"

namespace game {

InputSystem_Actions::InputSystem_Actions()
    : Attack_Side(Player.AddAction("Attack_Side", engine::InputActionType::Value, engine::KeyCode::E)),
      Attack_Top(Player.AddAction("Attack_Top", engine::InputActionType::Button, engine::KeyCode::R)) {}

}  // namespace game
