#pragma once
#include <bitset>

#include "engine/input/KeyCode.h"

namespace engine {

// Held keys and the edges of the current frame.
class Keyboard {
public:
    // Held at the end of this frame's input.
    bool GetKey(KeyCode key) const { return Valid(key) && held_[size_t(key)]; }
    // Went down during this frame.
    bool GetKeyDown(KeyCode key) const { return Valid(key) && down_[size_t(key)]; }
    // Went up during this frame.
    bool GetKeyUp(KeyCode key) const { return Valid(key) && up_[size_t(key)]; }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }

    // Forgets the previous frame's edges.
    void BeginFrame();
    // Applies one host event; true when it changed the key's state (repeats of a held key do not).
    bool Apply(KeyCode key, bool down);
    // Releases every key without edges (focus lost, engine reset).
    void Clear();

private:
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    std::bitset<size_t(KeyCode::Count)> held_, down_, up_;
};

}  // namespace engine
