#include "game/castle/entity/Player.h"

#include "game/core/castledate/UpgradeData_Basic.h"

namespace game {

void Player::Damage(float value, TypeDamage typeDamage) { OnDamageTaken.Invoke(value, typeDamage); }

void Player::OnDestroy() {
    // A replaced chassis must not stay subscribed to the castle's record; no OnDeath here, so the
    // castle never takes a chassis swap for a death.
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Lives.Remove(this, &Player::Upgrade_Lives);
}

}  // namespace game
