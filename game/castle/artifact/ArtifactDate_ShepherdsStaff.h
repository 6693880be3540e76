#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/castle/artifact/ArtifactData.h"

namespace game {

// Record of the shepherd's staff: gold for every older-kind sheep the castle eats.
class ArtifactDate_ShepherdsStaff : public ArtifactData {
public:
    // Gold paid per sheep.
    int32_t extraGold = 1;

    std::string AbilityDescription() const override;
    // The gold per sheep.
    float GetBonus_1() const override;
    // A new staff.
    std::shared_ptr<ArtifactBase> GetNewBase() const override;
};

}  // namespace game
