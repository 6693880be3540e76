#pragma once
#include <string>

#include "game/castle/captain/CaptainDataBase.h"

namespace game {

// Record of the plain captain, who grants nothing.
class NormalCaptainData : public CaptainDataBase {
public:
    // Empty: there is nothing to describe.
    std::string AbilityDescription() const override;
};

}  // namespace game
