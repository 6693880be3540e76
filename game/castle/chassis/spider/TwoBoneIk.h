#pragma once
#include "engine/core/Types.h"

namespace game {

// Where the middle and end joints of a two-bone limb go so that its end reaches a target.
struct TwoBonePose {
    engine::Vector3 joint{0.0f};
    engine::Vector3 end{0.0f};
    // The target lay within the limb's reach (the end sits on it).
    bool reached = false;
};

// Solves a two-bone limb rooted at `root` with bone lengths `upper` and `lower`: the end goes to
// the target, or as near as the limb reaches along the line to it; the middle joint bends towards
// `bendHint` (a direction, taken square to the root-target line). Bone lengths always hold.
TwoBonePose SolveTwoBone(const engine::Vector3& root, const engine::Vector3& target, float upper, float lower,
                         const engine::Vector3& bendHint);

}  // namespace game
