#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputActionMap;

// How an action reports: a continuous value or a button press (both perform on a key press here).
enum class InputActionType { Value, Button, PassThrough };

// A named action bound to keys; raises its callbacks while its map is enabled.
class InputAction {
public:
    // What a callback is told about the control that acted.
    struct CallbackContext {
        const InputAction* action = nullptr;
        KeyCode control = KeyCode::None;
        bool pressed = false;
        // 1 while the control is pressed, 0 once released.
        float ReadValue() const { return pressed ? 1.f : 0.f; }
        bool ReadValueAsButton() const { return pressed; }
    };

    InputAction(std::string actionName, InputActionType actionType) : name_(std::move(actionName)), type_(actionType) {}

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::vector<KeyCode>& bindings() const { return bindings_; }
    // Adds a key to the action; a key bound twice still performs once per press.
    InputAction& AddBinding(KeyCode key);
    bool IsBoundTo(KeyCode key) const;
    // True while any bound key is held and the map is enabled.
    bool IsPressed() const;
    // True in the frame a bound key went down while the map was enabled.
    bool WasPressedThisFrame() const;
    bool enabled() const;

    // A bound key went down.
    Event<const CallbackContext&> started;
    // The action happened: a bound key went down.
    Event<const CallbackContext&> performed;
    // A bound key went up.
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    std::string name_;
    InputActionType type_;
    std::vector<KeyCode> bindings_;
    InputActionMap* map_ = nullptr;
};

}  // namespace engine
