#pragma once

namespace engine {

// How an Euler rotation tween gets to its end.
enum class RotateMode {
    Fast,           // shortest arc to the end orientation
    FastBeyond360,  // the Euler angles themselves are tweened, so 720 spins twice
};

}  // namespace engine
