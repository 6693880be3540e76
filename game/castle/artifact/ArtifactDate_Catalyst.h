#pragma once
#include <memory>
#include <string>

#include "game/castle/artifact/ArtifactData.h"

namespace game {

// Record of the catalyst: extra castle speed.
class ArtifactDate_Catalyst : public ArtifactData {
public:
    // Speed extra granted while applied.
    float extraSpeedBoosting = 0.1f;

    std::string AbilityDescription() const override;
    // The speed extra.
    float GetBonus_1() const override;
    // A new catalyst.
    std::shared_ptr<ArtifactBase> GetNewBase() const override;
};

}  // namespace game
