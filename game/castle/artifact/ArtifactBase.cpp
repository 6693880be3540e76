/*
 * Supplies the defaults that artifact kinds override: the base keeps its castle and record and
 * raises the ability event, while the other hooks do nothing.
 */
#include "game/castle/artifact/ArtifactBase.h"

#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/CastleBase.h"

namespace game {

void ArtifactBase::Disassembly() {}

void ArtifactBase::Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) {
    castleBase = castle;
    artifactData = std::move(data);
}

void ArtifactBase::AbilityCheck() {}

void ArtifactBase::AbilityArtifact() { OnAbilityArtifact.Invoke(); }

void ArtifactBase::AbilityApply() {}

}  // namespace game
