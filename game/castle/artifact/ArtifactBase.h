#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class ArtifactData;
class CastleBase;

// A passive fitting without a scene presence; its kinds grant their bonus while applied.
class ArtifactBase {
public:
    // The castle it is applied to.
    engine::Ref<CastleBase> castleBase;
    // Its catalogue record.
    std::shared_ptr<game::ArtifactData> artifactData;
    // Raised when the artifact's ability acts.
    engine::Event<> OnAbilityArtifact;
    // Ability progress 0..1; no kind raises it.
    engine::Event<float> OnProgressAbility;

    virtual ~ArtifactBase() = 0;

    // Its catalogue record, read-only.
    const std::shared_ptr<game::ArtifactData>& ArtifactData() const { return artifactData; }

    // Withdraws the bonus; nothing in the base.
    virtual void Disassembly();
    // Joins the castle with its record.
    virtual void Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data);
    // Nothing in the base.
    virtual void AbilityCheck();
    // Raises OnAbilityArtifact.
    virtual void AbilityArtifact();
    // Nothing in the base.
    virtual void AbilityApply();
};

inline ArtifactBase::~ArtifactBase() = default;

}  // namespace game
