/*
 * Flies a pooled arrow in one of two ways, both starting from where it already stands, so the
 * caller must place it first. AccurateShot steers towards the target's current position and deals
 * damage on arrival; InaccurateShot jumps to a fixed point and tests for contact on the way. Both
 * end in a delayed switch-off, and OnDisable then returns the arrow to its pool and clears
 * whatever is still pending.
 */
#include "game/castle/weapon/Arrow.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kLostTargetStay = 2.0f;
constexpr float kLandedStay = 3.0f;
constexpr float kHitStay = 3.0f;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

bool Usable(const BasicEntity* enemy) { return enemy && !enemy->IsEat() && !enemy->IsDead(); }

}  // namespace

// The returned function holds its own copy of the curve, so a running flight does not depend on
// the member.
std::function<float(float)> Arrow::Easing() const {
    if (animationCurve.length() == 0) return [](float t) { return t; };
    const engine::AnimationCurve curve = animationCurve;
    return [curve](float t) { return curve.Evaluate(t); };
}

void Arrow::AccurateShot(BasicEntity* enemy, float damageValue, float arcHeight, float arrowSpeed) {
    // Clears the switch-off timer of an earlier shot, which would otherwise end this flight
    // midway.
    StopAll();
    damage = damageValue;
    const engine::Vector3 start = transform()->position();
    const engine::Ref<BasicEntity> target(enemy);
    // Without an enemy the aim is the start itself: distance and duration become 0, and the arrow
    // ends through the lost-target branch.
    auto lastTarget = std::make_shared<engine::Vector3>(enemy ? enemy->transform()->position() : start);
    LookAtDirection(*lastTarget - start);
    // The launch distance fixes duration and arc for the whole flight. For 12 units at speed 6
    // with arcHeight 0.5, the flight takes 2 s and peaks 6 units up, at half progress.
    const float distance = engine::Distance(start, *lastTarget);
    Play(_soundShot[1]);

    // Without a positive speed the arrow could never arrive; it lands at once instead.
    const float duration = arrowSpeed > 0.0f ? distance / arrowSpeed : 0.0f;
    auto previous = std::make_shared<engine::Vector3>(start);
    arrowTween =
        engine::ProgressTween(duration,
                              [this, target, start, lastTarget, previous, distance, arcHeight](float e) {
                                  // Follows the entity for as long as the reference resolves, dead
                                  // or not; after that the last position stands.
                                  if (BasicEntity* entity = target.Get()) *lastTarget = entity->transform()->position();
                                  // Clamped so that a curve leaving 0..1 cannot carry the arrow
                                  // beyond the line between start and target.
                                  const float t = engine::Mathf::Clamp01(e);
                                  const engine::Vector3 lift(
                                      0.0f, std::sin(std::numbers::pi_v<float> * e) * distance * arcHeight, 0.0f);
                                  const engine::Vector3 now = start + (*lastTarget - start) * t + lift;
                                  transform()->SetPosition(now);
                                  if (engine::Magnitude(engine::Normalize(now - *previous)) > 0.01f)
                                      UpdateRotation(*previous);
                                  *previous = now;
                              })
            .SetEase(Easing())
            .OnComplete([this, target] {
                BasicEntity* e = target.Get();
                // Arrival itself is the hit; no collider is consulted. A target that became
                // unusable during the flight takes no damage, and the arrow merely rests for 2 s.
                if (Usable(e)) {
                    e->Damage(damage, typeDamage);
                    PlayImpactEffect();
                    return;
                }
                DeactivateAfter(kLostTargetStay);
            });
    steps.Keep(gameObject(), arrowTween);
}

void Arrow::InaccurateShot(BasicEntity* enemy, const engine::Vector3& endPosition, float damageValue, float flightTime,
                           float arcHeight) {
    // Has to come before targetEnemy is assigned, because StopAll clears it.
    StopAll();
    targetEnemy = enemy;
    damage = damageValue;
    collisionCheckTimer = 0.0f;
    UpdateEnemyBounds();
    const engine::Vector3 start = transform()->position();
    auto previous = std::make_shared<engine::Vector3>(start);
    arrowTween = engine::Tween::Jump(transform(), endPosition, arcHeight, 1, flightTime)
                     .SetEase(Easing())
                     .OnStart([this, start, endPosition] {
                         Play(_soundShot[0]);
                         const engine::Vector3 way = endPosition - start;
                         // The limit is a squared length, so 1e-4 means 0.01 units. A shorter way
                         // gives no dependable direction, and the arrow keeps its facing.
                         if (engine::SqrMagnitude(way) > 1e-4f) LookAtDirection(way);
                     })
                     .OnUpdate([this, previous] {
                         const engine::Vector3 now = transform()->position();
                         if (engine::SqrMagnitude(now - *previous) > 1e-4f) UpdateRotation(*previous);
                         *previous = now;
                         collisionCheckTimer += engine::Time::deltaTime();
                         // Spreads the hit test over several frames: at 0.02 s a frame the timer
                         // reads 0.06 on the third frame, so one frame in three tests.
                         if (collisionCheckTimer >= COLLISION_CHECK_INTERVAL) {
                             collisionCheckTimer = 0.0f;
                             CheckOptimizedCollision();
                         }
                     })
                     .OnComplete([this] { DeactivateAfter(kLandedStay); });
    steps.Keep(gameObject(), arrowTween);
}

void Arrow::CheckOptimizedCollision() {
    BasicEntity* enemy = targetEnemy.Get();
    engine::Collider* collider = enemy ? enemy->Collider() : nullptr;
    // Tests a single point, the arrow's position, against the box the collider has now, so a
    // target that moved since launch is judged where it stands.
    if (!collider || !collider->bounds().Contains(transform()->position())) return;
    // One hit per shot: the arrow stops in the target.
    targetEnemy.Reset();
    enemy->Damage(damage, typeDamage);
    PlayImpactEffect();
}

void Arrow::UpdateEnemyBounds() {
    BasicEntity* enemy = targetEnemy.Get();
    if (engine::Collider* collider = enemy ? enemy->Collider() : nullptr) cachedEnemyBounds = collider->bounds();
}

void Arrow::PlayImpactEffect() {
    // The flight must stop first, or it would go on moving the arrow while the impact effect
    // plays.
    arrowTween.Kill();
    ImpactEffect.Invoke();
    DeactivateAfter(kHitStay);
}

void Arrow::LookAtDirection(const engine::Vector3& direction) {
    // A zero vector has no direction to look along, so the current rotation stays.
    if (engine::SqrMagnitude(direction) <= 0.0f) return;
    transform()->SetRotation(engine::LookRotation(direction));
}

void Arrow::UpdateRotation(const engine::Vector3& previousPosition) {
    LookAtDirection(transform()->position() - previousPosition);
}

void Arrow::DeactivateAfter(float seconds) {
    // The timer belongs to steps, which lets StopAll cancel it when the arrow is shot again or
    // switched off early.
    steps.After(gameObject(), seconds, [this] { gameObject()->SetActive(false); });
}

void Arrow::StopAll() {
    arrowTween.Kill();
    steps.KillAll();
    targetEnemy.Reset();
}

// Every switch-off passes through here, whether from the arrow's own timer or from outside, so its
// return to the pool does not depend on a flight finishing.
void Arrow::OnDisable() {
    OnDespawn();
    StopAll();
    ResetEffect.Invoke();
}

}  // namespace game
