/*
 * Replaces the base record's placeholder with an empty text.
 */
#include "game/castle/captain/NormalCaptainData.h"

namespace game {

std::string NormalCaptainData::AbilityDescription() const { return {}; }

}  // namespace game
