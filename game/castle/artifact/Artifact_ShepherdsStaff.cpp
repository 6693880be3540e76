/*
 * Pays extra gold when the castle absorbs a sheep. Initialize subscribes AbsorptionEnemy to the
 * castle's absorption event and remembers that castle, so Disassembly can unsubscribe from the
 * same one.
 */
#include "game/castle/artifact/Artifact_ShepherdsStaff.h"

#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/BonusType.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/units/units/SheepEnemy.h"

namespace game {

Artifact_ShepherdsStaff::~Artifact_ShepherdsStaff() {
    // The castle's event would otherwise call into a freed artifact.
    Disassembly();
}

void Artifact_ShepherdsStaff::Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) {
    Disassembly();
    ArtifactBase::Initialize(castle, std::move(data));
    // Without a castle listeningTo stays empty, and a later Disassembly has nothing to remove.
    if (!castle) return;
    castle->OnAbsorptionEnemy.Add(this, &Artifact_ShepherdsStaff::AbsorptionEnemy);
    listeningTo = castle;
}

void Artifact_ShepherdsStaff::Disassembly() {
    if (CastleBase* castle = listeningTo.Get())
        castle->OnAbsorptionEnemy.Remove(this, &Artifact_ShepherdsStaff::AbsorptionEnemy);
    listeningTo.Reset();
}

void Artifact_ShepherdsStaff::AbsorptionEnemy(BasicEntity* entity) {
    // The cast gives null for a null entity as well as for other kinds, so both end here.
    if (!dynamic_cast<SheepEnemy*>(entity) || !artifactData) return;
    CastleBase* castle = listeningTo.Get();
    if (!castle) return;
    // The bonus passes through an integer, so 12.7 pays 12 gold.
    castle->AddExtra(static_cast<float>(UpgradeData_Module::TruncateToInt(artifactData->GetBonus_1())),
                     BonusType::Gold);
    OnAbilityArtifact.Invoke();
}

}  // namespace game
