#pragma once
#include "engine/core/Component.h"

namespace game {

// Kept for the front ram's designers: its first-frame and per-frame steps do nothing yet.
class DetectingFrontRamTarget : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
