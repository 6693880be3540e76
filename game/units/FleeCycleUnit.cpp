/*
 * Drives units that wander near home, run from a target, recover and walk back. Behaviour changes
 * go through EnterState, which drops the old state's timers before starting the new state's, and
 * those timers then decide the next change. Movement is indirect: the states place _movePoint,
 * which SetStartPosition hands to the destination setter. Being eaten, dying and being disabled
 * cut across this cycle, stop the timers and, for the first two, free the unit's slot in its
 * group.
 */
#include "game/units/FleeCycleUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider.h"
#include "game/units/RefillingGroup.h"
#include "game/units/enemyai/AlienState.h"
#include "game/units/enemyai/SheepState.h"
#include "game/units/enemyai/UpdateAI.h"
#include "game/units/units/PeasantState.h"

namespace game {

namespace {
// A unit that moved less than this (squared) between two wander ticks counts as stuck.
constexpr float kStuck = 0.08f;
}  // namespace

template <typename State>
void FleeCycleUnit<State>::Drop(engine::TweenHandle& handle) {
    handle.Kill();
    handle = {};
}

template <typename State>
void FleeCycleUnit<State>::EnterState(State state) {
    if (isDying || isEat) return;
    // Dead is final here; only OnDisable leaves it, by writing currentState directly. Entering the
    // current state again does nothing, so its timers are not started twice.
    if (currentState == State::Dead) return;
    if (state == currentState) return;
    ExitState(currentState);
    // Set before the start functions run, because one of them may call EnterState again: returning
    // without a home goes straight on to Wandering.
    currentState = state;
    OnEntered(state);
    switch (state) {
        case State::Wandering: StartWanderingState(); break;
        case State::RunningAway: StartRunningAwayState(); break;
        case State::Recovering: StartRecoveringState(); break;
        case State::ReturningToStart: StartReturningToStartState(); break;
        case State::Dead: StartDeadState(); break;
        default: StartOwnState(state); break;
    }
}

template <typename State>
void FleeCycleUnit<State>::ExitState(State state) {
    switch (state) {
        case State::Wandering: Drop(wanderingCheckTween); break;
        case State::RunningAway:
            Drop(runningCheckTween);
            // Recovering sets no speed of its own, so the run speed has to be undone on the way
            // out.
            SetSpeed(walkSpeed);
            break;
        case State::Recovering:
            Drop(recoveringCheckTween);
            Drop(recoverTween);
            break;
        case State::ReturningToStart:
            Drop(returningCheckTween);
            Drop(checkDanger_2);
            break;
        default: break;
    }
    OnExited(state);
}

template <typename State>
void FleeCycleUnit<State>::KillAllStateTweens() {
    KillTween(wanderingCheckTween);
    KillTween(runningCheckTween);
    KillTween(recoveringCheckTween);
    KillTween(returningCheckTween);
    KillTween(eatTween);
    KillTween(recoverTween);
    checkDanger.Kill();
}

template <typename State>
void FleeCycleUnit<State>::KillUnitTimers() {
    KillAllStateTweens();
    UnitBase::KillUnitTimers();
}

template <typename State>
bool FleeCycleUnit<State>::AgentReached() const {
    return AI && AI->reachedDestination();
}

template <typename State>
bool FleeCycleUnit<State>::AgentPending() const {
    return AI && AI->pathPending();
}

template <typename State>
void FleeCycleUnit<State>::SetSpeed(float speed) {
    if (AI) AI->maxSpeed = speed;
}

template <typename State>
bool FleeCycleUnit<State>::ReachedHome() const {
    // While a path is pending, the reached flag may still describe the previous destination.
    return !AgentPending() && AgentReached();
}

template <typename State>
void FleeCycleUnit<State>::PlaceMovePoint(const engine::Vector3& at) {
    if (_movePoint) _movePoint->SetPosition(at);
}

template <typename State>
void FleeCycleUnit<State>::SetRandomWalkTarget() {
    if (!_startPosition) return;
    const engine::Vector3 home = _startPosition->position();
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    // The circle's x and y become world x and z, and the height stays that of home.
    PlaceMovePoint({home.x + u.x * walkRange, home.y, home.z + u.y * walkRange});
}

template <typename State>
engine::Vector3 FleeCycleUnit<State>::FleePoint() const {
    const engine::Vector3 here = transform()->position();
    const engine::Transform* target = Target();
    if (!target) return here;
    // The distance is measured from the unit, not from the target: at the origin with the target
    // at (3, 0, 0) and a safeRange of 10, the point is (-10, 0, 0).
    return here + engine::Normalize(here - target->position()) * safeRange;
}

template <typename State>
engine::TweenHandle FleeCycleUnit<State>::DangerCheck(State state) {
    return Every(dangerCheckInterval, [this, state] {
        if (In(state) && Target() && DistanceToTarget() <= dangerRange) EnterState(State::RunningAway);
    });
}

template <typename State>
void FleeCycleUnit<State>::StartWanderingState() {
    SetSpeed(walkSpeed);
    SetRandomWalkTarget();
    rememberedPosition = engine::Vector3(0.0f);
    wanderingCheckTween = Every(targetCheckInterval, [this] {
        if (!In(State::Wandering) || AgentPending()) return;
        if (AgentReached()) OnArrived();
        // The stuck test runs in the same tick even when the arrival just changed the state.
        const engine::Vector3 here = transform()->position();
        // The limit is a squared distance, so about 0.28 units. The remembered position only moves
        // on when the unit has really moved, so slow steps add up: at 0.2 per tick the first
        // counts as stuck, but the second, now 0.4 away, does not.
        if (engine::SqrMagnitude(rememberedPosition - here) < kStuck)
            SetRandomWalkTarget();
        else
            rememberedPosition = here;
    });
}

template <typename State>
void FleeCycleUnit<State>::OnDangerDetected(bool detected) {
    if (In(State::Dead)) return;
    // Stopping the earlier check first leaves one timer however often danger is reported. This
    // check belongs to no state, so ExitState leaves it running across state changes.
    checkDanger.Kill();
    checkDanger = {};
    if (!detected) return;
    checkDanger = Every(dangerCheckInterval, [this] {
        if (In(State::Dead) || !Target() || In(State::RunningAway)) return;
        if (DistanceToTarget() <= dangerRange) EnterState(State::RunningAway);
    });
}

template <typename State>
void FleeCycleUnit<State>::StartRunningAwayState() {
    SetSpeed(runSpeed);
    if (Target()) PlaceMovePoint(FleePoint());
    runningCheckTween = Every(dangerCheckInterval, [this] {
        if (!In(State::RunningAway)) return;
        // Flight starts at dangerRange but ends only at safeRange. With 5 and 12, a unit 8 away
        // keeps running but would not have started to. Losing the target also ends the flight.
        if (Target() && DistanceToTarget() < safeRange)
            PlaceMovePoint(FleePoint());
        else
            EnterState(State::Recovering);
    });
}

template <typename State>
void FleeCycleUnit<State>::StartRecoveringState() {
    // The rest timer and the danger check race; whichever fires first changes the state, and
    // ExitState then drops both.
    recoverTween = After(recoverDuration, [this] {
        if (In(State::Recovering)) EnterState(State::ReturningToStart);
    });
    recoveringCheckTween = DangerCheck(State::Recovering);
}

template <typename State>
void FleeCycleUnit<State>::StartReturningToStartState() {
    if (!_startPosition) {
        // The return matters: EnterState has already started Wandering, and going on would add
        // this state's timers to it.
        EnterState(State::Wandering);
        return;
    }
    SetSpeed(walkSpeed);
    PlaceMovePoint(_startPosition->position());
    returningCheckTween = Every(WalkHomePeriod(), [this] {
        if (In(State::ReturningToStart) && ReachedHome()) EnterState(State::Wandering);
    });
    checkDanger_2 = DangerCheck(State::ReturningToStart);
}

template <typename State>
void FleeCycleUnit<State>::SetStartPosition(RefillingGroup* group, engine::Transform* start, engine::Transform* move,
                                            int index) {
    groupController = group;
    Index = index;
    slotLeft = false;
    // The move point and home must be set before ReturnToStart, which places the one on the other.
    _movePoint = move;
    if (aiDestinationSetter) aiDestinationSetter->target = move;
    _startPosition = start;
    if (AI && start) AI->Teleport(start->position(), true);
    ReturnToStart();
    OnBound(group);
}

template <typename State>
void FleeCycleUnit<State>::ReturnToStart() {
    if (In(State::Dead)) return;
    // Placed here as well because EnterState does nothing when the unit is already returning.
    if (_startPosition) PlaceMovePoint(_startPosition->position());
    EnterState(State::ReturningToStart);
}

template <typename State>
void FleeCycleUnit<State>::PlayerDead(bool dead) {
    if (dead) ReturnToStart();
}

template <typename State>
void FleeCycleUnit<State>::LeaveSlot() {
    if (slotLeft) return;
    slotLeft = true;
    RefillingGroup* group = groupController.Get();
    // Only the member that holds the slot frees it: a replacement already standing there stays.
    if (group && group->MemberAt(Index) == this) group->Remove(Index);
}

template <typename State>
void FleeCycleUnit<State>::Eat() {
    if (isEat || In(State::Dead)) return;
    BasicEntity::Eat();
    KillAllStateTweens();
    LeaveSlot();
    OnEaten();
    Absorbed(EatSound());
}

template <typename State>
void FleeCycleUnit<State>::Death() {
    if (isDying || In(State::Dead)) return;
    LeaveSlot();
    KillAllStateTweens();
    if (_collider) _collider->SetEnabled(false);
    // EnterState refuses an eaten unit, so its death has to finish through the base class.
    if (isEat)
        BasicEntity::Death();
    else
        EnterState(State::Dead);
}

template <typename State>
void FleeCycleUnit<State>::OnSpawn() {
    UnitBase::OnSpawn();
    SetSpeed(walkSpeed);
    // A reused unit must not free a slot in its former group; SetStartPosition binds the new one.
    groupController = nullptr;
    slotLeft = false;
    EnterState(State::Wandering);
}

template <typename State>
void FleeCycleUnit<State>::Start() {
    UnitBase::Start();
    if (game::UpdateAI* reporter = UpdateAI.Get()) {
        reporter->ItsMoving.Add(this, &FleeCycleUnit::ItsMoving);
        reporter->StopMove.Add(this, &FleeCycleUnit::StopMove);
    }
    // Without an assigned home the unit's own transform serves, so its wander circle is centred on
    // wherever it stands.
    if (!_startPosition) _startPosition = transform();
}

template <typename State>
void FleeCycleUnit<State>::OnDisable() {
    BasicEntity::OnDisable();
    OnDespawn();
    KillAllStateTweens();
    // Called directly, since EnterState would refuse a dead or eaten unit. The resets below undo
    // what a past life may have left, such as the collider that Death switched off.
    ExitState(currentState);
    currentState = State{};
    transform()->SetLocalScale(engine::Vector3(1.0f));
    if (_collider) _collider->SetEnabled(true);
    OnDespawned();
}

template <typename State>
void FleeCycleUnit<State>::OnDestroy() {
    UnitBase::OnDestroy();
}

// The template bodies are in this .cpp, so each state enum needs its instantiation here to link.
// Such an enum must have the five states named above; extra ones go to StartOwnState.
template class FleeCycleUnit<AlienState>;
template class FleeCycleUnit<SheepState>;
template class FleeCycleUnit<PeasantState>;

}  // namespace game
