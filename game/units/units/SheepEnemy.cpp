/*
 * Runs a sheep that idles, walks, grazes and flees until it is killed or eaten. State changes go
 * through EnterState, which leaves the old state, records the new one and calls its Start method;
 * that method sets the flag, the path and the timers. Timers and the periodic WalkCheck and
 * RunCheck then call EnterState again, which keeps the cycle going. Trigger events supply the
 * danger, and Death and Eat stop the timers and the path before they take over.
 */
#include "game/units/units/SheepEnemy.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/SmoothPathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kArrived = 0.5f;
constexpr float kDeathDelay = 1.8f;
constexpr float kTurnDelay = 0.1f;
constexpr float kTurnTime = 0.3f;
constexpr float kMoving = 0.1f;
}  // namespace

SheepEnemy::SheepEnemy()
    : DeathState(engine::Animator::StringToHash("Death")),
      MoveState(engine::Animator::StringToHash("Move")),
      RunState(engine::Animator::StringToHash("Run")),
      EatState(engine::Animator::StringToHash("Eat")) {}

void SheepEnemy::SetFlag(int id, bool on) {
    if (_animator) _animator->SetBool(id, on);
}

// Gives the same handle back, so the caller can also store it as stateTween or checkTargetTween
// and KillStateTimers can end it on its own.
engine::TweenHandle SheepEnemy::Keep(const engine::TweenHandle& tween) {
    SafeTween(tween);
    return tween;
}

void SheepEnemy::StopPath() { SetAgentMoving(aiPath.Get(), false, aiPathSaved); }

// Uses aiPath without a check: both callers, StartWalking and StartRunningAway, have already
// returned if there is none.
void SheepEnemy::FreePath(float speed) {
    SetAgentMoving(aiPath.Get(), true, aiPathSaved);
    aiPath->maxSpeed = speed;
}

// Acts only when the base call really changes whether the sheep is held. A second pause while held
// would otherwise read canMove as false, overwrite aiPathSaved with it, and leave the sheep
// standing after the resume.
void SheepEnemy::Pause(bool paused) {
    const bool wasHeld = HeldByPause();
    UnitBase::Pause(paused);
    engine::SmoothPathAgent* path = aiPath.Get();
    // The sheep walks with aiPath, so the pause must hold that one too.
    if (!path || wasHeld == HeldByPause()) return;
    if (paused) {
        aiPathSaved = path->canMove;
        path->isStopped = true;
        path->canMove = false;
    } else {
        path->isStopped = !aiPathSaved;
        path->canMove = aiPathSaved;
    }
}

void SheepEnemy::PlayerCastleLeLevelUp(PlayerCastle*) {
    if (aiDestinationSetter) aiDestinationSetter->target = Target();
}

void SheepEnemy::TrigerEnterZone(engine::Collider* other) {
    if (_danger || !other) return;
    // Set before the state change, because StartRunningAway returns early without a danger.
    _danger = other->transform();
    EnterState(SheepState::RunningAway);
}

void SheepEnemy::TrigerExitZone(engine::Collider* other) {
    // Leaves the flight itself running: RunCheck lets the sheep reach its run target and then
    // sends it walking.
    if (other && _danger.Get() == other->transform()) _danger = nullptr;
}

void SheepEnemy::KillStateTimers() {
    KillTween(stateTween);
    KillTween(checkTargetTween);
    stateTween = {};
    checkTargetTween = {};
}

void SheepEnemy::EnterState(SheepState state) {
    if (isDying || isEat || currentState == SheepState::Dead) return;
    // The old state is left first, since ExitState kills the timers and stops the path; after the
    // switch it would undo what the new state had just started. Entering the current state again
    // therefore restarts it with a fresh timer.
    ExitState(currentState);
    currentState = state;
    switch (state) {
        case SheepState::Idle: StartIdle(); break;
        case SheepState::Walking: StartWalking(); break;
        case SheepState::EatingGrass: StartEatingGrass(); break;
        case SheepState::RunningAway: StartRunningAway(); break;
        case SheepState::Dead: StartDead(); break;
    }
}

void SheepEnemy::ExitState(SheepState state) {
    KillStateTimers();
    StopPath();
    switch (state) {
        case SheepState::Walking: SetFlag(MoveState, false); break;
        case SheepState::EatingGrass: SetFlag(EatState, false); break;
        case SheepState::RunningAway: SetFlag(RunState, false); break;
        case SheepState::Dead: SetFlag(DeathState, false); break;
        case SheepState::Idle: break;
    }
}

void SheepEnemy::StartIdle() {
    StopPath();
    stateTween = Keep(After(engine::Random::Range(idleDurationMin, idleDurationMax), [this] {
        if (isDying || isEat || currentState != SheepState::Idle) return;
        switch (engine::Random::Range(0, 3)) {
            case 0: EnterState(SheepState::Walking); break;
            case 1: EnterState(SheepState::EatingGrass); break;
            default: EnterState(SheepState::Idle); break;
        }
    }));
}

void SheepEnemy::Aim(engine::Ref<engine::Transform>& point, const char* name, const engine::Vector3& at) {
    // Without a destination setter no point is created, which is why WalkCheck tests walkTarget
    // before moving it.
    if (!aiDestinationSetter) return;
    // One point per purpose, kept for the sheep's life, instead of a new object every time.
    if (!point) point = engine::CreateGameObject(name)->transform();
    point->SetPosition(at);
    aiDestinationSetter->target = point;
}

void SheepEnemy::StartWalking() {
    if (!aiPath) return;
    SetFlag(MoveState, true);
    const engine::Vector3 here = transform()->position();
    // With walkRadius 5, a sheep 6 from home heads straight back. One 4 from home picks a random
    // direction and a distance between 3 and 5, so its target can lie up to 9 from home; WalkCheck
    // limits how far it really gets.
    if (engine::Distance(here, startPosition) > walkRadius) {
        currentWalkTarget = startPosition;
    } else {
        // Drawn in separate statements so that x always comes before z; as arguments of one call
        // their order would be unspecified.
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        const engine::Vector3 direction = engine::Normalize(engine::Vector3(x, 0.0f, z));
        currentWalkTarget = here + direction * engine::Random::Range(3.0f, walkRadius);
    }
    currentWalkTarget.y = here.y;
    FreePath(walkSpeed);
    Aim(walkTarget, "WalkTarget", currentWalkTarget);
    checkTargetTween = Keep(Every(targetCheckInterval, [this] { WalkCheck(); }));
}

void SheepEnemy::WalkCheck() {
    if (currentState != SheepState::Walking) return;
    const engine::Vector3 here = transform()->position();
    // Arrival ends the walk. Otherwise, beyond 1.5 times walkRadius (7.5 with the default 5) the
    // walk is redirected home without leaving the state.
    if (engine::Distance(here, currentWalkTarget) < kArrived) {
        EnterState(SheepState::Idle);
    } else if (engine::Distance(here, startPosition) > 1.5f * walkRadius) {
        currentWalkTarget = startPosition;
        // The destination setter already follows this point, so moving it is enough to change the
        // goal.
        if (walkTarget && aiDestinationSetter) walkTarget->SetPosition(currentWalkTarget);
    }
}

void SheepEnemy::StartEatingGrass() {
    StopPath();
    SetFlag(EatState, true);
    stateTween = Keep(After(engine::Random::Range(eatDurationMin, eatDurationMax), [this] {
        if (!isDying && !isEat && currentState == SheepState::EatingGrass) EnterState(SheepState::Idle);
    }));
}

void SheepEnemy::StartRunningAway() {
    if (!aiPath || !_danger) return;
    SetFlag(RunState, true);
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 away = engine::Normalize(here - _danger->position());
    // Normalized again because dropping the height shortens the vector, and the flight would fall
    // short of runAwayDistance. For a sheep at (3, 0, 4) and a danger at the origin the direction
    // is (0.6, 0, 0.8), which puts the target at (9, 0, 12), 10 away.
    const engine::Vector3 flat = engine::Normalize(engine::Vector3(away.x, 0.0f, away.z));
    runTargetAt = here + flat * runAwayDistance;
    runTargetAt.y = here.y;
    FreePath(runSpeed);
    Aim(runTarget, "RunTarget", runTargetAt);
    checkTargetTween = Keep(Every(targetCheckInterval, [this] { RunCheck(); }));
    // A sheep that was already moving also gets a turn. The velocity is read again after the
    // delay, and its height is dropped so that the sheep doesn't tilt.
    if (engine::Magnitude(aiPath->velocity()) > kMoving)
        Keep(After(kTurnDelay, [this] {
            if (!aiPath) return;
            const engine::Vector3 v = aiPath->velocity();
            const engine::Vector3 flatVelocity(v.x, 0.0f, v.z);
            if (engine::Magnitude(flatVelocity) <= kMoving) return;
            Keep(engine::Tween::LookAt(transform(), transform()->position() + flatVelocity, kTurnTime)
                     .SetUpdate(true)
                     .SetLink(this, engine::LinkBehaviour::KillOnDisable));
        }));
}

void SheepEnemy::RunCheck() {
    if (currentState != SheepState::RunningAway) return;
    const engine::Vector3 here = transform()->position();
    // With no danger left the distance counts as endless.
    const float d = _danger ? engine::Distance(here, _danger->position()) : std::numeric_limits<float>::max();
    if (engine::Distance(here, runTargetAt) < kArrived) {
        // Still within detectionRange on arrival: entering the same state again computes a new
        // target from here. On the way, a danger farther than detectionRange ends the flight
        // early, so at 6 with the default 5 the sheep goes back to walking.
        if (_danger && d <= detectionRange)
            EnterState(SheepState::RunningAway);
        else
            EnterState(SheepState::Walking);
    } else if (_danger && d > detectionRange) {
        EnterState(SheepState::Walking);
    }
}

void SheepEnemy::StartDead() {
    KillStateTimers();
    SetFlag(DeathState, true);
    StopPath();
    // The qualified call skips this class's own Death, which would return at once because the
    // state is already Dead.
    Keep(After(kDeathDelay, [this] { BasicEntity::Death(); }));
}

void SheepEnemy::Damage(float, TypeDamage) {
    if (isDying || isEat) return;
    Death();
}

void SheepEnemy::Death() {
    // Dead already and waiting for its rewards: a second hit must not cancel them.
    if (isDying || currentState == SheepState::Dead) return;
    KillStateTimers();
    // Must come before EnterState, because StartDead creates the timer that finishes the death and
    // this would cancel it.
    KillAllTweens();
    if (_collider) _collider->SetEnabled(false);
    StopPath();
    // EnterState refuses an eaten sheep, so its death finishes here at once, without the animation
    // delay.
    if (isEat) {
        BasicEntity::Death();
        return;
    }
    EnterState(SheepState::Dead);
    Play(_soundDeath);
}

void SheepEnemy::OnDisable() { BasicEntity::OnDisable(); }

void SheepEnemy::OnDestroy() {
    // Aim created these points as objects of their own, so they are destroyed along with the
    // sheep.
    if (walkTarget) engine::Destroy(walkTarget->gameObject());
    if (runTarget) engine::Destroy(runTarget->gameObject());
    UnitBase::OnDestroy();
}

void SheepEnemy::Eat() {
    if (isEat) return;
    BasicEntity::Eat();
    KillStateTimers();
    // Comes before Absorbed, so that it can't cut short any tween started there.
    KillAllTweens();
    StopPath();
    Absorbed(_soundEat);
}

}  // namespace game
