/*
 * Runs an alien that attacks the castle with its tentacles and loses them as its lives fall. A
 * pack's Attack event or AttackRover enters the Attack state, where a repeating tick first grabs
 * the castle, then strikes and sends the alien home; killing that tick's timer runs Release, which
 * undoes the grab. StartDamage and StopDamage share laser_Tween, a per-frame process that either
 * sheds tentacles or heals and regrows them. The arrays sized in Start run parallel to
 * TailAnimators, and activTail[i] is true while tentacle i is shed, not while it is attached.
 */
#include "game/units/enemyai/AlienEnemyAI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/TailAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/units/GroupAlienController.h"

namespace game {

namespace {

constexpr float kGrabRange = 12.0f;
constexpr float kStrikeRange = 4.0f;
constexpr float kStrikeDamage = 10.0f;
constexpr float kRepeatAttack = 10.0f;
constexpr float kHomeNear = 1.5f;
constexpr float kGiveUpWalkHome = 5.0f;
constexpr float kHideDelay = 2.0f;

// The attack points of the player castle's body, as transforms.
std::vector<engine::Transform*> AttackPoints() {
    // The list comes back empty when there is no castle or its body is of another type, and
    // callers then leave the tentacles as they are. Null points are dropped, so the indices here
    // may differ from the body's own.
    std::vector<engine::Transform*> points;
    PlayerCastle* castle = PlayerCastle::Instance;
    auto* body = castle ? dynamic_cast<PlayerCastleBody*>(castle->CastleBody()) : nullptr;
    if (!body) return points;
    for (const auto& point : body->GetAtakPoints())
        if (point) points.push_back(point->transform());
    return points;
}

// A tween that only calls back every frame, for the laser's per-frame processes.
engine::TweenHandle EveryFrame(engine::Component* owner, std::function<void()> step) {
    // Both lambdas share ownership of the dummy value, so it lives as long as the tween does. The
    // value itself is unused; only OnUpdate matters.
    auto dummy = std::make_shared<float>(0.0f);
    return engine::Tween::To([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true)
        .SetLink(owner, engine::LinkBehaviour::KillOnDisable)
        .OnUpdate(std::move(step));
}

}  // namespace

GroupAlienController* AlienEnemyAI::Pack() const { return dynamic_cast<GroupAlienController*>(Group()); }

engine::Transform* AlienEnemyAI::TentacleTransform(size_t i) const {
    return i < TailAnimators.size() && TailAnimators[i] ? TailAnimators[i]->transform() : nullptr;
}

int AlienEnemyAI::AttachedTentacles() const {
    int attached = 0;
    // Before Start has sized activTail, every tentacle counts as attached.
    for (size_t i = 0; i < TailAnimators.size(); ++i) attached += i >= activTail.size() || !activTail[i];
    return attached;
}

void AlienEnemyAI::Start() {
    FleeCycleUnit::Start();
    if (showHealthBar && healthProgressBar) healthProgressBar->Init(this, lives, maxLives);
    const size_t n = TailAnimators.size();
    engine::Transform* first = TentacleTransform(0);
    // Reattach hangs each tentacle under this one transform, so the local poses recorded below are
    // right only if all tentacles share the first one's parent.
    parent = first ? first->parent() : nullptr;
    activTail.assign(n, false);
    tentacles.assign(n, Tentacle{});
    starPos.resize(n);
    starRot.resize(n);
    starScale.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (engine::Transform* t = TentacleTransform(i)) {
            starPos[i] = t->localPosition();
            starRot[i] = t->localRotation();
            starScale[i] = t->localScale();
        }
    }
    // ShedStep does nothing until this is set, since shedding needs the arrays above and regrowing
    // needs the recorded rest poses.
    recorded = true;
}

void AlienEnemyAI::OnDestroy() {
    Unsubscribe();
    // Shed tentacles live outside the alien's tree and would outlast it.
    for (size_t i = 0; i < activTail.size(); ++i)
        if (activTail[i])
            if (engine::Transform* t = TentacleTransform(i)) engine::Destroy(t->gameObject());
    FleeCycleUnit::OnDestroy();
}

void AlienEnemyAI::OnSpawn() {
    FleeCycleUnit::OnSpawn();
    // Tentacles shed in the last use and put aside with it grow back on before it is seen again.
    for (size_t i = 0; i < activTail.size(); ++i)
        if (activTail[i]) Reattach(i, false);
    // All tentacles are switched on, not just the shed ones, because PutTentaclesAway hides every
    // one and clears its shed flag. On a first spawn before Start, activTail is empty and the loop
    // above does nothing.
    for (size_t i = 0; i < TailAnimators.size(); ++i)
        if (engine::Transform* t = TentacleTransform(i)) t->gameObject()->SetActive(true);
}

void AlienEnemyAI::OnBound(RefillingGroup* group) {
    // One handler per alien, on the pack that placed it last.
    Unsubscribe();
    // A group that is not an alien pack, or an alien not marked attackingMob, ends up with no
    // subscription at all.
    auto* alienPack = dynamic_cast<GroupAlienController*>(group);
    if (!attackingMob || !alienPack) return;
    pack = alienPack;
    alienPack->Attack.Add(this, &AlienEnemyAI::Attack);
}

void AlienEnemyAI::Unsubscribe() {
    if (GroupAlienController* old = pack.Get()) old->Attack.Remove(this, &AlienEnemyAI::Attack);
    pack = nullptr;
}

// Switching off ends the repeats but does not break off an attack already under way; that one ends
// through AttackTick or StopAttack.
void AlienEnemyAI::Attack(bool on) {
    attackPlayer = on;
    if (!on) {
        Drop(repeatAttack);
        return;
    }
    if (In(AlienState::Attack)) return;
    EnterState(AlienState::Attack);
    // A pack that comes back before the castle left it once must not start a second repeat.
    Drop(repeatAttack);
    repeatAttack = Every(kRepeatAttack, [this] {
        // The repeat skips its turn while an attack is still running. Example: an attack that ends
        // 7 s after the repeat was started is followed by a new one at 10 s.
        if (attackPlayer && !In(AlienState::Attack)) EnterState(AlienState::Attack);
    });
}

void AlienEnemyAI::AttackRover() {
    // For an alien without a start position: it makes its own home and move points where it
    // stands. A later call finds _startPosition set and goes straight to the attack.
    if (!_startPosition) {
        engine::GameObject* home = engine::CreateGameObject("StartAlien_");
        home->transform()->SetPosition(transform()->position());
        _startPosition = home->transform();
        engine::GameObject* move = engine::CreateGameObject("MoveAlien_");
        _movePoint = move->transform();
        if (aiDestinationSetter) aiDestinationSetter->target = _movePoint;
        if (AI) AI->Teleport(_startPosition->position(), true);
    }
    EnterState(AlienState::Attack);
}

// Aims the tentacles without saving their old targets, unlike the grab in AttackTick, so Release
// does not undo this by itself.
void AlienEnemyAI::Grab() {
    const std::vector<engine::Transform*> points = AttackPoints();
    // A body with fewer points than tentacles leaves the rest reaching where they were.
    for (size_t k = 0; k < TailAnimators.size() && k < points.size(); ++k)
        if (TailAnimators[k]) TailAnimators[k]->reachTarget = points[k];
}

void AlienEnemyAI::OnEntered(AlienState state) {
    // ReachedHome measures its time limit from this moment, so despite its name the field holds
    // when the walk home began.
    if (state == AlienState::ReturningToStart) lastPositionChangeTime = engine::Time::time();
}

void AlienEnemyAI::StartOwnState(AlienState state) {
    if (state != AlienState::Attack) return;
    SetSpeed(runSpeed);
    if (engine::Transform* target = Target())
        if (aiDestinationSetter) aiDestinationSetter->target = target;
    // Cleared before the timer exists, so a Release that comes before any grab has nothing to put
    // back and only resets the destination.
    savedReach.clear();
    savedSlither.clear();
    grabbed = false;
    // The kill callback can run when the alien is already gone, so it goes through a Ref that it
    // tests and not through a bare this.
    engine::Ref<AlienEnemyAI> self(this);
    // Tying Release to the kill means that however the attack timer is ended, the tentacles are
    // let go.
    attackTween = Every(dangerCheckInterval, [this] { AttackTick(); }).OnKill([self] {
        if (self) self->Release();
    });
}

void AlienEnemyAI::AttackTick() {
    if (!In(AlienState::Attack)) return;
    engine::Transform* target = Target();
    if (!target) {
        EnterState(AlienState::ReturningToStart);
        return;
    }
    const float d = engine::Distance(transform()->position(), target->position());
    engine::Debug::Log(engine::Format("distance {0}", d));
    // The grab always takes a tick of its own. An alien first seen at distance 3 is already within
    // the strike range of 4, yet it grabs now and strikes on a later tick.
    if (d <= kGrabRange && !grabbed) {
        grabbed = true;
        const std::vector<engine::Transform*> points = AttackPoints();
        for (size_t k = 0; k < TailAnimators.size() && k < points.size(); ++k) {
            engine::TailAnimator* tail = TailAnimators[k].Get();
            if (!tail) continue;
            savedReach.emplace_back(tail->reachTarget.Get());
            savedSlither.push_back(tail->slither);
            tail->reachTarget = points[k];
            tail->slither = 0.0f;
            engine::Ref<engine::TailAnimator> ref(tail);
            // The blend starts from full weight and eases to 0.2 over 2 s; Release kills the tween
            // and sets the weight back to 1.
            tail->blendWeight = 1.0f;
            tentacles[k].blend = engine::Tween::To([ref] { return ref ? ref->blendWeight : 0.0f; },
                                                   [ref](float v) {
                                                       if (ref) ref->blendWeight = v;
                                                   },
                                                   0.2f, 2.0f)
                                     .SetEase(engine::Ease::OutCubic)
                                     .SetUpdate(true)
                                     .SetLink(this, engine::LinkBehaviour::KillOnDisable);
        }
        return;
    }
    if (d > kStrikeRange) return;
    // One strike per attack: leaving the Attack state right after the damage keeps later ticks
    // from hitting again.
    if (PlayerCastle* castle = PlayerCastle::Instance) castle->Damage(kStrikeDamage, TypeDamage::NoneSet);
    EnterState(AlienState::ReturningToStart);
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (VFX_Impact* impact = pools ? pools->Get<VFX_Impact>(PoolableType::VFX_Impact_Atack) : nullptr) {
        // The effect is placed before it is switched on, so it does not show at its previous spot.
        // It appears at the tentacles' common parent, or at the alien if there is none.
        impact->Set(parent ? parent->position() : transform()->position());
        impact->gameObject()->SetActive(true);
    }
}

void AlienEnemyAI::Release() {
    for (size_t k = 0; k < savedReach.size() && k < TailAnimators.size(); ++k) {
        engine::TailAnimator* tail = TailAnimators[k].Get();
        if (!tail) continue;
        // The blend tween must die before the weight is reset, or it would go on pulling it
        // towards 0.2.
        tentacles[k].blend.Kill();
        tail->reachTarget = savedReach[k];
        tail->slither = savedSlither[k];
        tail->blendWeight = 1.0f;
    }
    savedReach.clear();
    savedSlither.clear();
    grabbed = false;
    // Undoes the destination set in StartOwnState; otherwise the agent would keep walking to the
    // castle.
    if (aiDestinationSetter) aiDestinationSetter->target = _movePoint;
}

void AlienEnemyAI::StopAttack() {
    Drop(attackTween);
    Drop(repeatAttack);
    attackPlayer = false;
}

void AlienEnemyAI::OnExited(AlienState state) {
    if (state == AlienState::Attack) Drop(attackTween);
}

// The walk home ends in one of three ways: closer than 1.5 to the start point, the agent reporting
// arrival, or more than 5 s gone. The time limit keeps an alien that cannot get home from being
// stuck in this state: one that set out at 20 s counts as home just after 25 s.
bool AlienEnemyAI::ReachedHome() const {
    if (_startPosition && engine::Distance(transform()->position(), _startPosition->position()) < kHomeNear)
        return true;
    if (AgentReached()) return true;
    return engine::Time::time() - lastPositionChangeTime > kGiveUpWalkHome;
}

void AlienEnemyAI::OnEaten() { StopAttack(); }

void AlienEnemyAI::Death() {
    // Death can be asked for again while the first is in progress; the later call must not repeat
    // the steps.
    if (isDying || In(AlienState::Dead)) return;
    // Stopping first also ends the repeat, which could otherwise put a dying alien back into
    // Attack.
    StopAttack();
    FleeCycleUnit::Death();
}

void AlienEnemyAI::StartDeadState() {
    KillAllStateTweens();
    SetAgentMoving(false);
    Play(_soundDeath);
    // Calls BasicEntity's step directly; this class's own Death goes through FleeCycleUnit instead
    // and has the guard against repeats.
    BasicEntity::Death();
}

int AlienEnemyAI::TentaclesToKeep() const {
    const float share = maxLives > 0.0f ? std::clamp(lives / maxLives, 0.0f, 1.0f) : 0.0f;
    // Rounded up, so the last tentacle stays while any noticeable life is left. With 5 tentacles,
    // 50 of 100 lives give 2.5 and keep 3, 1 of 100 keeps 1, and 0 keeps none. A maxLives of 0
    // also keeps none.
    return int(std::ceil(share * float(TailAnimators.size())));
}

void AlienEnemyAI::StartDamage() {
    // This ends a regrowth still running, as both processes use the one handle. It comes before
    // the Attack test, so an attacking alien stops healing too, though no shedding starts for it.
    laser_Tween.Kill();
    if (In(AlienState::Attack)) return;
    OnDangerDetected(true);
    laser_Tween = EveryFrame(this, [this] { ShedStep(); });
}

void AlienEnemyAI::ShedStep() {
    if (TailAnimators.empty() || !recorded) return;
    const size_t keep = size_t(TentaclesToKeep());
    // Tentacles go from the high indices: when the number to keep falls from 5 to 3, those at 3
    // and 4 are shed and 0 to 2 stay. The flag test matters because this runs every frame.
    for (size_t i = keep; i < TailAnimators.size(); ++i)
        if (!activTail[i]) Shed(i);
}

void AlienEnemyAI::Shed(size_t i) {
    engine::TailAnimator* tail = TailAnimators[i].Get();
    engine::Transform* t = TentacleTransform(i);
    if (!tail || !t) return;
    activTail[i] = true;
    // Moved beside the alien with its world pose kept, so the tentacle does not jump and no longer
    // follows the alien.
    t->SetParent(transform()->parent(), true);
    Tentacle& saved = tentacles[i];
    // The values must be saved before they are overwritten below, as RestoreTail reads them back.
    // Waving speed and range are not saved; RestoreTail sets them to fixed values.
    saved.spring = tail->spring;
    saved.curl = tail->curl;
    saved.slither = tail->slither;
    tail->slither = 1.2f;
    tail->curl = 1.0f;
    tail->spring = 1.0f;
    tail->wavingSpeed = 10.0f;
    tail->wavingRange = -5.0f;
    const engine::Vector3 fallTo =
        (target_2 ? target_2->position() : transform()->position()) +
        engine::Vector3(float(engine::Random::Range(-2, 2)), 0.0f, float(engine::Random::Range(-2, 2)));
    saved.move = engine::Tween::Move(t, fallTo, 0.3f)
                     .SetEase(engine::Ease::OutQuad)
                     .SetUpdate(true)
                     .SetLink(this, engine::LinkBehaviour::KillOnDisable);
    engine::Ref<AlienEnemyAI> self(this);
    auto restore = [self, i] {
        if (self) self->RestoreTail(i);
    };
    // The tentacle lands after 0.3 s but goes on shrinking until 1.5 s. The restore hangs on both
    // completion and kill, so a shrink cut short still gives the tail its settings back; running
    // it twice just writes the same values again.
    saved.shrink = engine::Tween::Scale(t, 0.0f, 1.5f)
                       .SetEase(engine::Ease::InQuad)
                       .SetUpdate(true)
                       .SetLink(this, engine::LinkBehaviour::KillOnDisable)
                       .OnComplete(restore)
                       .OnKill(restore);
}

void AlienEnemyAI::RestoreTail(size_t i) {
    engine::TailAnimator* tail = i < TailAnimators.size() ? TailAnimators[i].Get() : nullptr;
    if (!tail || i >= tentacles.size()) return;
    tail->spring = tentacles[i].spring;
    tail->curl = tentacles[i].curl;
    tail->slither = tentacles[i].slither;
    tail->wavingSpeed = 3.0f;
    tail->wavingRange = 0.15f;
}

void AlienEnemyAI::Reattach(size_t i, bool animated) {
    engine::Transform* t = TentacleTransform(i);
    if (!t || i >= activTail.size()) return;
    activTail[i] = false;
    Tentacle& saved = tentacles[i];
    // Both tweens are finished before the pose is set, or they would keep writing over it.
    // Completing the shrink leaves the scale at 0, which is where the animated regrowth starts.
    saved.move.Complete();
    saved.shrink.Complete();
    saved.move.Kill();
    saved.shrink.Kill();
    t->SetParent(parent.Get(), true);
    t->SetLocalPosition(starPos[i]);
    t->SetLocalRotation(starRot[i]);
    if (!animated) {
        t->SetLocalScale(starScale[i]);
        return;
    }
    // The growth reuses the shrink handle, so a later Reattach can finish it as well.
    saved.shrink =
        engine::Tween::Scale(t, starScale[i], 1.0f).SetUpdate(true).SetLink(this, engine::LinkBehaviour::KillOnDisable);
}

void AlienEnemyAI::StopDamage() {
    engine::Debug::Log("StopDamage");
    laser_Tween.Kill();
    OnDangerDetected(false);
    // A dying alien must not reach the regrowth below, which would heal it. The 2 s wait leaves
    // room for the 1.5 s shrink of tentacles shed just before.
    if (isDying || lives == 0.0f) {
        After(kHideDelay, [this] { PutTentaclesAway(); });
        return;
    }
    laser_Tween = EveryFrame(this, [this] { RegrowStep(); });
}

void AlienEnemyAI::RegrowStep() {
    Heal(recoverySpeed * engine::Time::deltaTime());
    // Healing brings tentacles back one threshold at a time. With 5 tentacles and 100 lives, the
    // third returns once lives pass 40, as 41 gives 2.05, rounded up to 3. The min keeps the loop
    // inside activTail if Start has not sized it yet.
    const size_t keep = std::min(size_t(TentaclesToKeep()), activTail.size());
    for (size_t i = 0; i < keep; ++i)
        if (activTail[i]) Reattach(i, true);
    // The exact comparison ends the process only if Heal lands on maxLives and does not step past
    // it.
    if (lives == maxLives) laser_Tween.Kill();
}

void AlienEnemyAI::PutTentaclesAway() {
    // Hidden first, so the jump back to the rest pose below is not seen. They stay hidden until
    // OnSpawn switches them on.
    for (size_t i = 0; i < TailAnimators.size(); ++i)
        if (engine::Transform* t = TentacleTransform(i)) t->gameObject()->SetActive(false);
    for (size_t i = 0; i < activTail.size(); ++i) Reattach(i, false);
}

void AlienEnemyAI::OnDespawned() {
    laser_Tween.Kill();
    StopAttack();
    // Without this the pack could still order an attack from an alien that has left the field.
    Unsubscribe();
    // Shed tentacles lie outside the alien's tree: they leave the field with it and are put back on at
    // its next spawn. Nothing is moved between trees here, as this also runs while the scene is torn down.
    for (size_t i = 0; i < activTail.size(); ++i)
        if (activTail[i])
            if (engine::Transform* t = TentacleTransform(i)) t->gameObject()->SetActive(false);
}

}  // namespace game
