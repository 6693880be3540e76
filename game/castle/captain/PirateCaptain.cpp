#include "game/castle/captain/PirateCaptain.h"

#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/core/CastleBase.h"

namespace game {

void PirateCaptain::Initialize(CastleBase* castle, engine::GameObject* mount) {
    // A castle that re-seats its captain without unseating it first must not stack the bonus.
    Withdraw();
    CaptainBase::Initialize(castle, mount);
    if (!castle || !date) return;
    castle->OnDamage.Add(this, &PirateCaptain::Damage);
    grantedDamage = date->PlayerExtraDamage();
    castle->AddExtraDamage(grantedDamage, TypeDamage::Cannonball);
    grantedTo = castle;
    granted = true;
}

void PirateCaptain::Disassembly() {
    Withdraw();
    CaptainBase::Disassembly();
}

void PirateCaptain::Damage(float amount, TypeDamage type) {
    if (type != TypeDamage::Cannonball || !date) return;
    if (CastleBase* castle = castleBase.Get()) castle->Damage(date->EnemyExtraDamage() * amount, TypeDamage::NoneSet);
}

void PirateCaptain::OnDestroy() {
    // Destroyed while seated: the bonus goes with the captain.
    Withdraw();
}

void PirateCaptain::Withdraw() {
    if (!granted) return;
    granted = false;
    if (CastleBase* castle = grantedTo.Get()) {
        castle->OnDamage.Remove(this, &PirateCaptain::Damage);
        castle->AddExtraDamage(-grantedDamage, TypeDamage::Cannonball);
    }
    grantedTo.Reset();
    grantedDamage = 0.0f;
}

}  // namespace game
