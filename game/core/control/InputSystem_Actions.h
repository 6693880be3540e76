#pragma once
#include <array>
#include <string_view>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace game {

// The game's action set: one map "Player" with the two attack actions on E and R.
class InputSystem_Actions {
public:
    // Name of the action set.
    static constexpr std::string_view name = "InputSystem_Actions";
    // Control schemes the bindings belong to.
    static constexpr std::array<std::string_view, 5> controlSchemes{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick",
                                                                    "XR"};
    // Binding groups of the side attack's key.
    static constexpr std::string_view attackSideGroups = ";Keyboard&Mouse;Gamepad;Touch";
    // Binding groups of the top attack's key.
    static constexpr std::string_view attackTopGroups = ";Keyboard&Mouse;Gamepad;Touch;XR;Joystick";

    // The "Player" map; disabled until someone enables it.
    engine::InputActionMap Player{"Player"};
    // "Attack_Side", a value action on E.
    engine::InputAction& Attack_Side;
    // "Attack_Top", a button on R.
    engine::InputAction& Attack_Top;

    // Builds the map with both actions bound.
    InputSystem_Actions();
    InputSystem_Actions(const InputSystem_Actions&) = delete;
    InputSystem_Actions& operator=(const InputSystem_Actions&) = delete;

    // Lets the actions hear the keyboard.
    void Enable() { Player.Enable(); }
    // Stops them hearing it.
    void Disable() { Player.Disable(); }
};

}  // namespace game
