#pragma once
#include <cstdint>

namespace engine {

// The standard easing curves a tween can follow.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back eases and amplitude of the Elastic ones unless a tween sets its own.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1]; every curve gives 0 at 0 and 1 at 1. Back and Elastic leave the
// range in between. A period of 0 means the Elastic default.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);

}  // namespace engine
