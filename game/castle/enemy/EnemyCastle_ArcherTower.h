#pragma once
#include "game/castle/core/CastleBase.h"
#include "game/castle/enemy/EnemySteering.h"

namespace game {

// An enemy castle kind with nothing of its own: it stands where it was made and fights with its
// crew and modules.
class EnemyCastle_ArcherTower : public CastleBase {
public:
    // While the player castle lies dead there is nothing to fight.
    bool HoldsFire() const override { return EnemyHoldsFire(); }
};

}  // namespace game
