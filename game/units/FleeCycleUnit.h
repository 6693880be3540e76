#pragma once
#include "engine/core/Types.h"
#include "game/units/FleeUnit.h"

namespace game {

// The flee cycle over a unit's own state enumeration, which names at least Wandering, RunningAway,
// Recovering, ReturningToStart and Dead: wander about the home point, flee from the player castle,
// recover, walk home. States change only through EnterState; every state timer checks that its
// state still holds when it fires, and every timer dies with the use of the unit that started it.
template <typename State>
class FleeCycleUnit : public FleeUnit {
public:
    // Current state.
    State currentState = State{};

    // Changes state: refused while eaten, dying or dead, and for the current state.
    void EnterState(State state);
    // Leaves a state: its timers stop, and the kind's own leaving steps run.
    void ExitState(State state);
    // Puts the move point on a random point of the home disc; without a home nothing changes.
    void SetRandomWalkTarget();

    void SetStartPosition(RefillingGroup* group, engine::Transform* start, engine::Transform* move, int index) override;
    void OnDangerDetected(bool detected) override;
    void ReturnToStart() override;
    // The player died: every flee-cycle unit walks home.
    void PlayerDead(bool dead) override;
    // Motion handler: the unit started to move.
    virtual void ItsMoving() {}
    // Motion handler: the unit came to rest.
    virtual void StopMove() {}

    // Eaten once (refused while dead): pays, stops its timers and its agent, leaves its slot, and
    // switches itself off once the absorbing zone is done with it.
    void Eat() override;
    // Dies once: leaves its slot, stops its timers and its collider, then dies eaten or enters Dead.
    void Death() override;

    // Kills every state timer (the handles are kept).
    void KillAllStateTweens();

    void OnSpawn() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void KillUnitTimers() override;

    void StartWanderingState();
    void StartRunningAwayState();
    void StartRecoveringState();
    void StartReturningToStartState();
    // The kind's Dead entry; it ends in BasicEntity::Death, at once or later.
    virtual void StartDeadState() = 0;
    // Entry of a state of the kind's own (grazing, attacking).
    virtual void StartOwnState(State state) { (void)state; }
    // The kind's own steps when a state is entered (animator flags), after the start step.
    virtual void OnEntered(State state) { (void)state; }
    // The kind's own steps when a state is left (animator flags, its own timers).
    virtual void OnExited(State state) { (void)state; }
    // What a wandering unit does on arriving at its walk target.
    virtual void OnArrived() { SetRandomWalkTarget(); }
    // Period of the walk-home check.
    virtual float WalkHomePeriod() const { return targetCheckInterval; }
    // The walk-home check's rule: home is reached.
    virtual bool ReachedHome() const;
    // The kind's own steps when it is switched off (after the shared ones).
    virtual void OnDespawned() {}
    // The kind's own steps when it is bound to a slot (before it walks home).
    virtual void OnBound(RefillingGroup* group) { (void)group; }
    // Played when the unit is eaten; none for kinds that are eaten in silence.
    virtual std::shared_ptr<engine::AudioClip> EatSound() const { return nullptr; }
    // The kind's own steps when it is eaten, after the shared ones.
    virtual void OnEaten() {}
    // Leaves the slot of its group, once.
    void LeaveSlot();
    // True in the given state.
    bool In(State state) const { return currentState == state; }
    // The agent's reached-destination answer; false without an agent.
    bool AgentReached() const;
    // The agent's path-pending answer; false without an agent.
    bool AgentPending() const;
    // Sets the agent's top speed.
    void SetSpeed(float speed);
    // Where the move point goes to run from the target.
    engine::Vector3 FleePoint() const;
    // Moves the move point, when there is one.
    void PlaceMovePoint(const engine::Vector3& at);
    // Kills a timer and clears its handle.
    static void Drop(engine::TweenHandle& handle);
    // A repeating check that enters RunningAway while state holds and the target is within dangerRange.
    engine::TweenHandle DangerCheck(State state);

private:
    void EatenWatch();

    engine::Vector3 rememberedPosition{0.0f};
    engine::TweenHandle eatenWatch;
    bool slotLeft = false;
};

}  // namespace game
