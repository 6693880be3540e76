#pragma once
#include "engine/core/Types.h"

namespace engine {

// What a pointer did.
enum class PointerPhase { Down, Move, Up };

// One raw pointer event from the host. Ids below zero are mouse buttons (-1 left, -2 right,
// -3 middle; a Move with -1 while no button is held just moves the cursor); ids from zero up
// are fingers. Positions are screen pixels with the origin at the bottom-left, y up (a window's
// top-left y maps to height - y).
struct PointerEvent {
    int id = -1;
    Vector2 position{0.f};
    PointerPhase phase = PointerPhase::Down;
};

}  // namespace engine
