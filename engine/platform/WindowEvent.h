#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"

namespace engine {

// One thing the window system reported, already in engine terms.
struct WindowEvent {
    enum class Kind { Quit, Key, Pointer, Text, Resized, Minimized, Restored };
    Kind kind = Kind::Quit;
    // Key: which key and whether it went down.
    KeyCode key = KeyCode::None;
    bool down = false;
    // Pointer: mouse buttons and fingers, screen pixels from the bottom-left.
    PointerEvent pointer;
    // Text: typed UTF-8.
    std::string text;
    // Resized: the new drawable size in pixels.
    int width = 0;
    int height = 0;
};

}  // namespace engine
