/*
 * Builds the ability text, turning the stored fractions into percentages: 0.2 is shown as 20.
 */
#include "game/castle/captain/PirateCaptainData.h"

#include "engine/core/Format.h"

namespace game {

std::string PirateCaptainData::AbilityDescription() const {
    return engine::Format("Your cannons deal {0}% more damage\nEnemy cannons deal {1}% more damage",
                          playerExtraDamage * 100.0f, enemyExtraDamage * 100.0f);
}

}  // namespace game
