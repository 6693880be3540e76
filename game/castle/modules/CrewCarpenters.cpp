#include "game/castle/modules/CrewCarpenters.h"

#include "game/castle/core/CastleBase.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/core/BonusType.h"

namespace game {

void CrewCarpenters::Action_Auto() {
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Automatic();
    // A heal that is not positive (a damage extra of -100% or worse) would wound the chassis entity.
    if (CastleBase* owner = castle.Get(); owner && damage_Auto > 0.0f) owner->AddExtra(damage_Auto, BonusType::Health);
    ModuleBase::Action_Auto();
}

}  // namespace game
