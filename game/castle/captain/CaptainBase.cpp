/*
 * Seats a captain by parenting it to the mount with no offset or rotation, and unseats it by
 * detaching.
 */
#include "game/castle/captain/CaptainBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/castle/core/CastleBase.h"

namespace game {

void CaptainBase::AbilityCheck() {}

void CaptainBase::AbilityApply() {}

void CaptainBase::Initialize(CastleBase* castle, engine::GameObject* mount) {
    // Stored before the mount check, so a captain without a mount still knows its castle.
    castleBase = castle;
    if (!mount) return;
    transform()->SetParent(mount->transform(), false);
    transform()->SetLocalPosition(engine::Vector3(0.0f));
    transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void CaptainBase::Disassembly() { transform()->SetParent(nullptr, true); }

}  // namespace game
