#pragma once
#include <array>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/PendingSteps.h"
#include "game/core/TypeDamage.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

namespace game {

class BasicEntity;

// A pooled arrow. It flies either a homing arc that always ends on its target, or a ballistic jump
// to an aim point that hits only if it passes through its target's bounds. Switched off, it goes
// back to its pool.
class Arrow : public PooledBehaviour<PoolableType::Arrow> {
public:
    // Seconds between the hit tests of a ballistic flight.
    static constexpr float COLLISION_CHECK_INTERVAL = 0.05f;

    // Tag of its hits.
    TypeDamage typeDamage = TypeDamage::Arrow;
    // Easing of every flight: flight time 0..1 to progress; a curve without keys means linear.
    engine::AnimationCurve animationCurve;
    // Entry 0 plays at a ballistic launch, entry 1 at a homing launch.
    std::array<std::shared_ptr<engine::AudioClip>, 2> _soundShot;
    // Kept for the designers; no flight reads it.
    float hitPrecision = 0.05f;
    // Run when the arrow hits.
    engine::EventList<> ImpactEffect;
    // Run when the arrow is switched off.
    engine::EventList<> ResetEffect;
    // The running flight.
    engine::TweenHandle arrowTween;
    // Kept for the designers; no flight reads it.
    std::array<engine::Collider*, 1> hitColliders_Check{};
    // Damage of the current shot.
    float damage = 0.0f;
    // The only entity a ballistic arrow can hit.
    engine::Ref<BasicEntity> targetEnemy;
    // The target's collider bounds at a ballistic launch.
    engine::Bounds cachedEnemyBounds;
    // Time since the last hit test.
    float collisionCheckTimer = 0.0f;

    // Homing flight from where the arrow stands: ends on the enemy, peaking arcHeight x distance up.
    void AccurateShot(BasicEntity* enemy, float damage, float arcHeight, float arrowSpeed);
    // Ballistic jump to endPosition over flightTime, hitting the enemy only by passing through it.
    void InaccurateShot(BasicEntity* enemy, const engine::Vector3& endPosition, float damage, float flightTime,
                        float arcHeight);
    // Stops the flight, runs ImpactEffect and switches the arrow off 3 s later.
    void PlayImpactEffect();
    // The ballistic hit test: damages the target when the arrow is inside its collider's box.
    void CheckOptimizedCollision();
    // Takes the target's current collider bounds.
    void UpdateEnemyBounds();
    // Turns the arrow to face a direction.
    void LookAtDirection(const engine::Vector3& direction);
    // Faces the movement since the previous position.
    void UpdateRotation(const engine::Vector3& previousPosition);

protected:
    void OnDisable() override;

private:
    // Drops the flight and every pending switch-off before a new shot.
    void StopAll();
    // Switches the arrow off after a real-time delay, unless it is switched off before.
    void DeactivateAfter(float seconds);
    // The flight's ease from the curve, linear without keys.
    std::function<float(float)> Easing() const;

    PendingSteps steps;
};

}  // namespace game
