#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class DetectZone;

// The archer crew: each time its cooldown is full it shoots a volley of pooled arrows at the
// nearest enemies, one arrow per automatic charge, and waits for enemies while none is in range.
class CrewArchers : public ModuleBase {
public:
    // Radius given to the zone.
    float _damageRadius = 15.0f;
    // The scan.
    engine::Ref<DetectZone> _detectZone;
    // Where each archer's arrows start.
    std::vector<engine::Ref<engine::Transform>> _archers;
    // Speed of homing arrows, units per second.
    float speed = 10.0f;
    // Flight time of ballistic arrows, and the prediction time of their aim.
    float flightTimeAuto = 2.0f;
    // Kept for the designers; no volley reads it.
    engine::AnimationCurve animationCurve;
    // Arc factor passed to the arrows.
    float _arc = 0.3f;
    // Seconds between consecutive arrows of a volley.
    float _delayBetweenShots = 0.2f;
    // Kept for the designers; the arrows play their own sounds.
    std::shared_ptr<engine::AudioClip> _soundShot;
    // Ground for the aim ray.
    engine::LayerMask floorLayer;
    // Kept for the designers; the zone has its own layers.
    engine::LayerMask enemyLayer;
    // Shoot homing arrows.
    bool IsAccurateShot = true;
    // Shoot ballistic arrows (when not homing).
    bool IsInaccurateShot = false;
    // Lead factor of ballistic aim.
    float predictionMultiplier = 1.2f;
    // One list per archer, run 0.3 s before that archer's arrow.
    std::vector<engine::EventList<>> eventsArray;
    // Running delay while a volley is scheduled.
    float interval = 0.0f;
    // A volley is pending or under way.
    bool auto_activ = false;
    // The reusable 0.5 s retry of the volley check.
    engine::TweenHandle shotTween;
    // Scratch of the aim ray.
    engine::RaycastHit hit;

    // Starts the volley check; ignored while a volley is pending or under way.
    void Action_Auto() override;
    // The castle revived: the pending volley is dropped and the cooldown restarts.
    void Recovery() override;
    // Takes the crew off; every pending arrow and check is dropped.
    void Disassembly() override;

    // The volley check: shoots at the nearest enemies, or looks again 0.5 s later when there are none.
    void ShotAuto();
    // Schedules archer `archerIndex`'s cue at delay - 0.3 s and its arrow at delay s.
    void PreciseShot(engine::Transform* startShot, BasicEntity* enemy, float delay, int archerIndex);
    // Where a ballistic arrow aims: the enemy's position led by its velocity, spread a little, on the ground.
    engine::Vector3 CalculateAimPoint(const engine::Vector3& startPos, BasicEntity* enemy, float timeToTarget);

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Zone radius and the retry timer, made once (before the first frame if a volley comes first).
    void SetUp();
    // The volley is over: the cooldown restarts.
    void EndVolley();

    PendingSteps steps;
    bool setUp = false;
    // Bumped whenever the current volley is dropped, so its leftover end call knows it is stale.
    uint32_t volley = 0;
};

}  // namespace game
