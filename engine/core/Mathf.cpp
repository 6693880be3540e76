/*
 * Scalar math in which the functions build on one another: clamping and wrapping carry the
 * interpolation, angle steps and smoothing, while integer conversion and gradient noise have their
 * own private helpers. Nothing is remembered between calls; SmoothDamp's velocity is held by the
 * caller. Angle steps go through Repeat and DeltaAngle and so take the short way round.
 */
#include "engine/core/Mathf.h"

#include <cmath>
#include <cstdint>

namespace engine::Mathf {

// NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A reversed range works too: a 20, b 10, value 15 gives -5 / -10 =
    // 0.5.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// A negative maxDelta moves current away from target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by at most 15, delta is 20 and the result is
    // 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    // Repeat makes the difference non-negative first: 350 to 10 gives -340, then 20; 10 to 350
    // gives 340, then -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Repeat(float t, float length) {
    // Floor, unlike truncation, wraps negatives upwards: t -1 with length 3 gives -1 + 3 = 2.
    const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // Rounding can land exactly on length; the range is half-open.
    return r >= length ? 0.0f : r;
}

float PingPong(float t, float length) {
    // One full cycle is twice the length: t 4 with length 3 gives 3 - |4 - 3| = 2.
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Written as a negation so that a NaN deltaTime also returns here.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within (0, 1] for the positive x used here.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; an infinite maxSpeed leaves it unchanged.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // The two tests agree when output has passed the target: rising from 0 to 10, an output of
        // 10.2 gives true and true. Zeroing the velocity keeps the next call from carrying on past
        // it.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Computes 3t² - 2t³, so t 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
    // The Epsilon term keeps the tolerance above zero, so 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

namespace {
// Float to int without undefined behaviour for values the int cannot hold.
int SaturatingToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // This is 2^31, one above the largest int, which a float cannot hold exactly. The lower bound
    // is exact and itself a valid int, hence the strict comparison there.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float f) { return SaturatingToInt(std::nearbyint(f)); }
int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

float Round(float f) { return std::nearbyint(f); }
float Floor(float f) { return std::floor(f); }
float Ceil(float f) { return std::ceil(f); }

float Abs(float f) { return std::fabs(f); }
int Abs(int value) {
    // Negating the smallest int would overflow, so the result saturates.
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return value < 0 ? -value : value;
}

float Min(float a, float b) { return a < b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

float Sqrt(float f) { return std::sqrt(f); }
float Pow(float f, float p) { return std::pow(f, p); }
float Sin(float radians) { return std::sin(radians); }
float Cos(float radians) { return std::cos(radians); }
float Atan2(float y, float x) { return std::atan2(y, x); }

namespace {
// Lattice hash: the same corner always picks the same gradient, on every platform.
uint32_t HashCorner(int32_t x, int32_t y) {
    // Unsigned arithmetic wraps by definition, so negative corners hash without signed overflow.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float CornerDot(int32_t ix, int32_t iy, float dx, float dy) {
    static constexpr float kGradients[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const float* g = kGradients[HashCorner(ix, iy) & 7u];
    return g[0] * dx + g[1] * dy;
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join without
// a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    // Past 2^24 floats have no fraction left, so folding far coordinates loses nothing.
    constexpr float kFar = 1073741824.0f;
    // The limit keeps both the int cast and the ix + 1 below within range. Floor puts x -0.25 in
    // cell -1 with dx 0.75.
    const float fx = std::floor(Clamp(x, -kFar, kFar));
    const float fy = std::floor(Clamp(y, -kFar, kFar));
    const int32_t ix = static_cast<int32_t>(fx);
    const int32_t iy = static_cast<int32_t>(fy);
    const float dx = Clamp(x, -kFar, kFar) - fx;
    const float dy = Clamp(y, -kFar, kFar) - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each corner gets the offset measured from itself, hence dx - 1 for the right-hand ones.
    const float bottom = LerpUnclamped(CornerDot(ix, iy, dx, dy), CornerDot(ix + 1, iy, dx - 1, dy), u);
    const float top = LerpUnclamped(CornerDot(ix, iy + 1, dx, dy - 1), CornerDot(ix + 1, iy + 1, dx - 1, dy - 1), u);
    return Clamp01(0.5f + 0.5f * LerpUnclamped(bottom, top, v));
}

}  // namespace engine::Mathf
