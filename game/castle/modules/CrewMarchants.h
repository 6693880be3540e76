#pragma once
#include "game/castle/modules/ModuleBase.h"

namespace game {

// The merchant crew: puts its automatic charges' worth of gold into the castle's tank each time its
// cooldown is full.
class CrewMarchants : public ModuleBase {
public:
    // Pays the gold, then restarts the cooldown.
    void Action_Auto() override;
};

}  // namespace game
