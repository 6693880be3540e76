#pragma once

namespace game {

// The tutorial's task kinds, in the order the tutorial runs them.
enum class TypeTask { Training_Move = 0, Training_EatAlien = 1, Training_GoBase = 2 };

}  // namespace game
