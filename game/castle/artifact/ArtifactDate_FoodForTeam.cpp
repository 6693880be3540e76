/*
 * Presents the crew cooldown fraction as text and as a number, and makes the matching artifact.
 */
#include "game/castle/artifact/ArtifactDate_FoodForTeam.h"

#include "engine/core/Format.h"
#include "game/castle/artifact/Artifact_FoodForTeam.h"

namespace game {

std::string ArtifactDate_FoodForTeam::AbilityDescription() const {
    // The sign is flipped because a shorter cooldown reads as faster work: -0.1 becomes 10.
    return engine::Format("Сытая команда работает на {0}% быстрее", extraCooldown * -100.0f);
}

float ArtifactDate_FoodForTeam::GetBonus_1() const { return extraCooldown; }

std::shared_ptr<ArtifactBase> ArtifactDate_FoodForTeam::GetNewBase() const {
    return std::make_shared<Artifact_FoodForTeam>();
}

}  // namespace game
