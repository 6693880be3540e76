/*
 * Needs no braking, as the base's Move caps each step.
 */
#include "engine/nav/PathAgent.h"

namespace engine {

float PathAgent::NextSpeed(float, float, bool hold, float) const { return hold ? 0.0f : maxSpeed; }

}  // namespace engine
