#pragma once
#include <limits>
#include <tuple>
#include <type_traits>

namespace engine::Mathf {

// Half a turn in radians.
inline constexpr float PI = 3.14159265358979323846f;
// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = PI / 180.0f;
// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal): the "anything but zero" threshold.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// Positive infinity, the default for "no limit".
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// Negative infinity.
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Value limited to [min, max].
float Clamp(float value, float min, float max);
// Value limited to [min, max].
int Clamp(int value, int min, int max);
// Value limited to [0, 1].
float Clamp01(float value);
// a + (b - a) * t with t limited to [0, 1].
float Lerp(float a, float b, float t);
// a + (b - a) * t for any t.
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Current moved towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Like MoveTowards, but for angles in degrees that wrap at 360.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Spring-damper approach of current to target in about smoothTime seconds; currentVelocity is
// the caller's state between calls. A non-positive deltaTime leaves everything as it is.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// Hermite interpolation from..to with eased ends, t limited to [0, 1].
float SmoothStep(float from, float to, float t);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float f);
// True when a and b are equal within a small relative tolerance.
bool Approximately(float a, float b);
// Nearest integer, ties to even; values outside the int range saturate, NaN gives 0.
int RoundToInt(float f);
// Largest integer not above f; saturates like RoundToInt.
int FloorToInt(float f);
// Smallest integer not below f; saturates like RoundToInt.
int CeilToInt(float f);
// Nearest whole value, ties to even.
float Round(float f);
// Largest whole value not above f.
float Floor(float f);
// Smallest whole value not below f.
float Ceil(float f);
// Absolute value.
float Abs(float f);
// Absolute value.
int Abs(int value);
// The smaller value.
float Min(float a, float b);
// The smaller value.
int Min(int a, int b);
// The larger value.
float Max(float a, float b);
// The larger value.
int Max(int a, int b);
// Square root.
float Sqrt(float f);
// f raised to p.
float Pow(float f, float p);
// Sine of radians.
float Sin(float radians);
// Cosine of radians.
float Cos(float radians);
// Angle in radians of the point (x, y).
float Atan2(float y, float x);
// Smooth, deterministic 2D noise in [0, 1]; whole-number coordinates give 0.5.
float PerlinNoise(float x, float y);

namespace detail {
template <typename... T>
inline constexpr bool kMixedArithmetic = (std::is_arithmetic_v<T> && ...) &&
                                         !(std::is_same_v<T, std::tuple_element_t<0, std::tuple<T...>>> && ...);
template <typename... T>
inline constexpr bool kAnyFloating = (std::is_floating_point_v<T> || ...);
}  // namespace detail

// Mixed argument types (Clamp(speed, 0, 1)) pick the float version when any argument is floating
// point and the int version otherwise, instead of failing as ambiguous.
template <typename V, typename A, typename B>
requires detail::kMixedArithmetic<V, A, B>
auto Clamp(V value, A min, B max) {
    if constexpr (detail::kAnyFloating<V, A, B>)
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    else
        return Clamp(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
}
// Mixed argument types pick the float or int version as Clamp does.
template <typename A, typename B>
requires detail::kMixedArithmetic<A, B>
auto Min(A a, B b) {
    if constexpr (detail::kAnyFloating<A, B>)
        return Min(static_cast<float>(a), static_cast<float>(b));
    else
        return Min(static_cast<int>(a), static_cast<int>(b));
}
// Mixed argument types pick the float or int version as Clamp does.
template <typename A, typename B>
requires detail::kMixedArithmetic<A, B>
auto Max(A a, B b) {
    if constexpr (detail::kAnyFloating<A, B>)
        return Max(static_cast<float>(a), static_cast<float>(b));
    else
        return Max(static_cast<int>(a), static_cast<int>(b));
}

}  // namespace engine::Mathf
