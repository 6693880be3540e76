#pragma once
#include <memory>

#include "game/castle/captain/CaptainBase.h"
#include "game/core/TypeDamage.h"

namespace game {

class PirateCaptainData;

// The pirate captain: while seated, the castle's cannonballs deal more damage and every cannonball
// hit on the castle costs it a share more.
class PirateCaptain : public CaptainBase {
public:
    // Its record.
    std::shared_ptr<PirateCaptainData> date;

    // Seats the captain and grants the bonus; seating again keeps a single bonus.
    void Initialize(CastleBase* castle, engine::GameObject* mount) override;
    // Withdraws the bonus and leaves the mount.
    void Disassembly() override;
    // A hit on the castle: a cannonball one is followed by the extra share, of a kind that adds no more.
    void Damage(float amount, TypeDamage type);

protected:
    void OnDestroy() override;

private:
    void Withdraw();

    // The castle and amount of the bonus in force, so exactly that is taken back.
    engine::Ref<CastleBase> grantedTo;
    float grantedDamage = 0.0f;
    bool granted = false;
};

}  // namespace game
