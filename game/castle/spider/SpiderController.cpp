/*
 * Estimates nearby surface by averaging the hits of thin sphere sweeps, and separately smooths the
 * body's motion from one physics step to the next. Both estimators seed their sums with the given
 * point and up and a count of one, so a probe that hits nothing returns its input and the division
 * never meets zero. The motion half lives in Start and FixedUpdate, which share lastPosition and
 * lastVelocity; Start has to seed the position before the first step measures against it.
 */
#include "game/castle/spider/SpiderController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

constexpr float kPhi = 1.618034f;
constexpr float kThin = 0.01f;

// Adds a sweep's hit to the running sums.
void Probe(const engine::Vector3& from, const engine::Vector3& direction, float reach,
           std::array<engine::Vector3, 2>& sums, int& count) {
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(from, kThin, direction, hit, reach)) return;
    sums[0] += hit.point;
    sums[1] += hit.normal;
    ++count;
}

}  // namespace

std::vector<engine::Vector3> SpiderController::GetIcoSphereCoords(int depth) {
    // 12 x 4^depth outgrows an int at depth 15 and memory long before; below 0 is no subdivision.
    const int used = std::clamp(depth, 0, kMaxIcoDepth);
    if (used != depth)
        engine::Debug::LogWarning("GetIcoSphereCoords: depth " + std::to_string(depth) + " clamped to " +
                                  std::to_string(used));
    // The shift multiplies by four per depth: depth 0 gives 12 entries and depth 2 gives 12 << 4 =
    // 192.
    std::vector<engine::Vector3> coords(size_t(12) << (2 * used), engine::Vector3(0.0f));
    // These corners are about 1.9 long, not unit vectors, so a caller that wants directions must
    // normalise them.
    const engine::Vector3 vertices[12] = {
        {kPhi, 1, 0},   {-kPhi, -1, 0}, {-1, 0, kPhi}, {0, -kPhi, 1}, {-kPhi, 1, 0}, {1, 0, kPhi},
        {-1, 0, -kPhi}, {0, kPhi, -1},  {kPhi, -1, 0}, {1, 0, -kPhi}, {0, kPhi, 1},  {0, -kPhi, -1},
    };
    std::copy(std::begin(vertices), std::end(vertices), coords.begin());
    return coords;
}

std::array<engine::Vector3, 2> SpiderController::GetClosestPointIco(const engine::Vector3& point,
                                                                    const engine::Vector3& up, float halfRange) {
    std::array<engine::Vector3, 2> result{point, up};
    int count = 1;
    const std::vector<engine::Vector3> directions = GetIcoSphereCoords(0);
    raysNb = int32_t(directions.size());
    for (const engine::Vector3& d : directions)
        Probe(point + up * 0.15f, engine::Normalize(d), 2.0f * halfRange, result, count);
    // The input weighs as much as one hit: heights 0 (given), 0.3 and 0.6 average to 0.3. The
    // averaged normal is not normalised again and can be shorter than one.
    result[0] /= float(count);
    result[1] /= float(count);
    return result;
}

std::array<engine::Vector3, 2> SpiderController::GetClosestPoint(const engine::Vector3& point,
                                                                 const engine::Vector3& forward,
                                                                 const engine::Vector3& up, float halfRange,
                                                                 float eccentricity, float offset1, float offset2,
                                                                 int rayAmount) {
    std::array<engine::Vector3, 2> result{point, up};
    int count = 1;
    const engine::Vector3 right = engine::Cross(up, forward);
    for (int i = 0; i < rayAmount; ++i) {
        // The half step centres each ray in its sector: four rays point at 45, 135, 225 and 315
        // degrees. With no rays the loop is skipped and the input comes back.
        const float theta = 2.0f * engine::Mathf::PI / float(rayAmount) * (float(i) + 0.5f);
        const engine::Vector3 d = (right * std::cos(theta) + forward * std::sin(theta)) * eccentricity - up;
        const engine::Vector3 w = engine::ProjectOnPlane(d, up);
        // Starts above the point on the side opposite the ray's lean, so the sweep slants inward.
        // With perpendicular unit axes, eccentricity 0.2 and halfRange 1, it starts 1 up and 0.4
        // out, and passes the point's level 0.2 out.
        const engine::Vector3 base = point - (d + w) * halfRange;
        const engine::Vector3 along = engine::Normalize(d);
        const engine::Vector3 side = engine::Normalize(w);
        // Offsets are in hundredths of a unit and shift the start toward the axis: 25 moves it by
        // 0.25.
        Probe(base + side * offset1 / 100.0f, along, 2.0f * halfRange, result, count);
        Probe(base + side * offset2 / 100.0f, along, 2.0f * halfRange, result, count);
    }
    result[0] /= float(count);
    result[1] /= float(count);
    return result;
}

void SpiderController::Start() {
    velocity = engine::Vector3(0.0f);
    forward = transform()->forward();
    upward = transform()->up();
    lastRot = transform()->rotation();
    // Measured from where the body starts, not from the world origin.
    lastPosition = transform()->position();
}

void SpiderController::FixedUpdate() {
    // Without the clamp a smoothness of -1 would make the divisor below zero.
    const float weight = std::max(smoothness, 0.0f);
    const engine::Vector3 position = transform()->position();
    // With weight 5, an old velocity of 0.1 and a move of 0.4 give (0.5 + 0.4) / 6 = 0.15.
    velocity = (velocity * weight + (position - lastPosition)) / (weight + 1.0f);
    // A nearly still body keeps its last velocity instead of fading to zero.
    if (engine::Magnitude(velocity) < 0.00025f) velocity = lastVelocity;
    lastPosition = position;
    lastVelocity = velocity;
    lastRot = transform()->rotation();
}

}  // namespace game
