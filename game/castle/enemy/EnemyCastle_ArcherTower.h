#pragma once
#include "game/castle/core/CastleBase.h"

namespace game {

// An enemy castle kind with nothing of its own: it stands where it was made and fights with its
// crew and modules.
class EnemyCastle_ArcherTower : public CastleBase {};

}  // namespace game
