#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputSystem;

// A named set of actions ("Player"). Disabled when made; while enabled its actions hear the
// keyboard of the engine that was current at Enable().
class InputActionMap {
public:
    explicit InputActionMap(std::string mapName);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    // Adds an action, optionally bound to one key; an existing name gives the existing action.
    InputAction& AddAction(const std::string& actionName, InputActionType type = InputActionType::Button,
                           KeyCode key = KeyCode::None);
    // The action of that name, or null.
    InputAction* FindAction(const std::string& actionName) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

private:
    friend class InputSystem;
    friend class InputAction;
    // Called by the input system for each key edge of a frame, in order.
    void OnKey(KeyCode key, bool down);
    // The system is going away: forget it without calling back.
    void Detach() { system_ = nullptr; }
    bool enabled_ = false;

    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    InputSystem* system_ = nullptr;
};

}  // namespace engine
