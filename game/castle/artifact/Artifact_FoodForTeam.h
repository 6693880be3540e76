#pragma once
#include <memory>

#include "game/castle/artifact/ArtifactBase.h"

namespace game {

// The food for the team: a crew cooldown extra while applied.
class Artifact_FoodForTeam : public ArtifactBase {
public:
    // Joins the castle, grants the crew cooldown extra and has the fitted crew recompute its cooldowns.
    void Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) override;
    // Takes back the extra it granted and has the crew recompute again.
    void Disassembly() override;

private:
    // The castle and amount in force, so exactly that is taken back.
    engine::Ref<CastleBase> grantedTo;
    float grantedCooldown = 0.0f;
    bool granted = false;
};

}  // namespace game
