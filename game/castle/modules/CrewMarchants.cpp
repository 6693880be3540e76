#include "game/castle/modules/CrewMarchants.h"

#include "game/castle/core/CastleBase.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/core/BonusType.h"

namespace game {

void CrewMarchants::Action_Auto() {
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Automatic();
    // Only whole, positive amounts are money; anything else would take gold out of the tank.
    if (CastleBase* owner = castle.Get(); owner && charges_Auto >= 1.0f) owner->AddExtra(charges_Auto, BonusType::Gold);
    ModuleBase::Action_Auto();
}

}  // namespace game
