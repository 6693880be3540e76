/*
 * Checks its key once per update and invokes the listeners on a press.
 */
#include "game/debug/SimpleKeyEvent.h"

#include "engine/input/Input.h"

namespace game {

void SimpleKeyEvent::Update() {
    if (engine::Input::GetKeyDown(keyCode)) onKeyPressed.Invoke();
}

}  // namespace game
