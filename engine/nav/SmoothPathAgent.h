#pragma once
#include "engine/nav/PathAgentBase.h"

namespace engine {

// The second path-agent kind: speeds up and brakes with a limited acceleration, coming to rest
// exactly at the stop distance, and coasts to a halt when stopped instead of freezing.
class SmoothPathAgent : public PathAgentBase {
public:
    // Largest change of speed per second, in world units per second squared.
    float acceleration = 8.0f;

protected:
    float NextSpeed(float currentSpeed, float distanceToStop, bool hold, float deltaTime) const override;
};

}  // namespace engine
