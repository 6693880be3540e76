#pragma once
#include "engine/nav/PathAgentBase.h"

namespace engine {

// The path-follower agent: walks its route at exactly maxSpeed and halts at once when stopped.
class PathAgent : public PathAgentBase {
protected:
    float NextSpeed(float currentSpeed, float distanceToStop, bool hold, float deltaTime) const override;
};

}  // namespace engine
