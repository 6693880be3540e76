/*
 * Both overrides forward unchanged to CastleBodyBase, so an enemy body subscribes and unsubscribes
 * exactly as the base does.
 */
#include "game/castle/core/EnemyCastleBody.h"

namespace game {

void EnemyCastleBody::Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) {
    CastleBodyBase::Initialize(castle, configuration);
}

void EnemyCastleBody::Disassembly() { CastleBodyBase::Disassembly(); }

}  // namespace game
