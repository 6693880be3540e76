#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Moves the foot targets of a legged body one leg at a time: the leg whose foot lags furthest
// behind where the body's motion wants it steps, along a low arc, onto the surface found ahead.
//
// The foot targets are children of the body, their local positions the rest positions; on the
// first frame they are moved out to a holder at the scene root, so planted feet stay put.
class SpiderProceduralAnimation : public engine::Behaviour {
public:
    // The foot targets.
    std::vector<engine::Ref<engine::Transform>> legTargets;
    // A foot further than this from where it should be steps.
    float stepSize = 0.15f;
    // Physics steps per step; also the weight of the old velocity. Below 0 counts as 0.
    int32_t smoothness = 8;
    float stepHeight = 0.15f;
    float sphereCastRadius = 0.125f;
    bool bodyOrientation = true;
    float raycastRange = 1.5f;
    std::vector<engine::Vector3> defaultLegPositions;
    std::vector<engine::Vector3> lastLegPositions;
    engine::Vector3 lastBodyUp{0.0f, 1.0f, 0.0f};
    // Only the first entry is used: one step at a time for the whole body.
    std::vector<bool> legMoving;
    int32_t nbLegs = 0;
    engine::Vector3 velocity{0.0f};
    engine::Vector3 lastVelocity{0.0f};
    engine::Vector3 lastBodyPos{0.0f};
    float velocityMultiplier = 15.0f;

    // [hit point, normal] of a ball swept down onto the surface from above the point, or
    // [point, zero] when nothing is there.
    std::array<engine::Vector3, 2> MatchToSurfaceFromAbove(const engine::Vector3& point, float halfRange,
                                                           const engine::Vector3& up) const;
    // Steps finished since the start.
    int StepsTaken() const { return stepsTaken; }
    // The leg stepping now, or -1.
    int SteppingLeg() const { return stepping.leg; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Step {
        int leg = -1;
        int done = 0;
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
    };

    // Starts the step of a leg and makes its first move.
    void PerformStep(int index, const engine::Vector3& targetPoint);
    // One physics step of the step under way.
    void AdvanceStep();
    int Steps() const;
    engine::Transform* Target(int index) const;

    Step stepping;
    // Where each foot should be this physics step (kept to allocate nothing per step).
    std::vector<engine::Vector3> desired;
    int stepsTaken = 0;
    engine::Ref<engine::GameObject> feetHolder;
};

}  // namespace game
