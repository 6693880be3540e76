#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace game {

// A legged body's smoothed velocity, and probes for the surface around a point (the closest
// ground point and its normal, from rays cast all around it).
class SpiderController : public engine::Behaviour {
public:
    float _speed = 3.0f;
    // Weight of the old velocity against the last physics step's motion; below 0 counts as 0.
    float smoothness = 5.0f;
    int32_t raysNb = 8;
    float raysEccentricity = 0.2f;
    float outerRaysOffset = 2.0f;
    float innerRaysOffset = 25.0f;
    // Smoothed motion per physics step.
    engine::Vector3 velocity{0.0f};
    engine::Vector3 lastVelocity{0.0f};
    engine::Vector3 lastPosition{0.0f};
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    engine::Vector3 upward{0.0f, 1.0f, 0.0f};
    engine::Quaternion lastRot{1.0f, 0.0f, 0.0f, 0.0f};

    // Deepest subdivision the ico-sphere list is made for (12 x 4^5 entries).
    static constexpr int kMaxIcoDepth = 5;

    // 12 x 4^depth positions, the first 12 the vertices of an icosahedron; the depth is clamped to
    // 0..kMaxIcoDepth.
    std::vector<engine::Vector3> GetIcoSphereCoords(int depth);
    // [point, normal]: the mean of the given point and up with every surface hit by thin sweeps
    // from just above the point along the twelve icosahedron directions.
    std::array<engine::Vector3, 2> GetClosestPointIco(const engine::Vector3& point, const engine::Vector3& up,
                                                      float halfRange);
    // [point, normal]: the mean of the given point and up with every surface hit by a ring of
    // rayAmount downward sweeps, each from two offsets.
    static std::array<engine::Vector3, 2> GetClosestPoint(const engine::Vector3& point, const engine::Vector3& forward,
                                                          const engine::Vector3& up, float halfRange,
                                                          float eccentricity, float offset1, float offset2,
                                                          int rayAmount);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
