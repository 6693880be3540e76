/*
 * Tracks held keys and the frame's edges in three bitsets; only a real change of a valid key sets
 * an edge.
 */
#include "engine/input/Keyboard.h"

namespace engine {

void Keyboard::BeginFrame() {
    down_.reset();
    up_.reset();
}

bool Keyboard::Apply(KeyCode key, bool down) {
    if (!Valid(key)) return false;
    const size_t i = size_t(key);
    if (held_[i] == down) return false;
    held_[i] = down;
    (down ? down_ : up_)[i] = true;
    return true;
}

void Keyboard::Clear() {
    held_.reset();
    down_.reset();
    up_.reset();
}

}  // namespace engine
