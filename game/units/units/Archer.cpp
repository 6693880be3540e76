/*
 * Drives the archer as a state machine whose repeating timers do the work. EnterState leaves the
 * old state, records the new one and runs its start method, which sets the flags, the agent and
 * the timers. A distance check moves the archer between Idle, MovingToTarget and Attacking, while
 * a shot timer leads through TryAttack and Attack to the delayed Release of a pooled arrow. The
 * squad steers it through SetTarget, MoveTarget and MoveToStart. Death plays out before the base
 * class finishes it, and OnDisable resets the archer for its next use.
 */
#include "game/units/units/Archer.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/weapon/Arrow.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/units/ArcherGroupController.h"
#include "game/units/GroupController_New.h"

namespace game {

namespace {

// The cooldown is tested at this period, so a shot falls on the first tick after it has passed: a
// cooldown of 2 s gives about 2.1 s between shots.
constexpr float kShotTick = 0.3f;
constexpr float kReleaseDelay = 0.5f;
constexpr float kDeathDelay = 0.5f;
constexpr float kTurnTime = 0.3f;
constexpr float kMostLead = 3.0f;
constexpr float kMoving = 0.1f;
constexpr float kHome = 0.1f;
constexpr float kRayLift = 2.0f;
constexpr float kRayLength = 20.0f;

// Null when there is no castle instance; callers must check the result.
ChassisBase* TargetChassis() {
    PlayerCastle* castle = PlayerCastle::Instance;
    return castle ? castle->CurrentChassis() : nullptr;
}

}  // namespace

Archer::Archer()
    : _anim_Move(engine::Animator::StringToHash("Move")),
      _anim_Attack(engine::Animator::StringToHash("Attack")),
      _anim_Run(engine::Animator::StringToHash("Run")),
      _anim_Death(engine::Animator::StringToHash("Death")),
      _anim_Ade(engine::Animator::StringToHash("Ade")) {}

void Archer::SetFlag(int id, bool on) {
    if (animator) animator->SetBool(id, on);
}

// Each SetTarget overload clears the other squad reference, so the order of the two tests does not
// matter after a bind.
const engine::Component* Archer::Squad() const {
    if (groupController) return groupController.Get();
    return groupController_new.Get();
}

// This is the distance to the agent's current destination, so it tells how far the castle is only
// while the destination setter points at it. Without an agent it is infinite, which lies beyond
// both ranges.
float Archer::RemainingDistance() const {
    return AI ? AI->remainingDistance() : std::numeric_limits<float>::infinity();
}

// A null home clears the stored point and leaves the archer where it stands.
void Archer::Bind(engine::Transform* home) {
    _startPosition = home;
    if (AI && home) AI->Teleport(home->position(), true);
}

void Archer::SetTarget(ArcherGroupController* squad, engine::Transform* home) {
    Bind(home);
    groupController = squad;
    groupController_new = nullptr;
}

void Archer::SetTarget(GroupController_New* squad, engine::Transform* home) {
    Bind(home);
    groupController_new = squad;
    groupController = nullptr;
    if (_collider) _collider->SetEnabled(false);
}

void Archer::MoveTarget() {
    if (aiDestinationSetter) aiDestinationSetter->target = Target();
    hasTarget = true;
    EnterState(ArcherState::MovingToTarget);
}

void Archer::MoveToStart() {
    if (aiDestinationSetter) aiDestinationSetter->target = _startPosition;
    // Sent home: standing there, it must not take the castle up again by itself.
    hasTarget = false;
    EnterState(ArcherState::MovingToStart);
}

void Archer::ClearTarget() {
    hasTarget = false;
    EnterState(ArcherState::Idle);
}

// Dead cannot be left through here; OnDisable resets it directly. Entering the current state again
// is allowed and restarts its timers.
void Archer::EnterState(ArcherState state) {
    if (isDying || isEat || currentState == ArcherState::Dead) return;
    ExitState(currentState);
    // Set before the start method runs, because that method may itself call EnterState(Idle), and
    // the nested call must leave the state just entered.
    currentState = state;
    switch (state) {
        case ArcherState::Idle: StartIdle(); break;
        case ArcherState::MovingToTarget: StartMovingToTarget(); break;
        case ArcherState::Attacking: StartAttacking(); break;
        case ArcherState::MovingToStart: StartMovingToStart(); break;
        case ArcherState::Dead: StartDead(); break;
        case ArcherState::Run: break;
    }
}

void Archer::ExitState(ArcherState state) {
    KillTween(checkTargetTween);
    KillTween(attackTween);
    checkTargetTween = {};
    attackTween = {};
    switch (state) {
        case ArcherState::Idle: SetFlag(_anim_Ade, false); break;
        case ArcherState::MovingToTarget:
        case ArcherState::MovingToStart:
            SetAgentMoving(false);
            SetFlag(_anim_Move, false);
            break;
        case ArcherState::Run: SetFlag(_anim_Run, false); break;
        case ArcherState::Attacking:
            // A trigger that has not been consumed yet would otherwise play the shot after the
            // archer has left Attacking.
            if (animator) animator->ResetTrigger(_anim_Attack);
            break;
        case ArcherState::Dead: SetFlag(_anim_Death, false); break;
    }
}

engine::TweenHandle Archer::Check(std::function<void()> fn) {
    engine::TweenHandle tween = Every(targetCheckInterval, std::move(fn));
    SafeTween(tween);
    return tween;
}

// Shared by chasing and attacking: a lost target ends either one in Idle.
void Archer::ChaseCheck() {
    if (!Target() || isDying) {
        EnterState(ArcherState::Idle);
        return;
    }
    CheckTargetDistance();
}

void Archer::StartIdle() {
    SetAgentMoving(false);
    SetFlag(_anim_Ade, true);
    // The check also runs without an order and does nothing until hasTarget is set. It lets an
    // archer that gave up resume when the castle comes back within followRange.
    checkTargetTween = Check([this] {
        if (hasTarget && Target() && !isDying) CheckTargetDistance();
    });
}

void Archer::StartMovingToTarget() {
    if (!Target() || isDying) {
        EnterState(ArcherState::Idle);
        return;
    }
    SetFlag(_anim_Move, true);
    // The default stop distance of 5 lies inside the attack range of 10, so the check can switch
    // to Attacking before the agent has stopped. Going home uses 0 instead, to end on the point
    // itself.
    if (AI) AI->endReachedDistance = stoppingDistance;
    SetAgentMoving(true);
    checkTargetTween = Check([this] { ChaseCheck(); });
}

void Archer::StartAttacking() {
    if (!Target() || isDying) {
        EnterState(ArcherState::Idle);
        return;
    }
    SetFlag(_anim_Move, false);
    SetAgentMoving(false);
    attackTween = Every(kShotTick, [this] { TryAttack(); });
    SafeTween(attackTween);
    checkTargetTween = Check([this] { ChaseCheck(); });
}

void Archer::StartMovingToStart() {
    if (isDying) {
        EnterState(ArcherState::Idle);
        return;
    }
    SetFlag(_anim_Move, true);
    if (AI) AI->endReachedDistance = 0.0f;
    SetAgentMoving(true);
    checkTargetTween = Check([this] {
        // Arrival is noticed on the next check, so the walk flag can stay on for up to one
        // targetCheckInterval after the archer stands still.
        if (isDying || RemainingDistance() < kHome) {
            KillTween(checkTargetTween);
            checkTargetTween = {};
            EnterState(ArcherState::Idle);
        }
    });
}

void Archer::StartDead() {
    KillTween(checkTargetTween);
    checkTargetTween = {};
    SetFlag(_anim_Death, true);
    SetAgentMoving(false);
}

// With ranges 10 and 20, a distance of 10 attacks, 15 chases and 25 goes idle. MovingToStart has
// no case here, so the ranges cannot interrupt a walk home.
void Archer::CheckTargetDistance() {
    if (!Target()) return;
    const float d = RemainingDistance();
    const bool inAttack = d <= attackRange;
    const bool inFollow = !inAttack && d <= followRange;
    switch (currentState) {
        case ArcherState::Idle:
            if (inAttack)
                EnterState(ArcherState::Attacking);
            else if (inFollow)
                EnterState(ArcherState::MovingToTarget);
            break;
        case ArcherState::MovingToTarget:
            if (inAttack)
                EnterState(ArcherState::Attacking);
            else if (!inFollow)
                EnterState(ArcherState::Idle);
            break;
        case ArcherState::Attacking:
            if (inFollow)
                EnterState(ArcherState::MovingToTarget);
            else if (!inAttack)
                EnterState(ArcherState::Idle);
            break;
        default: break;
    }
}

// The last shot time outlives state changes, so leaving Attacking and coming back does not shorten
// the cooldown.
void Archer::TryAttack() {
    const float now = engine::Time::time();
    if (now - lastAttackTime >= attackCooldown && Target()) {
        Attack();
        lastAttackTime = now;
    }
}

void Archer::Attack() {
    engine::Transform* target = Target();
    if (isDying || !target) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 a = engine::Normalize(target->position() - here);
    // The turn stays level. When the target is almost straight above or below, the flat part is
    // too short to give a direction and the turn is skipped.
    const engine::Vector3 flat(a.x, 0.0f, a.z);
    if (engine::Magnitude(flat) > 0.1f)
        engine::Tween::LookAt(transform(), here + flat, kTurnTime)
            .SetUpdate(true)
            .SetLink(this, engine::LinkBehaviour::KillOnDisable);
    if (animator) animator->SetTrigger(_anim_Attack);
    // Tied to this use of the archer and to nothing else: leaving Attacking does not stop the shot.
    After(kReleaseDelay, [this] {
        if (!isDying && Target()) Release();
    });
}

engine::Vector3 Archer::SpawnPoint() const {
    return projectileSpawnPoint ? projectileSpawnPoint->position() : transform()->position();
}

engine::Vector3 Archer::CalculateAimPoint() const {
    engine::Vector3 p = transform()->position();
    if (engine::Transform* target = Target()) {
        const engine::Vector3 at = target->position();
        p = at;
        const ChassisBase* chassis = TargetChassis();
        const engine::Rigidbody* body = chassis ? chassis->Rigidbody() : nullptr;
        if (body && engine::Magnitude(body->velocity()) > kMoving && arrowSpeed > 0.0f) {
            const float t = engine::Distance(SpawnPoint(), at) / arrowSpeed;
            p = at + body->velocity() * (predictionMultiplier * t);
            if (engine::Distance(p, at) > kMostLead) p = at + engine::Normalize(p - at) * kMostLead;
        }
    }
    // Separate statements fix the order of the draws, which C++ leaves open for call arguments.
    // The spread is added after the cut, so it can exceed the lead limit slightly.
    const float x = engine::Random::Range(-0.3f, 0.3f);
    const float y = engine::Random::Range(-0.1f, 0.2f);
    const float z = engine::Random::Range(-0.3f, 0.3f);
    return p + engine::Vector3(x, y, z);
}

// Runs half a second after Attack and aims afresh, so the arrow follows the castle's position at
// release. With no pool manager or no arrow the shot is dropped.
void Archer::Release() {
    ChassisBase* chassis = TargetChassis();
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    Arrow* arrow = pools ? pools->Get<Arrow>(PoolableType::Arrow) : nullptr;
    if (!arrow) return;
    const engine::Vector3 start = SpawnPoint();
    arrow->transform()->SetPosition(start);
    const engine::Vector3 aim = CalculateAimPoint();
    // Starting 2 above the aim point, the ray of length 20 finds ground down to 18 below it.
    const engine::Vector3 above = aim + engine::Vector3(0.0f, kRayLift, 0.0f);
    const bool ground =
        engine::Physics::Raycast(above, engine::Vector3(0.0f, -1.0f, 0.0f), hit, kRayLength, floorLayer.value);
    const engine::Vector3 end = ground ? hit.point : above;
    // The time is taken from the distance to the aim point, not to the landing point; an arrow
    // speed of zero gives 0 instead of a division by zero.
    const float flight = arrowSpeed > 0.0f ? engine::Distance(start, aim) / arrowSpeed : 0.0f;
    arrow->InaccurateShot(chassis ? chassis->basicEntity.Get() : nullptr, end, float(arrowDamage), flight, arc);
}

void Archer::Eat() {
    if (isEat) return;
    BasicEntity::Eat();
    hasTarget = false;
    // Stops the recorded timers before Absorbed runs, so nothing Absorbed records is killed here.
    KillAllTweens();
    Absorbed(_soundEat);
}

void Archer::Death() {
    if (isDying || currentState == ArcherState::Dead) return;
    KillAllTweens();
    hasTarget = false;
    // Passing through Idle clears the flags of the state being left. The check that Idle starts is
    // stopped again on entering Dead. For an eaten archer both changes are refused, and it goes
    // straight to the base death without the delay or the sound.
    EnterState(ArcherState::Idle);
    if (_collider) _collider->SetEnabled(false);
    if (isEat) {
        BasicEntity::Death();
        return;
    }
    EnterState(ArcherState::Dead);
    SafeTween(After(kDeathDelay, [this] { BasicEntity::Death(); }));
    Play(_soundDeath);
}

void Archer::PlayerDead(bool dead) {
    if (dead) MoveToStart();
}

// The references of an earlier use are dropped here, so a squad must call SetTarget after the
// spawn.
void Archer::OnSpawn() {
    UnitBase::OnSpawn();
    groupController = nullptr;
    groupController_new = nullptr;
}

void Archer::Start() {
    UnitBase::Start();
    // The draw scales the current value, so repeating it would compound: 2 could become 1.2 and
    // then 0.72.
    if (!cooldownDrawn) {
        cooldownDrawn = true;
        attackCooldown = engine::Random::Range(0.6f * attackCooldown, 1.3f * attackCooldown);
    }
}

void Archer::OnDisable() {
    BasicEntity::OnDisable();
    OnDespawn();
    KillAllTweens();
    // EnterState would refuse to leave Dead, so the state is left and reset by hand. StartIdle is
    // not run, and no check timer starts on a disabled archer.
    ExitState(currentState);
    currentState = ArcherState::Idle;
    SetFlag(_anim_Death, false);
    transform()->SetLocalScale(engine::Vector3(1.0f));
    // Undoes the switch-off made by Death and by binding to the newer squad.
    if (_collider) _collider->SetEnabled(true);
    lastState = false;
}

}  // namespace game
