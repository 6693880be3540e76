#include "engine/tween/RotationPlugin.h"

#include <utility>

#include "engine/core/QuaternionMath.h"

namespace engine {

RotationPlugin::RotationPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               EndFunction end)
    : getter_(std::move(getter)), setter_(std::move(setter)), endFunction_(std::move(end)) {}

void RotationPlugin::Begin(bool relative) {
    if (fromSet_) return;
    start_ = getter_();
    end_ = endFunction_(start_, relative);
}

void RotationPlugin::MakeFrom(bool relative) {
    end_ = getter_();
    start_ = endFunction_(end_, relative);
    fromSet_ = true;
    setter_(start_);
}

void RotationPlugin::Apply(float eased, int) {
    // Unclamped, so Back and Elastic eases overshoot the end orientation as they do positions.
    setter_(Normalize(SlerpUnclamped(start_, end_, eased)));
}

}  // namespace engine
