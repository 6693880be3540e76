/*
 * Holds three stats and pushes each change to listeners; setters store first and then announce, so
 * a listener reading the record sees the new value.
 */
#include "game/core/castledate/UpgradeData_Basic.h"

#include <cmath>

#include "game/castle/core/CastleBodyDate.h"

namespace game {

UpgradeData_Basic::UpgradeData_Basic(const CastleBodyDate& castleBodyDate)
    : lives(std::nearbyint(castleBodyDate.lives.min)), speed(castleBodyDate.speed.min), tank(castleBodyDate.tank.min) {}

void UpgradeData_Basic::SetLives(float newValue) {
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    lives = std::nearbyint(newValue);
    Upgrade_Lives.Invoke(lives);
}

void UpgradeData_Basic::SetSpeed(float newValue) {
    speed = newValue;
    Upgrade_Speed.Invoke(speed);
}

void UpgradeData_Basic::SetTank(float newValue) {
    tank = newValue;
    Upgrade_Tank.Invoke(tank);
}

void UpgradeData_Basic::Initialize() {
    Upgrade_Lives.Invoke(lives);
    Upgrade_Speed.Invoke(speed);
    Upgrade_Tank.Invoke(tank);
}

}  // namespace game
