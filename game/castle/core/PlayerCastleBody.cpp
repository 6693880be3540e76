#include "game/castle/core/PlayerCastleBody.h"

namespace game {

void PlayerCastleBody::Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) {
    CastleBodyBase::Initialize(castle, configuration);
}
void PlayerCastleBody::Disassembly() { CastleBodyBase::Disassembly(); }
void PlayerCastleBody::BindChassis(ChassisBase* chassis) { CastleBodyBase::BindChassis(chassis); }
void PlayerCastleBody::OnAddExtra(float, BonusType) {}
void PlayerCastleBody::SetZonesOwner(ChassisBase*) {}

}  // namespace game
