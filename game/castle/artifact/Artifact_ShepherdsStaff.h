#pragma once
#include <memory>

#include "game/castle/artifact/ArtifactBase.h"

namespace game {

class BasicEntity;

// The shepherd's staff: while applied, every older-kind sheep the castle absorbs pays extra gold.
class Artifact_ShepherdsStaff : public ArtifactBase {
public:
    ~Artifact_ShepherdsStaff() override;

    // Joins the castle and follows its absorptions; applying again follows them once.
    void Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) override;
    // Stops following the castle's absorptions.
    void Disassembly() override;
    // An absorbed entity: an older-kind sheep pays the gold extra and raises OnAbilityArtifact.
    void AbsorptionEnemy(BasicEntity* entity);

private:
    // The castle whose absorptions it follows.
    engine::Ref<CastleBase> listeningTo;
};

}  // namespace game
