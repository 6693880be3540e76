#pragma once
#include "game/castle/entity/BasicEntity.h"

namespace game {

// The older sheep entity: edible and killable; the shepherd's staff pays for eating one.
class SheepEnemy : public BasicEntity {};

}  // namespace game
