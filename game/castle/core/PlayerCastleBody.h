#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/core/BonusType.h"

namespace game {

class MagneticZone;

// The player's body: sets the camera distance and owns the coin and creature absorbing zones.
class PlayerCastleBody : public CastleBodyBase {
public:
    // Zone that picks up reward coins while the tank has room.
    engine::Ref<MagneticZone> magneticZoneCoin;
    // Zone that absorbs creatures and objects.
    engine::Ref<MagneticZone> magneticZoneEnemy;
    // Framing distance of the follow camera.
    int distanceCamera = 0;
    // Where attacking aliens grab the castle.
    std::vector<engine::Ref<engine::GameObject>> atakPoints;

    const std::vector<engine::Ref<engine::GameObject>>& GetAtakPoints() const { return atakPoints; }

    // The base's, then relays both zones, follows the castle's extras, frames the camera, owns the zones.
    void Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) override;
    // The base's, then lets go of both zones and the castle's extras.
    void Disassembly() override;
    // The base's, then hands the new chassis's entity to both zones.
    void BindChassis(ChassisBase* chassis) override;

    // Logs the extra; a gold extra flies that many coins through the creature zone.
    void OnAddExtra(float value, BonusType type);

private:
    void SetZonesOwner(ChassisBase* chassis);
};

}  // namespace game
