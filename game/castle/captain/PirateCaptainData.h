#pragma once
#include <string>

#include "game/castle/captain/CaptainDataBase.h"

namespace game {

// Record of the pirate captain: the castle's cannons hit harder, and so do the enemy's on it.
class PirateCaptainData : public CaptainDataBase {
public:
    // Added to the castle's cannonball damage bonus.
    float playerExtraDamage = 0.2f;
    // Share of every cannonball hit the castle takes that it takes once more.
    float enemyExtraDamage = 0.2f;

    float PlayerExtraDamage() const { return playerExtraDamage; }
    float EnemyExtraDamage() const { return enemyExtraDamage; }

    // Both percentages, one per line.
    std::string AbilityDescription() const override;
};

}  // namespace game
