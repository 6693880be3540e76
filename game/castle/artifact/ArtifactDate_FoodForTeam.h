#pragma once
#include <memory>
#include <string>

#include "game/castle/artifact/ArtifactData.h"

namespace game {

// Record of the food for the team: the crew's cooldowns scaled by (1 + extraCooldown).
class ArtifactDate_FoodForTeam : public ArtifactData {
public:
    // Crew cooldown extra; negative shortens the cooldowns.
    float extraCooldown = -0.1f;

    std::string AbilityDescription() const override;
    // The crew cooldown extra.
    float GetBonus_1() const override;
    // A new food for the team.
    std::shared_ptr<ArtifactBase> GetNewBase() const override;
};

}  // namespace game
