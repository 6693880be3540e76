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

namespace detail {
// Every curve but the two EaseValue works out itself.
float EaseCurve(Ease ease, float t, float overshootOrAmplitude, float period);
}  // namespace detail

// Eased progress for t in [0, 1]; every curve gives 0 at 0 and 1 at 1. Back and Elastic leave the
// range in between. A period of 0 means the Elastic default.
inline float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f) {
    // The default curve and the plain one run every frame for most tweens, so they skip the call.
    if (ease == Ease::OutQuad) return -t * (t - 2.f);
    if (ease == Ease::Linear) return t;
    return detail::EaseCurve(ease, t, overshootOrAmplitude, period);
}

}  // namespace engine
