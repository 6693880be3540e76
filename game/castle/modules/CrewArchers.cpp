/*
 * Runs the crew's volley cycle: Action_Auto latches auto_activ, ShotAuto scans for targets and
 * schedules a cue and an arrow per charge, and EndVolley releases the latch and hands over to the
 * base action. While the scan finds nobody, the latch stays set and shotTween repeats the check.
 * Delayed work goes through steps, and the volley number tells a scheduled end call whether its
 * volley is still the current one.
 */
#include "game/castle/modules/CrewArchers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Arrow.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace game {

namespace {

constexpr float kRetry = 0.5f;
// Also the delay of a volley's first arrow, so that its cue falls due at delay 0.
constexpr float kLead = 0.3f;
constexpr float kSpread = 0.4f;
constexpr float kGroundRay = 20.0f;
constexpr float kMovingSpeed = 0.1f;

// Asked again when a cue or an arrow falls due, because the target may have died since the scan.
bool Usable(const BasicEntity* enemy) { return enemy && !enemy->IsDead() && !enemy->IsEat(); }

}  // namespace

void CrewArchers::Start() { SetUp(); }

void CrewArchers::SetUp() {
    // An inactive tween is built again even after the first set-up, which is why ShotAuto calls
    // this on each check.
    if (setUp && shotTween.IsActive()) return;
    setUp = true;
    if (DetectZone* zone = _detectZone.Get()) zone->radius = _damageRadius;
    // Made paused and kept, so each empty check only restarts it.
    shotTween = engine::Tween::DelayedCall(kRetry, [this] { ShotAuto(); }).SetAutoKill(false).Pause();
    steps.Keep(this, shotTween);
}

void CrewArchers::Action_Auto() {
    // The retry timer calls ShotAuto directly, since this guard would turn it away while a volley
    // is waiting for enemies.
    if (auto_activ) return;
    auto_activ = true;
    ShotAuto();
}

void CrewArchers::ShotAuto() {
    SetUp();
    CastleBase* owner = castle.Get();
    // With no living castle the latch is released and the retry stopped, so the crew does not go
    // on scanning; the next cooldown asks again.
    if (!owner || owner->IsDead()) {
        auto_activ = false;
        shotTween.Pause();
        ModuleBase::Action_Auto();
        return;
    }
    const int count = UpgradeData_Module::TruncateToInt(charges_Auto);
    const uint32_t current = volley;
    // No charges means no arrows; the volley ends after its lead time.
    if (count <= 0) {
        interval = kLead;
        steps.After(this, interval, [this, current] {
            if (current == volley) EndVolley();
        });
        return;
    }
    DetectZone* zone = _detectZone.Get();
    const std::vector<engine::Ref<BasicEntity>> targets =
        zone ? zone->GetClosestEnemies(count) : std::vector<engine::Ref<BasicEntity>>{};
    // auto_activ stays true here: the volley is still pending, and no cooldown starts until
    // someone has been shot at.
    if (targets.empty()) {
        shotTween.Restart();
        return;
    }
    interval = kLead;
    size_t archer = 0;
    size_t target = 0;
    // Archers and targets each wrap round on their own. With 3 charges, 2 archers, 2 targets and
    // 0.2 s between shots, the arrows leave at 0.3, 0.5 and 0.7 s from archers 0, 1, 0 at targets
    // 0, 1, 0, and the volley ends at 0.9 s.
    for (int j = 0; j < count && !owner->IsDead(); ++j) {
        // Without archers there is nowhere for an arrow to start; the volley still keeps its time.
        if (!_archers.empty()) {
            PreciseShot(_archers[archer].Get(), targets[target].Get(), interval, static_cast<int>(archer));
            archer = (archer + 1) % _archers.size();
        }
        target = (target + 1) % targets.size();
        interval += _delayBetweenShots;
        if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    }
    steps.After(this, interval, [this, current] {
        if (current == volley) EndVolley();
    });
}

void CrewArchers::EndVolley() {
    // Cleared before the base action, so that the next Action_Auto is not ignored.
    auto_activ = false;
    ModuleBase::Action_Auto();
}

void CrewArchers::PreciseShot(engine::Transform* startShot, BasicEntity* enemy, float delay, int archerIndex) {
    // Held as references and resolved when the steps run, as either object may be gone by then.
    const engine::Ref<engine::Transform> start(startShot);
    const engine::Ref<BasicEntity> target(enemy);
    steps.After(this, delay - kLead, [this, target, archerIndex] {
        if (!Usable(target.Get())) return;
        if (archerIndex >= 0 && archerIndex < static_cast<int>(eventsArray.size()))
            eventsArray[static_cast<size_t>(archerIndex)].Invoke();
    });
    steps.After(this, delay, [this, start, target] {
        BasicEntity* entity = target.Get();
        // Checked before the pool is asked, so no arrow is taken out for a shot that cannot be
        // made.
        if (!Usable(entity) || !start) return;
        // With neither flight chosen an arrow taken here would stand in the air for good.
        if (!IsAccurateShot && !IsInaccurateShot) return;
        ObjectPoolManager* pools = ObjectPoolManager::Instance;
        Arrow* arrow = pools ? pools->Get<Arrow>(PoolableType::Arrow) : nullptr;
        if (!arrow) return;
        const engine::Vector3 from = start->position();
        arrow->transform()->SetPosition(from);
        // Homing wins when both flight flags are set.
        if (IsAccurateShot)
            arrow->AccurateShot(entity, damage_Auto, _arc, speed);
        else
            arrow->InaccurateShot(entity, CalculateAimPoint(from, entity, flightTimeAuto), damage_Auto, flightTimeAuto,
                                  _arc);
    });
}

engine::Vector3 CrewArchers::CalculateAimPoint(const engine::Vector3&, BasicEntity* enemy, float timeToTarget) {
    if (!enemy) return engine::Vector3(0.0f);
    engine::Vector3 p = enemy->transform()->position();
    const engine::Vector3 velocity = enemy->Velocity();
    // Slower enemies are aimed at where they stand. One moving at 2 units per second, with a 2 s
    // flight and a factor of 1.2, is led by 4.8 units.
    if (engine::Magnitude(velocity) > kMovingSpeed) p += predictionMultiplier * velocity * timeToTarget;
    p.x += engine::Random::Range(-kSpread, kSpread);
    p.z += engine::Random::Range(-kSpread, kSpread);
    if (engine::Physics::Raycast(p, engine::Vector3(0.0f, -1.0f, 0.0f), hit, kGroundRay, floorLayer.value))
        return hit.point;
    // Without ground within the ray's length the aim stays at the predicted height.
    return p;
}

void CrewArchers::Recovery() {
    // Makes the scheduled end call stale, so it cannot end a later volley early; EndVolley is then
    // called directly.
    ++volley;
    shotTween.Pause();
    EndVolley();
}

void CrewArchers::Disassembly() {
    ++volley;
    steps.KillAll();
    auto_activ = false;
    ModuleBase::Disassembly();
}

void CrewArchers::OnDisable() {
    // The pending volley died with the switch-off; the next full cooldown starts a new one.
    ++volley;
    steps.KillAll();
    // Left set, this would make Action_Auto return at once after the crew is switched on again.
    auto_activ = false;
}

}  // namespace game
