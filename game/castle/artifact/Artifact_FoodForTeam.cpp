/*
 * Grants a cooldown extra to a castle's crew modules and remembers it for an exact reversal. Each
 * change of the extra is followed by a recompute through the castle's crew record.
 */
#include "game/castle/artifact/Artifact_FoodForTeam.h"

#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/TypeModule.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace game {

namespace {

// A zero step re-announces the crew record's cooldowns, so the fitted crew applies the new extra.
void RecomputeCrew(CastleBase& castle) {
    if (const std::shared_ptr<UpgradeData_Module>& record = castle.CurrentUpgradeCrewDate())
        record->UpgradeModule_Cooldown(0.0f, 0.0f);
}

}  // namespace

void Artifact_FoodForTeam::Initialize(CastleBase* castle, std::shared_ptr<game::ArtifactData> data) {
    // Runs even when the new castle or record is null, so such a call still withdraws the earlier
    // extra.
    Disassembly();
    ArtifactBase::Initialize(castle, std::move(data));
    if (!castle || !artifactData) return;
    grantedCooldown = artifactData->GetBonus_1();
    castle->AddExtraCooldown(grantedCooldown, TypeModule::Crew);
    grantedTo = castle;
    granted = true;
    RecomputeCrew(*castle);
}

void Artifact_FoodForTeam::Disassembly() {
    if (!granted) return;
    // Cleared before the castle is called, so a nested or second call returns at once instead of
    // subtracting twice.
    granted = false;
    CastleBase* castle = grantedTo.Get();
    grantedTo.Reset();
    if (!castle) return;
    castle->AddExtraCooldown(-grantedCooldown, TypeModule::Crew);
    RecomputeCrew(*castle);
}

}  // namespace game
