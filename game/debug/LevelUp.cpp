/*
 * Turns button and key calls into debug changes to the castle, its experience and its upgrade
 * records. Delayed level changes and parts go through the DebugCreative instance and are dropped
 * without one, while the rest acts on the castle or progress manager directly. Record upgrades run
 * through the debugsteps limits.
 */
#include "game/debug/LevelUp.h"

#include "engine/core/Debug.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/Location.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/progression/ProgressManager.h"
#include "game/debug/DebugCreative.h"
#include "game/debug/DebugSteps.h"

namespace game {

void LevelUp::OnDestroy() { pending.KillAll(); }

void LevelUp::UpLevel() {
    if (DebugCreative* creative = DebugCreative::instance) creative->LevelUp(Delay_LevelUp);
}

void LevelUp::LevelDown() {
    if (DebugCreative* creative = DebugCreative::instance) creative->LevelDown(Delay_LevelUp);
}

void LevelUp::UpLevelNotDelay() {
    if (PlayerCastle* castle = PlayerCastle::Instance) castle->ChangeLevel(castle->CastleLevel() + 1);
}

// The delay is handed on, but AddModule fits the part at once whatever its value.
void LevelUp::AddPart(float delay, const std::shared_ptr<ScriptableData>& data) {
    if (DebugCreative* creative = DebugCreative::instance) creative->AddModule(delay, data);
}

void LevelUp::AddArchers() { AddPart(Delay_Archers, ArchersData); }
void LevelUp::AddMartire() { AddPart(Delay_Martire, MartireData); }
void LevelUp::AddSpiderLegs() { AddPart(Delay_SpiderLegs, SpiderLegsData); }
void LevelUp::AddRam() { AddPart(Delay_Ram, RamData); }
void LevelUp::AddSide() { AddPart(Delay_Side, SideData); }
void LevelUp::AddBack() { AddPart(Delay_Back, BackData); }

void LevelUp::AddGamePoints() {
    if (ProgressManager* progress = ProgressManager::Instance) progress->AddAmount(GamePoints);
}

void LevelUp::UpgradeSpeed() {
    // The speed is assigned, not added, so repeated calls leave the same result.
    if (PlayerCastle* castle = PlayerCastle::Instance)
        if (ChassisBase* chassis = castle->CurrentChassis()) chassis->initSpeed = Speed;
}

void LevelUp::UpgradeSpeedDelay() {
    engine::Ref<LevelUp> self(this);
    pending.After(this, 0.3f, [self] {
        // Speed is read when the step fires, so a value changed during the wait is the one
        // applied.
        if (self) self->UpgradeSpeed();
    });
}

void LevelUp::UpgradeArchers() {
    PlayerCastle* castle = PlayerCastle::Instance;
    UpgradeData_Module* record = castle ? castle->CurrentUpgradeCrewDate().get() : nullptr;
    if (!record) return;
    debugsteps::StepAutomatic(*record, Archer_Damage, Archer_Charges);
    // Archer_Cooldown is added as it is, so only a negative value shortens the automatic cooldown.
    // An ability cooldown of 1.5 goes to 0.5 on the first press and to about 0.1 on the next,
    // where the step is cut short.
    debugsteps::StepCooldown(*record, Archer_Cooldown, -1.0f);
}

void LevelUp::StepRecords(game::Location location, float damage, int32_t charges, float cooldown) const {
    PlayerCastle* castle = PlayerCastle::Instance;
    if (!castle) return;
    // A copy: a step makes the fitted module apply it, and nothing here should see the list change.
    const std::vector<std::shared_ptr<UpgradeData_Module>> records = castle->UpgradeModuleDate();
    for (const std::shared_ptr<UpgradeData_Module>& record : records) {
        // Each record at the location gets the full step, so two modules there are both upgraded;
        // empty entries are skipped.
        if (!record || record->location != location) continue;
        debugsteps::StepAutomatic(*record, damage, charges);
        debugsteps::StepCooldown(*record, cooldown, -1.0f);
    }
}

void LevelUp::UpgradeMartire() {
    engine::Debug::Log("UpgradeMartire");
    StepRecords(Location::Top, Martire_Damage, Martire_Charges, Martire_Cooldown);
}

void LevelUp::UpgradeRam() { StepRecords(Location::Front, Ram_Damage, Ram_Charges, Ram_Cooldown); }

}  // namespace game
