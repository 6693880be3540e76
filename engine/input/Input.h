#pragma once
#include <string>

#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the game polls: keys, mouse and fingers of the current engine's frame. Without an input
// system every query reads as idle.
class Input {
public:
    // Held now.
    static bool GetKey(KeyCode key);
    // Went down this frame.
    static bool GetKeyDown(KeyCode key);
    // Went up this frame.
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Cursor position in screen pixels (origin bottom-left); z is always 0.
    static Vector3 mousePosition();
    // Button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers on the screen this frame, ended ones included for the frame they ended.
    static int touchCount();
    // The i-th finger; a default touch for an index out of range.
    static Touch GetTouch(int index);

    // Text typed this frame (UTF-8).
    static std::string inputString();
};

}  // namespace engine
