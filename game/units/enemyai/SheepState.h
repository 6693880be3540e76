#pragma once

namespace game {

// The herd sheep's states.
enum class SheepState {
    Wandering = 0,
    EatingGrass = 1,
    RunningAway = 2,
    Recovering = 3,
    ReturningToStart = 4,
    Dead = 5
};

}  // namespace game
