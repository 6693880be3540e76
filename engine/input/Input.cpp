/*
 * A static front for polling that stores nothing: each query finds the current engine's
 * InputSystem through System() and forwards to it. Nothing is cached, so a change of current
 * engine shows in the next query. When there is no engine or no system, the null pointer turns
 * into false, zero, empty text or a default touch.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s && s->keyboard().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s && s->keyboard().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s && s->keyboard().GetKeyUp(key);
}
bool Input::anyKey() {
    const InputSystem* s = System();
    // Besides the keyboard, only mouse buttons 0 to 2 are asked.
    return s && (s->keyboard().anyKey() || s->GetMouseButton(0) || s->GetMouseButton(1) || s->GetMouseButton(2));
}
bool Input::anyKeyDown() {
    const InputSystem* s = System();
    return s && (s->keyboard().anyKeyDown() || s->GetMouseButtonDown(0) || s->GetMouseButtonDown(1) ||
                 s->GetMouseButtonDown(2));
}

Vector3 Input::mousePosition() {
    const InputSystem* s = System();
    // A cursor at the origin and a missing system both read as (0, 0, 0).
    return s ? Vector3(s->mousePosition(), 0.f) : Vector3(0.f);
}
bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButtonUp(button);
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s ? int(s->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    const InputSystem* s = System();
    // The range is checked as int, before the cast would turn a negative index into a huge one.
    // With two touches, 0 and 1 pass and 2 gives the default.
    if (!s || index < 0 || index >= int(s->touches().size())) return Touch{};
    return s->touches()[size_t(index)];
}

std::string Input::inputString() {
    const InputSystem* s = System();
    return s ? s->inputString() : std::string();
}

}  // namespace engine
