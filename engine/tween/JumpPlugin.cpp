/*
 * Begin reads the start and settles the end, and Apply then writes a point on the straight line
 * between them with the hop height added to y.
 */
#include "engine/tween/JumpPlugin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

JumpPlugin::JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                       int jumps)
    : getter_(std::move(getter)), setter_(std::move(setter)), given_(end), power_(power), jumps_(std::max(1, jumps)) {}

void JumpPlugin::Begin(bool relative) {
    start_ = getter_();
    end_ = relative ? start_ + given_ : given_;
}

void JumpPlugin::Apply(float eased, int increments) {
    const Vector3 offset = (end_ - start_) * float(increments);
    Vector3 p = start_ + (end_ - start_) * eased + offset;
    // Each hop is one parabola: up and down again within its share of the progress.
    if (eased > 0.f && eased < 1.f) {
        // With 2 jumps, eased 0.25 gives hop 0.5 and u 0.5, so 4 * 0.5 * 0.5 = 1 and y gains the
        // full power.
        const float hop = eased * float(jumps_);
        const float u = hop - std::floor(hop);
        p.y += power_ * 4.f * u * (1.f - u);
    }
    setter_(p);
}

}  // namespace engine
