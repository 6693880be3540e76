#pragma once
#include "game/castle/core/CastleBodyBase.h"

namespace game {

// The enemies' body: the base behaviour only.
class EnemyCastleBody : public CastleBodyBase {
public:
    void Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) override;
    void Disassembly() override;
};

}  // namespace game
