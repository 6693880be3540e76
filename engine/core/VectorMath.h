#pragma once
#include "engine/core/Types.h"

namespace engine {

// (0, 0, 0).
inline constexpr Vector3 Vec3Zero{0.0f, 0.0f, 0.0f};
// (1, 1, 1).
inline constexpr Vector3 Vec3One{1.0f, 1.0f, 1.0f};
// World up, +y.
inline constexpr Vector3 Vec3Up{0.0f, 1.0f, 0.0f};
// World down, -y.
inline constexpr Vector3 Vec3Down{0.0f, -1.0f, 0.0f};
// World forward, +z.
inline constexpr Vector3 Vec3Forward{0.0f, 0.0f, 1.0f};
// World back, -z.
inline constexpr Vector3 Vec3Back{0.0f, 0.0f, -1.0f};
// World right, +x.
inline constexpr Vector3 Vec3Right{1.0f, 0.0f, 0.0f};
// World left, -x.
inline constexpr Vector3 Vec3Left{-1.0f, 0.0f, 0.0f};

// Vectors shorter than this normalise to zero instead of blowing up.
inline constexpr float kNormalizeEpsilon = 1e-5f;

// Unit vector along v; zero when v is shorter than kNormalizeEpsilon.
Vector3 Normalize(const Vector3& v);
// Length of v.
float Magnitude(const Vector3& v);
// Squared length of v (cheap comparisons).
float SqrMagnitude(const Vector3& v);
// Distance between two points.
float Distance(const Vector3& a, const Vector3& b);
// Dot product.
float Dot(const Vector3& a, const Vector3& b);
// Cross product; with x right, y up, z forward, Cross(forward, right) is up.
Vector3 Cross(const Vector3& a, const Vector3& b);
// a + (b - a) * t with t limited to [0, 1].
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// a + (b - a) * t for any t.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Current moved in a straight line towards target by at most maxDistanceDelta, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// v shortened to maxLength when it is longer.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// v projected onto the line along onNormal; zero for a zero normal.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v with its component along planeNormal removed.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// direction mirrored off a surface with the given unit normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// Unsigned angle between two directions in degrees, 0..180; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to` in degrees, positive when the turn is the one AngleAxis makes about axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// Componentwise product.
Vector3 Scale(const Vector3& a, const Vector3& b);
// Spring-damper approach of current to target (see Mathf::SmoothDamp); the step's length is capped
// at maxSpeed * smoothTime.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);

// Unit vector along v; zero when v is shorter than kNormalizeEpsilon.
Vector2 Normalize(const Vector2& v);
// Length of v.
float Magnitude(const Vector2& v);
// Distance between two points.
float Distance(const Vector2& a, const Vector2& b);
// a + (b - a) * t with t limited to [0, 1].
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);

}  // namespace engine
