/*
 * Links named actions to the keyboard by callback and by polling. Enable registers the map with
 * the current engine's InputSystem, whose key edges then reach the bound actions through OnKey.
 * Polling reads the keyboard of that same system through the action's pointer back to its map.
 */
#include "engine/input/InputActionMap.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputActionMap::InputActionMap(std::string mapName) : name_(std::move(mapName)) {}

// Unregisters first, so the system is not left with a pointer to a destroyed map.
InputActionMap::~InputActionMap() { Disable(); }

InputAction& InputActionMap::AddAction(const std::string& actionName, InputActionType type, KeyCode key) {
    InputAction* action = FindAction(actionName);
    if (!action) {
        actions_.push_back(std::make_unique<InputAction>(actionName, type));
        action = actions_.back().get();
        // Actions are held by pointer, so references handed out earlier survive growth of the
        // list.
        action->map_ = this;
    }
    // An existing action keeps its type and gains the key as a further binding.
    if (key != KeyCode::None) action->AddBinding(key);
    return *action;
}

InputAction* InputActionMap::FindAction(const std::string& actionName) const {
    for (auto& a : actions_)
        if (a->name() == actionName) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    if (enabled_) return;
    enabled_ = true;
    Engine* engine = Engine::Current();
    // Looked up once per enabling; switching to another engine takes Disable and then Enable.
    system_ = engine ? engine->GetSystem<InputSystem>() : nullptr;
    if (system_) system_->Register(this);
}

void InputActionMap::Disable() {
    enabled_ = false;
    if (!system_) return;
    system_->Unregister(this);
    system_ = nullptr;
}

void InputActionMap::OnKey(KeyCode key, bool down) {
    // Indexed, with both conditions tested again each pass, because a callback may add actions or
    // disable the map.
    for (size_t i = 0; i < actions_.size() && enabled_; ++i) {
        InputAction& action = *actions_[i];
        if (!action.IsBoundTo(key)) continue;
        const InputAction::CallbackContext context{&action, key, down};
        if (down) {
            action.started.Invoke(context);
            action.performed.Invoke(context);
        } else {
            action.canceled.Invoke(context);
        }
    }
}

InputAction& InputAction::AddBinding(KeyCode key) {
    if (!IsBoundTo(key)) bindings_.push_back(key);
    return *this;
}

bool InputAction::IsBoundTo(KeyCode key) const {
    for (KeyCode k : bindings_)
        if (k == key) return true;
    return false;
}

// After Detach the map still counts as enabled but has no system; this check keeps the polling
// methods from using the null pointer.
bool InputAction::enabled() const { return map_ && map_->enabled() && map_->system_; }

bool InputAction::IsPressed() const {
    if (!enabled()) return false;
    for (KeyCode k : bindings_)
        if (map_->system_->keyboard().GetKey(k)) return true;
    return false;
}

bool InputAction::WasPressedThisFrame() const {
    if (!enabled()) return false;
    for (KeyCode k : bindings_)
        if (map_->system_->keyboard().GetKeyDown(k)) return true;
    return false;
}

}  // namespace engine
