#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class StepEffects;

// The walking gait: moves one foot target per leg in a stepping cycle whose pace grows with the
// speed of a rigid body. A leg's clock runs up to `cycleLimit`, then the foot lifts, follows an arc
// to a landing point ahead of its rest position and lands; a real step (not a shuffle in place)
// plays a step sound and raises OnStepFinished. Footprints come from a pool made once.
//
// Template layout: the foot targets are children of this component's object, their local
// positions being the feet's rest positions. On the first frame they are moved out to a holder at
// the scene root, so the planted feet stay where they are while the body walks on.
class proceduralAnimation : public engine::Behaviour {
public:
    // Step sounds, one chosen at random per real step.
    std::vector<std::shared_ptr<engine::AudioClip>> stepSVX;
    // One per leg; gives a footprint its rotation.
    std::vector<engine::Ref<engine::Transform>> legs;
    // Footprint template.
    engine::Prefab _stepEffects;
    // Step length that gives a full-height arc.
    float stepDistance = 1.0f;
    // Arc height.
    float stepHeight = 1.0f;
    // Step progress per second.
    float stepSpeed = 5.0f;
    // How far ahead a foot is placed per unit of speed.
    float velocityMultiplier = 0.4f;
    // Gait clock rate.
    float cycleSpeed = 1.0f;
    // Clock value at which a foot steps.
    float cycleLimit = 1.0f;
    // Use manualTimings as the legs' phases.
    bool SetTimingsManually = false;
    // One phase per leg.
    std::vector<float> manualTimings;
    // Phase between consecutive legs with the automatic timings.
    float timigsOffset = 0.25f;
    // Speed at which the gait is fastest.
    float velocityClamp = 4.0f;
    // Ground layers.
    engine::LayerMask layerMask = ~0;
    // Lift of a foot over the step.
    engine::AnimationCurve legArcPathY = DefaultArc();
    // Progress of a foot along the step.
    engine::AnimationCurve easingFunction = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The foot targets, one per leg.
    std::vector<engine::Ref<engine::Transform>> legIktargets;
    // Height above a point where ground probes start.
    float legRayoffset = 3.0f;
    // Reach of ground probes.
    float legRayLength = 6.0f;
    // Radius of the fallback ball probe.
    float sphereCastRadius = 1.0f;
    // Seconds of real time between re-synchronisations of the legs' phases; 0 or less never.
    float refreshTimingRate = 60.0f;
    // Whose velocity drives the gait.
    engine::Ref<engine::Rigidbody> _rigidbody;
    // A foot landed after a real step, with where it landed.
    engine::Event<engine::Vector3> OnStepFinished;

    // Where each foot is planted.
    std::vector<engine::Vector3> lastLegPositions;
    // Each foot's rest position in this object's frame.
    std::vector<engine::Vector3> defaultLegPositions;
    // Landing point of each foot's current step.
    std::vector<engine::Vector3> targetStepPosition;
    // The rigid body's velocity in the last physics step.
    engine::Vector3 velocity{0.0f};
    // This object's position after the last physics step.
    engine::Vector3 lastBodyPos{0.0f};
    // Gait clock per leg.
    std::vector<float> footTimings;
    // Foot's distance from its rest position when its step began.
    std::vector<float> totalDistance;
    // 1 / (0.5 + 1.5 x speed fraction).
    float clampDevider = 1.0f;
    // Step length / stepDistance, per leg.
    std::vector<float> arcHeitMultiply;
    // Number of foot targets.
    int32_t nbLegs = 0;
    // The leg that starts a step in the current physics step, or -1.
    int32_t indexTomove = -1;
    // Per leg: a step is under way.
    std::vector<bool> isLegMoving;
    // Per footprint: true when it is free.
    std::vector<bool> state_StepEffect;
    // The footprint pool.
    std::vector<engine::Ref<StepEffects>> list_StepEffect;
    // Extra gait speed while turning fast.
    float dopSpeedAnim = 1.0f;
    // The rigid body's speed in the last physics step.
    float magnitude = 0.0f;

    // Footprints made once for the pool.
    static constexpr int kFootprints = 30;

    // The default lift curve: up from 0 to 1 at half the step and down again.
    static engine::AnimationCurve DefaultArc();
    // newLow + (newHigh - newLow) x clamp01((input - oldLow) / (oldHigh - oldLow)); the fraction is 0
    // when oldLow equals oldHigh.
    static float Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh);

    const std::vector<engine::Ref<engine::Transform>>& GetLegArray() const { return legIktargets; }
    bool IsLegMoving(int index) const;
    int GetLayerMask() const { return layerMask; }
    // Mean of GetDistanceToGround over the legs; 0 with no legs.
    float GetAverageLegHeight() const;
    // How far a foot target is above the ground straight below it (0 when none is found).
    float GetDistanceToGround(int index) const;
    // How far a foot target is from the landing point of its step.
    float GetDistanceToTarget(int index) const;
    // A footprint's time is up: it is free again.
    void End_StepEffects(int index);
    // Starts a step of the leg when a valid landing point exists.
    void SetUp(int index);
    // The phase each leg's clock starts from (manual or automatic).
    float StartTiming(int index) const;
    // Whether the manual phases are used (set and of the right length).
    bool UsesManualTimings() const;

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One foot's step in flight.
    struct Flight {
        bool running = false;
        float progress = 0.0f;
        engine::Vector3 target{0.0f};
    };

    void MakeStep(const engine::Vector3& target, int index);
    void AdvanceStep(int index, float dt);
    void LegReachedTargetPosition(const engine::Vector3& target, int index);
    void ResetTimings();
    void ScheduleTimingRefresh();
    void PlantAtRest();
    void ShowFootprint(int index);
    engine::Vector3 Ground(const engine::Vector3& point) const;
    engine::Transform* Target(int index) const;

    std::vector<Flight> flights;
    // Holds the foot targets at the scene root once started.
    engine::Ref<engine::GameObject> feetHolder;
    PendingSteps steps;
    bool initialised = false;
};

}  // namespace game
