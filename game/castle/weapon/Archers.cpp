/*
 * Repeats volleys of cosmetic arrows. StartInfiniteTween pairs archers with the closest enemies,
 * books a PreciseShot for each pair, then sets a timer that calls it again. A shot takes its
 * pooled arrow only when its delay is over, moves it from tween callbacks that share state, and
 * returns it by switching it off. The volley timer and the flights are held in steps, so disabling
 * or destroying the component ends them.
 */
#include "game/castle/weapon/Archers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/weapon/Arrow.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

// Null counts as unusable, so a reference that no longer resolves can be passed in directly.
bool Usable(const BasicEntity* enemy) { return enemy && !enemy->IsDead() && !enemy->IsEat(); }

}  // namespace

// OnEnable runs before Start on the first activation; the started flag makes it skip that time, so
// only one first volley is fired. The zone gets its radius before the first scan uses it.
void Archers::Start() {
    started = true;
    if (DetectZone* zone = _detectZone.Get()) zone->radius = _damageRadius;
    StartInfiniteTween();
}

void Archers::OnEnable() {
    // Switched back on after its first frame: the volleys that stopped with it start again.
    if (started) StartInfiniteTween();
}

void Archers::OnDisable() { steps.KillAll(); }

void Archers::OnDestroy() { steps.KillAll(); }

void Archers::StartInfiniteTween() {
    // Removes a timer still waiting, so that a restart cannot leave two volley chains running side
    // by side.
    infiniteTween.Kill();
    DetectZone* zone = _detectZone.Get();
    // Asks for at most one enemy per archer. With three archers and two enemies, archers 0 and 1
    // shoot and archer 2 sits this volley out.
    const std::vector<engine::Ref<BasicEntity>> targets =
        zone ? zone->GetClosestEnemies(static_cast<int>(_archers.size())) : std::vector<engine::Ref<BasicEntity>>{};
    if (!targets.empty()) {
        interval = 0.0f;
        for (size_t i = 0; i < _archers.size() && i < targets.size(); ++i) {
            // With the default 0.2 s spacing, the arrows of a volley leave after 0, 0.2 and 0.4 s,
            // and so on.
            PreciseShot(_archers[i].Get(), targets[i].Get(), interval);
            interval += _delayBetweenShots;
        }
    }
    // Set even when no enemy was found, so scanning goes on. The wait counts from the start of
    // this volley, not from its last arrow.
    infiniteTween = steps.After(this, _recharge, [this] { StartInfiniteTween(); });
}

void Archers::PreciseShot(engine::Transform* startShot, BasicEntity* enemy, float delay) {
    const engine::Ref<engine::Transform> start(startShot);
    const engine::Ref<BasicEntity> target(enemy);
    // Measured once, when the shot is booked: it fixes both flight time and arc, however the enemy
    // moves later. At the default speed 10 and arc 0.3, 20 units take 2 s and peak 6 units up.
    const float distance =
        startShot && enemy ? engine::Distance(startShot->position(), enemy->transform()->position()) : 0.0f;
    // The callbacks are separate closures, so the values they pass to each other live in shared
    // storage that outlasts this call.
    auto aim = std::make_shared<engine::Vector3>(enemy ? enemy->transform()->position() : engine::Vector3(0.0f));
    auto arrow = std::make_shared<engine::Ref<Arrow>>();
    auto previous = std::make_shared<engine::Vector3>(0.0f);
    // Tells the kill callback that the flight arrived, so that it leaves a resting arrow to its
    // own delayed switch-off.
    auto landed = std::make_shared<bool>(false);
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    const float arc = _arc;

    const engine::AnimationCurve curve = animationCurve;
    engine::TweenHandle flight =
        engine::ProgressTween(duration,
                              [start, target, arrow, aim, previous, distance, arc](float e) {
                                  Arrow* shot = arrow->Get();
                                  // Stays empty when the launch failed; the tween then runs to its
                                  // end without moving anything.
                                  if (!shot) return;
                                  // Once the enemy is no longer usable, the aim stays at its last
                                  // known position and the arrow finishes its flight there.
                                  if (Usable(target.Get())) *aim = target->transform()->position();
                                  const engine::Vector3 from = start ? start->position() : *previous;
                                  const float t = engine::Mathf::Clamp01(e);
                                  const engine::Vector3 lift(
                                      0.0f, std::sin(std::numbers::pi_v<float> * e) * distance * arc, 0.0f);
                                  const engine::Vector3 now = from + (*aim - from) * t + lift;
                                  shot->transform()->SetPosition(now);
                                  // Turning needs a real movement: steps shorter than about
                                  // 0.00001 units keep the old facing.
                                  if (engine::SqrMagnitude(now - *previous) >= 1e-10f) shot->UpdateRotation(*previous);
                                  *previous = now;
                              })
            .SetDelay(delay)
            .OnStart([this, start, target, arrow, previous] {
                ObjectPoolManager* pools = ObjectPoolManager::Instance;
                Arrow* taken = pools ? pools->Get<Arrow>(PoolableType::Arrow) : nullptr;
                if (!start || !target || !taken) {
                    engine::Debug::LogWarning("Попытка выстрела с null параметрами!");
                    // An arrow already taken has to be switched off here, or it would never get
                    // back to its pool.
                    if (taken) taken->gameObject()->SetActive(false);
                    return;
                }
                *arrow = taken;
                taken->transform()->SetPosition(start->position());
                *previous = start->position();
                if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundShot);
            })
            .OnComplete([target, arrow, landed] {
                *landed = true;
                Arrow* shot = arrow->Get();
                if (!shot) return;
                // The arrow rests 1 s when it reached a usable enemy and 2 s when it came down
                // without one.
                const float stay = Usable(target.Get()) ? 1.0f : 2.0f;
                engine::GameObject* go = shot->gameObject();
                // Tied to the arrow alone: it must land back in its pool even if the archers go, and a
                // later user of the same pooled arrow is never cut short.
                engine::Tween::DelayedCall(
                    stay, [go] { go->SetActive(false); }, true)
                    .SetLink(go, engine::LinkBehaviour::KillOnDisable);
            })
            .OnKill([arrow, landed] {
                // Cut short with its archers: the arrow in the air goes back to its pool at once.
                if (*landed) return;
                if (Arrow* shot = arrow->Get()) shot->gameObject()->SetActive(false);
            });
    if (curve.length() > 0)
        flight.SetEase([curve](float t) { return curve.Evaluate(t); });
    else
        flight.SetEase(engine::Ease::Linear);
    steps.Keep(this, flight);
}

void Archers::ReturnAllArrowsToPool() {}

}  // namespace game
