#pragma once
#include <memory>

#include "engine/core/Prefab.h"

namespace game {
class ChassisData;
}  // namespace game

namespace content {

// Legs of the spider chassis, three a side.
inline constexpr int kSpiderLegs = 6;

// One level of the spider chassis: the frame rides on the hidden drive sphere like a wheeled one,
// and six legs walk it: their feet step to targets ahead of the body (a two-bone solve bends each
// leg to its foot), every landing stomps what is under the foot and leaves a footprint, and the
// body with the castle on it rides among the feet. The record is named weakly (it owns its
// templates).
engine::Prefab SpiderChassisTemplate(int level, const std::weak_ptr<game::ChassisData>& record);

}  // namespace content
