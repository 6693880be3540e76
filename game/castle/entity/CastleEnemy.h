#pragma once
#include "game/castle/entity/BasicEntity.h"

namespace game {

// Marks the chassis entity of an enemy castle; behaves as the base entity.
class CastleEnemy : public BasicEntity {};

}  // namespace game
