/*
 * Connects the player's body to its two absorbing zones, the castle's extras and the follow
 * camera. Initialize subscribes to the zones and the castle, and Disassembly drops those same
 * subscriptions. Both zones work with the entity of the current chassis, so it is handed over at
 * Initialize and again each time BindChassis runs.
 */
#include "game/castle/core/PlayerCastleBody.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "game/castle/absorb/MagneticZone.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace game {

void PlayerCastleBody::Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) {
    CastleBodyBase::Initialize(castle, configuration);
    for (MagneticZone* zone : {magneticZoneCoin.Get(), magneticZoneEnemy.Get()})
        if (zone) {
            // Removing first keeps a repeated Initialize from leaving the handler subscribed
            // twice, which would relay one absorption two times.
            zone->OnAbsorptionEnemy.Remove(this, &PlayerCastleBody::AbsorptionEnemy);
            zone->OnAbsorptionEnemy.Add(this, &PlayerCastleBody::AbsorptionEnemy);
        }
    if (castle) {
        castle->OnAddExtra.Remove(this, &PlayerCastleBody::OnAddExtra);
        castle->OnAddExtra.Add(this, &PlayerCastleBody::OnAddExtra);
    }
    if (MainCamera::Instance) MainCamera::Instance->SetDistance(distanceCamera);
    // Without a castle or a chassis this passes null, which clears the entity in both zones rather
    // than leaving the previous one there.
    SetZonesOwner(castle ? castle->CurrentChassis() : nullptr);
}

void PlayerCastleBody::Disassembly() {
    CastleBodyBase::Disassembly();
    for (MagneticZone* zone : {magneticZoneCoin.Get(), magneticZoneEnemy.Get()})
        if (zone) zone->OnAbsorptionEnemy.Remove(this, &PlayerCastleBody::AbsorptionEnemy);
    if (CastleBase* castle = castleBase.Get()) castle->OnAddExtra.Remove(this, &PlayerCastleBody::OnAddExtra);
}

void PlayerCastleBody::BindChassis(ChassisBase* chassis) {
    CastleBodyBase::BindChassis(chassis);
    // After a chassis swap the zones must judge by the new chassis's entity, not a destroyed one.
    SetZonesOwner(chassis);
}

void PlayerCastleBody::SetZonesOwner(ChassisBase* chassis) {
    BasicEntity* entity = chassis ? chassis->BasicEntity() : nullptr;
    if (MagneticZone* zone = magneticZoneCoin.Get()) zone->basicEntity = entity;
    if (MagneticZone* zone = magneticZoneEnemy.Get()) zone->basicEntity = entity;
}

void PlayerCastleBody::OnAddExtra(float value, BonusType type) {
    std::ostringstream line;
    line << ToString(type) << value;
    engine::Debug::Log(line.str());
    // Extras of other types end here, after being logged; only gold goes on to the creature zone,
    // and without that zone nothing is paid out.
    if (type != BonusType::Gold) return;
    if (MagneticZone* zone = magneticZoneEnemy.Get())
        zone->AddExtraResource(ResourceType::Gold, UpgradeData_Module::TruncateToInt(value));
}

}  // namespace game
