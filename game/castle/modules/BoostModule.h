#pragma once
#include "game/castle/modules/ModuleBase.h"

namespace game {

// A module kind with nothing of its own: it acts exactly as the base module.
class BoostModule : public ModuleBase {};

}  // namespace game
