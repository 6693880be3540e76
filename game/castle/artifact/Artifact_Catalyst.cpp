/*
 * Adds a speed extra to a castle and remembers the castle and amount, so Disassembly reverses
 * exactly that grant and a repeated call does nothing.
 */
#include "game/castle/artifact/Artifact_Catalyst.h"

#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/BonusType.h"

namespace game {

void Artifact_Catalyst::Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) {
    // Must come before grantedSpeed and grantedTo are overwritten, or the earlier extra could no
    // longer be taken back.
    Disassembly();
    ArtifactBase::Initialize(castle, std::move(data));
    if (!castle || !artifactData) return;
    grantedSpeed = artifactData->GetBonus_1();
    castle->AddExtra(grantedSpeed, BonusType::Speed);
    grantedTo = castle;
    granted = true;
}

void Artifact_Catalyst::Disassembly() {
    if (!granted) return;
    granted = false;
    if (CastleBase* castle = grantedTo.Get()) castle->AddExtra(-grantedSpeed, BonusType::Speed);
    grantedTo.Reset();
}

}  // namespace game
