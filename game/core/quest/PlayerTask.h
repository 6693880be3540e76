#pragma once
#include <string>

#include "game/core/quest/TypeTask.h"

namespace game {

// A designer's note of one tutorial task; the tutorial's logic does not read it.
struct PlayerTask {
    TypeTask typeTask = TypeTask::Training_Move;
    std::string name;
};

}  // namespace game
