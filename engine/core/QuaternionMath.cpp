/*
 * Builds, converts and blends rotations held as quaternions with w first, taking degrees from
 * callers and working in radians. The builders that start from directions normalise their input
 * and fall back on the identity when a direction has no length, so a bad axis gives no turn. The
 * blending functions first pick the sign of one end, because q and -q stand for the same rotation.
 * No state is kept between calls.
 */
#include "engine/core/QuaternionMath.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

namespace engine {

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = AngleAxis(x, Vec3Right);
    const Quaternion qy = AngleAxis(y, Vec3Up);
    const Quaternion qz = AngleAxis(z, Vec3Forward);
    // The rightmost factor acts on a vector first. EulerAngles takes apart this same product, so
    // the two must change together.
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5 at once, while -90 stays -90 and becomes 270
    // below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Tiny negative inputs round up to exactly 360 in float.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // m = Ry * Rx * Rz; m[column][row] in glm's layout.
    const glm::mat3 m = glm::mat3_cast(Normalize(q));
    // Rounding can push the matrix entry just past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    // asin only covers -90 to 90, so angles may come back in another form for the same rotation:
    // Euler(100, 0, 0) reads as (80, 180, 180).
    float x = std::asin(sinX);
    float y;
    float z;
    // Both atan2 calls divide out a common cos(x). Near 90 degrees it fades to zero and they would
    // read only rounding noise.
    if (std::fabs(sinX) < 0.9999995f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis, so z takes none of it.
        x = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // With z set to 0 the first column is (cos y, 0, -sin y). Euler(90, 30, 10) therefore
        // reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == Vec3Zero) return Identity();
    // A quaternion acts on both sides of the vector, so it holds half the angle: 90 degrees about
    // up is about (0.707, 0, 0.707, 0).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vec3Zero) return Identity();
    const Vector3 x = Normalize(Cross(up, z));
    // Forward along up (or no up at all): the shortest turn from world forward is as good as any.
    if (x == Vec3Zero) return FromToRotation(Vec3Forward, z);
    // z and x are already unit length and at right angles, so y needs no normalising.
    const Vector3 y = Cross(z, x);
    return Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == Vec3Zero || b == Vec3Zero) return Identity();
    const float cosine = Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite directions: half a turn about any axis at right angles to them.
        Vector3 axis = Cross(Vec3Right, a);
        // When a lies along the x axis the first cross product vanishes, and up is then certain to
        // be at right angles to it.
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Vec3Up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Cross(a, b);
    // This is the half-angle quaternion scaled by a common factor, so normalising it avoids any
    // trigonometry. Forward to right has cosine 0 and gives (1, 0, 1, 0), which is 90 degrees
    // about up. Near opposite directions it shrinks to zero, hence the branch above.
    return Normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the arc: 30 degrees out of 90 gives t = 1/3. A step longer
    // than the arc is cut to 1.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion from = Normalize(a);
    Quaternion to = Normalize(b);
    float cosine = Dot(from, to);
    // A negative dot product means the ends lie on opposite signs; flipping one takes the short
    // way round.
    if (cosine < 0.0f) {
        to = -to;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the arc is a line and sin() would divide by almost zero.
        return Normalize(Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                    from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
    }
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    // The weights keep the turning speed even. At t = 0 they are 1 and 0; at t = 0.5 with theta at
    // 60 degrees both are about 0.577.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(
        Quaternion(wa * from.w + wb * to.w, wa * from.x + wb * to.x, wa * from.y + wb * to.y, wa * from.z + wb * to.z));
}

// For unit inputs this agrees with Slerp at t = 0, 0.5 and 1, but the turning speed in between is
// uneven.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const Quaternion to = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(
        Quaternion(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product of unit quaternions is the cosine of half the angle, and its sign carries no
    // meaning.
    const float cosine = Mathf::Min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    // Turns below roughly 0.16 degrees count as zero, which also makes RotateTowards finish
    // exactly on its target.
    if (cosine > 1.0f - 1e-6f) return 0.0f;
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    // An infinite or NaN length also ends here, so such values do not spread through the division.
    if (length < Mathf::Epsilon * 8.0f || !std::isfinite(length)) return Identity();
    return Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
