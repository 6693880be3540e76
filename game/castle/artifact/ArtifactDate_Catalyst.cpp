/*
 * Turns the single speed fraction into display text, a bonus number and a new artifact.
 */
#include "game/castle/artifact/ArtifactDate_Catalyst.h"

#include "engine/core/Format.h"
#include "game/castle/artifact/Artifact_Catalyst.h"

namespace game {

std::string ArtifactDate_Catalyst::AbilityDescription() const {
    // The field is a fraction, so 0.1 goes into the text as 10.
    return engine::Format("дополнительные {0}% к скорости замка", extraSpeedBoosting * 100.0f);
}

float ArtifactDate_Catalyst::GetBonus_1() const { return extraSpeedBoosting; }

std::shared_ptr<ArtifactBase> ArtifactDate_Catalyst::GetNewBase() const {
    return std::make_shared<Artifact_Catalyst>();
}

}  // namespace game
