/*
 * Turns a drive kind and its steering input into a speed factor, with 1 for kinds that have no
 * case.
 */
#include "game/castle/chassis/ChassisData.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

namespace game {

float ChassisData::GetSpeedMultiplier(engine::Vector2 inputDirection) const {
    switch (chassisType) {
        case ChassisType::SpiderLegs: return std::clamp(engine::Magnitude(inputDirection) * 1.2f, 0.8f, 1.2f);
        // Straight input gives 1.0, full sideways input 0.7.
        case ChassisType::Caterpillar: return 0.7f + 0.3f * engine::Mathf::Clamp01(1.0f - std::abs(inputDirection.x));
        default: return 1.0f;
    }
}

}  // namespace game
