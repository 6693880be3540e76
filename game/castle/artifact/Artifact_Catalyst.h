#pragma once
#include <memory>

#include "game/castle/artifact/ArtifactBase.h"

namespace game {

// The catalyst: a speed extra while applied.
class Artifact_Catalyst : public ArtifactBase {
public:
    // Joins the castle and grants the speed extra; applying again keeps a single extra.
    void Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) override;
    // Takes back the speed extra it granted.
    void Disassembly() override;

private:
    // The castle and amount in force, so exactly that is taken back.
    engine::Ref<CastleBase> grantedTo;
    float grantedSpeed = 0.0f;
    bool granted = false;
};

}  // namespace game
