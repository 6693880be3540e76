#pragma once
#include "game/castle/chassis/ChassisBase.h"

namespace game {

// A chassis with the base behaviour only.
class ChassisArcherTower : public ChassisBase {};

}  // namespace game
