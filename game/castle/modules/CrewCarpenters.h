#pragma once
#include "game/castle/modules/ModuleBase.h"

namespace game {

// The carpenter crew: heals the castle by its automatic damage value each time its cooldown is full.
class CrewCarpenters : public ModuleBase {
public:
    // Heals the castle, then restarts the cooldown.
    void Action_Auto() override;
};

}  // namespace game
