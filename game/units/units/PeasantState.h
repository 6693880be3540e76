#pragma once

namespace game {

// The peasant's states.
enum class PeasantState { Wandering = 0, RunningAway = 1, Recovering = 2, ReturningToStart = 3, Dead = 4 };

}  // namespace game
