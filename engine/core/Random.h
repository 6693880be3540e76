#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Types.h"

namespace engine {

// The process-wide random source (xoshiro128**). Every draw uses only integer steps, multiplies,
// adds and square roots, so one seed gives the same numbers on every platform. Not thread-safe:
// draw from the main thread.
class Random {
public:
    // The generator's full state, to save and restore a sequence.
    using State = std::array<uint32_t, 4>;

    // Restarts the sequence from a seed; the same seed always gives the same draws.
    static void InitState(int seed);
    // Current state.
    static State GetState();
    // Continues from a saved state (an all-zero state is replaced by seed 0's).
    static void SetState(const State& state);

    // Uniform float in [0, 1], both ends included.
    static float value();
    // Uniform float between min and max, both ends included.
    static float Range(float min, float max);
    // Uniform int in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform point inside the unit disc (radius 1 included).
    static Vector2 insideUnitCircle();
    // Uniform point inside the unit ball (radius 1 included).
    static Vector3 insideUnitSphere();
    // Uniform point on the unit sphere (length 1).
    static Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion rotation();

    // Next raw 32 bits.
    static uint32_t NextUInt();
};

}  // namespace engine
