/*
 * Answers the window size from the current engine's input system, or with the same defaults
 * InputSystem starts from when there is none.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

int Screen::width() {
    const InputSystem* s = System();
    return s ? s->screenWidth() : 1920;
}

int Screen::height() {
    const InputSystem* s = System();
    return s ? s->screenHeight() : 1080;
}

}  // namespace engine
