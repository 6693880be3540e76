#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class FollowRig;
class Transform;
}  // namespace engine

namespace game {

// Widens the follow rig's field of view with the speed of what it follows: more for sideways
// motion along world X, less for motion along world Z.
class DynamicFOV : public engine::Behaviour {
public:
    // The rig whose field of view is driven.
    engine::Ref<engine::FollowRig> virtualCamera;
    // Extra degrees at full speed along world X.
    float horizontalFOVBoost = 20.0f;
    // Per second: how fast the sideways boost follows its target.
    float horizontalResponseSpeed = 5.0f;
    // Extra degrees at full speed along world Z.
    float forwardBackwardFOVBoost = 10.0f;
    // Per second: how fast the forward/backward boost follows its target.
    float forwardBackwardResponseSpeed = 3.0f;
    // Speed at which the boosts are full.
    float maxSpeedForBoost = 10.0f;
    // Below this speed the boost targets are 0.
    float minSpeedThreshold = 0.1f;
    // Per second: smoothing rate of the measured velocity.
    float velocitySmoothing = 5.0f;
    // What the rig follows.
    engine::Ref<engine::Transform> playerTransform;
    // Its position one frame ago.
    engine::Vector3 lastPosition{0.0f};
    // Raw velocity of the last frame.
    engine::Vector3 currentVelocity{0.0f};
    // Smoothed velocity.
    engine::Vector3 smoothedVelocity{0.0f};
    // Degrees the sideways boost is heading for.
    float targetHorizontalBoost = 0.0f;
    // Degrees of sideways boost now.
    float currentHorizontalBoost = 0.0f;
    // Degrees the forward/backward boost is heading for.
    float targetForwardBackwardBoost = 0.0f;
    // Degrees of forward/backward boost now.
    float currentForwardBackwardBoost = 0.0f;
    // The rig's field of view before any boost.
    float baseFOV = 0.0f;
    // Horizontal length of the smoothed velocity.
    float currentTotalSpeed = 0.0f;

    // Both boost sizes, each at least 0.
    void SetFOVBoosts(float horizontal, float forwardBackward);
    // The field of view without boosts; applied to the rig at once.
    void SetBaseFOV(float value);
    // The rig's field of view from the base and the current boosts.
    void ApplyFOV();
    // Keeps designer values in their sensible ranges.
    void OnValidate();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Follow(engine::Transform* target);
};

}  // namespace game
