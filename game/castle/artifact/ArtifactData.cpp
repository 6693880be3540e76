/*
 * Gives the fallback answers of a record: placeholder text, zero bonuses and no artifact object,
 * so callers of GetNewBase must expect null.
 */
#include "game/castle/artifact/ArtifactData.h"

#include "game/castle/artifact/ArtifactBase.h"

namespace game {

std::string ArtifactData::AbilityDescription() const { return "NOT SET"; }

float ArtifactData::GetBonus_1() const { return 0.0f; }

float ArtifactData::GetBonus_2() const { return 0.0f; }

std::shared_ptr<ArtifactBase> ArtifactData::GetNewBase() const { return nullptr; }

}  // namespace game
