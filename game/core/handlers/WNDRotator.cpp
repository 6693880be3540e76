/*
 * Turns the transform without a delta-time factor, so step length sets the pace.
 */
#include "game/core/handlers/WNDRotator.h"

#include "engine/core/Transform.h"

namespace game {

void WNDRotator::FixedUpdate() { transform()->Rotate(rotationSpeed); }

}  // namespace game
