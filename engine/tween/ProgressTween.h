#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// A tween of a 0-to-1 progress that no object holds: step gets the eased progress at every update.
// It owns its update callback, so callers add a start, completion or link, never another update.
TweenHandle ProgressTween(float duration, std::function<void(float progress)> step);

// Moves `moved` a linearly growing share of the way to wherever `goal` is at each update, so it
// lands on a goal that may itself be moving. Stops moving once either is destroyed; none without
// a transform to move.
TweenHandle ChaseTween(Transform* moved, Transform* goal, float duration);

}  // namespace engine
