#pragma once
#include <memory>

#include "game/castle/captain/CaptainBase.h"

namespace game {

class NormalCaptainData;

// The plain captain: seated on the mount, no bonus.
class TobrekCaptain : public CaptainBase {
public:
    // Its record.
    std::shared_ptr<NormalCaptainData> date;
};

}  // namespace game
