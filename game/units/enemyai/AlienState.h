#pragma once

namespace game {

// The alien's states.
enum class AlienState { Wandering = 0, RunningAway = 1, Recovering = 2, ReturningToStart = 3, Dead = 4, Attack = 5 };

}  // namespace game
