/*
 * Supplies placeholder text for captain kinds that don't override it.
 */
#include "game/castle/captain/CaptainDataBase.h"

namespace game {

std::string CaptainDataBase::AbilityDescription() const { return "NOT SET"; }

}  // namespace game
