#pragma once
#include "engine/core/Types.h"

namespace engine {

// The rotation that changes nothing.
Quaternion Identity();
// Rotation by Euler angles in degrees, applied z first, then x, then y (q = qy * qx * qz).
Quaternion Euler(float x, float y, float z);
// Rotation by Euler angles in degrees (x, y, z), applied z, x, y.
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles(q)) turns like q.
Vector3 EulerAngles(const Quaternion& q);
// Rotation of `degrees` about axis (normalised here); with y up, +90 about up turns forward into right.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose z axis points along forward and whose y axis leans towards up. A zero forward gives
// the identity; a forward parallel to up still gives a rotation that points z along forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
// Shortest rotation that turns direction `from` into direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// `from` turned towards `to` by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
// Spherical interpolation along the shortest arc, t limited to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Spherical interpolation along the shortest arc for any t.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shortest arc, t limited to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// The opposite rotation.
Quaternion Inverse(const Quaternion& q);
// Angle in degrees, 0..180, needed to turn a into b.
float Angle(const Quaternion& a, const Quaternion& b);
// Dot product of the four components.
float Dot(const Quaternion& a, const Quaternion& b);
// Unit-length copy of q; the identity for a zero quaternion.
Quaternion Normalize(const Quaternion& q);
// v turned by q.
Vector3 Rotate(const Quaternion& q, const Vector3& v);

}  // namespace engine
