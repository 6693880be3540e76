#pragma once

namespace game {

// The enemy archer's states; nothing enters Run.
enum class ArcherState { Idle = 0, MovingToTarget = 1, Run = 2, Attacking = 3, Dead = 4, MovingToStart = 5 };

}  // namespace game
