/*
 * Computes easing curves, turning progress t from 0 to 1 into an eased fraction. EaseCurve picks
 * the formula by Ease value, with OutBounce and ElasticShift as helpers for the bounce and elastic
 * families. No state is kept; Back and Elastic results can leave the 0 to 1 range.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

// Four parabolas with one steepness, 2.75 squared, so the first reaches 1 at t = 1/2.75. Each
// later one is shifted to its own low point and meets its neighbours at 1. For t = 0.5 the second
// gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Phase offset of the Elastic wave; an amplitude under 1 cannot reach the ends, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The caller's amplitude is changed too. A quarter period is what the formula below gives for
    // amplitude 1.
    if (amplitude < 1.f) {
        amplitude = 1.f;
        return period / 4.f;
    }
    // Amplitude 2 with period 0.3 gives asin(0.5), a twelfth of a turn, so the shift is 0.025.
    return period / kTwoPi * std::asin(1.f / amplitude);
}

}  // namespace

// Elastic curves read a as amplitude and Back curves as overshoot; only Elastic uses period. The
// other curves ignore both.
float detail::EaseCurve(Ease ease, float t, float a, float period) {
    switch (ease) {
        case Ease::Linear:
        // EaseValue must work these two out itself; passing them back here would recurse without
        // end.
        case Ease::OutQuad: return EaseValue(ease, t);
        case Ease::InSine: return t >= 1.f ? 1.f : 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad:
            // Doubling t gives each half its own unit range. For t = 0.75, t becomes 1.5, then
            // 0.5, and the result is 0.875.
            t *= 2.f;
            if (t < 1.f) return 0.5f * t * t;
            t -= 1.f;
            return -0.5f * (t * (t - 2.f) - 1.f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.f; return t * t * t + 1.f;
        case Ease::InOutCubic:
            t *= 2.f;
            if (t < 1.f) return 0.5f * t * t * t;
            // Shifts the second half to -1..0, so the cube rises to 0 at the end: t = 0.75 gives
            // 0.5 * (-0.125 + 2) = 0.9375.
            t -= 2.f;
            return 0.5f * (t * t * t + 2.f);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of the shifted t, so it is negated here, unlike the cubic
        // and quintic forms.
        case Ease::OutQuart: t -= 1.f; return -(t * t * t * t - 1.f);
        case Ease::InOutQuart:
            t *= 2.f;
            if (t < 1.f) return 0.5f * t * t * t * t;
            t -= 2.f;
            return -0.5f * (t * t * t * t - 2.f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.f; return t * t * t * t * t + 1.f;
        case Ease::InOutQuint:
            t *= 2.f;
            if (t < 1.f) return 0.5f * t * t * t * t * t;
            t -= 2.f;
            return 0.5f * (t * t * t * t * t + 2.f);
        // The power is still 1/1024 at t = 0, so the start is pinned to 0.
        case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            t *= 2.f;
            if (t < 1.f) return 0.5f * std::pow(2.f, 10.f * (t - 1.f));
            return 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
        // The max keeps the square root from returning NaN when t goes slightly past 1.
        case Ease::InCirc: return -(std::sqrt(std::max(0.f, 1.f - t * t)) - 1.f);
        case Ease::OutCirc: t -= 1.f; return std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::InOutCirc:
            t *= 2.f;
            if (t < 1.f) return -0.5f * (std::sqrt(std::max(0.f, 1.f - t * t)) - 1.f);
            t -= 2.f;
            return 0.5f * (std::sqrt(std::max(0.f, 1.f - t * t)) + 1.f);
        case Ease::InElastic: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            // A period of 0 selects the default and also keeps the division below from being by
            // zero.
            const float p = period == 0.f ? 0.3f : period;
            // Must run before a is used, since it may raise it to 1.
            const float s = ElasticShift(a, p);
            t -= 1.f;
            return -(a * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            const float p = period == 0.f ? 0.3f : period;
            const float s = ElasticShift(a, p);
            return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / p) + 1.f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            const float p = period == 0.f ? 0.3f * 1.5f : period;
            const float s = ElasticShift(a, p);
            // Maps t to -1..1: the wave grows up to the midpoint, where the value is 0.5, and
            // fades after it.
            t = t * 2.f - 1.f;
            if (t < 0.f) return -0.5f * (a * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.f;
        }
        // Negative at first, which makes the pull-back: a = 2 at t = 0.5 gives 0.25 * (1.5 - 2) =
        // -0.125.
        case Ease::InBack: return t * t * ((a + 1.f) * t - a);
        case Ease::OutBack: t -= 1.f; return t * t * ((a + 1.f) * t + a) + 1.f;
        case Ease::InOutBack: {
            const float s = a * 1.525f;
            t *= 2.f;
            if (t < 1.f) return 0.5f * (t * t * ((s + 1.f) * t - s));
            t -= 2.f;
            return 0.5f * (t * t * ((s + 1.f) * t + s) + 2.f);
        }
        // OutBounce mirrored in time and value: t = 0.5 gives 1 - 0.765625 = 0.234375.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1.f - OutBounce(1.f - t * 2.f)) * 0.5f;
            return OutBounce(t * 2.f - 1.f) * 0.5f + 0.5f;
    }
    // Reached only by an Ease value without a case above, which then behaves linearly.
    return t;
}

}  // namespace engine
