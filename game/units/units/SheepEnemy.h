#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/units/UnitBase.h"

namespace engine {
class Animator;
class AudioClip;
class Collider;
class GameObject;
class SmoothPathAgent;
class Transform;
}  // namespace engine

namespace game {

// The older sheep: an edible entity that any single hit kills, with its own idle-walk-graze-flee
// machine driven by a second kind of path agent; a danger entering its zone makes it flee. It is the
// sheep the shepherd's staff pays for.
class SheepEnemy : public UnitBase {
public:
    // Its states.
    enum class SheepState { Idle = 0, Walking = 1, EatingGrass = 2, RunningAway = 3, Dead = 4 };

    // Moves the sheep in its states; may be none.
    engine::Ref<engine::SmoothPathAgent> aiPath;
    // The sheep's animator: bool parameters "Death", "Move", "Run", "Eat".
    engine::Ref<engine::Animator> _animator;
    // aiPath's speed while walking.
    float walkSpeed = 2.0f;
    // aiPath's speed while fleeing.
    float runSpeed = 5.0f;
    // Length of one flight.
    float runAwayDistance = 10.0f;
    // A danger this near keeps the flight going.
    float detectionRange = 5.0f;
    // Period of the walking and flight checks.
    float targetCheckInterval = 0.5f;
    // Idle time range.
    float idleDurationMin = 2.0f;
    float idleDurationMax = 4.0f;
    // Grazing time range.
    float eatDurationMin = 2.0f;
    float eatDurationMax = 4.0f;
    // Walking range around the home position.
    float walkRadius = 5.0f;
    // Played when eaten and when dying, if set.
    std::shared_ptr<engine::AudioClip> _soundEat;
    std::shared_ptr<engine::AudioClip> _soundDeath;
    // Ids of the animator's flags.
    const int DeathState;
    const int MoveState;
    const int RunState;
    const int EatState;
    // Current state.
    SheepState currentState = SheepState::Idle;
    // The danger being fled.
    engine::Ref<engine::Transform> _danger;
    // Home position; the scene that places the sheep sets it (the world origin otherwise).
    engine::Vector3 startPosition{0.0f};
    // Current walk target.
    engine::Vector3 currentWalkTarget{0.0f};
    // The state's single timer and its repeating check.
    engine::TweenHandle stateTween;
    engine::TweenHandle checkTargetTween;

    SheepEnemy();

    // A danger entered the sheep's zone: it flees, unless it is fleeing one already.
    void TrigerEnterZone(engine::Collider* other);
    // A collider left the zone: the danger is forgotten if it was that one.
    void TrigerExitZone(engine::Collider* other);
    // Castle level-up handler: the destination setter takes the castle's chassis.
    void PlayerCastleLeLevelUp(PlayerCastle* castle);
    // Changes state: refused while eaten, dying or dead; the current state starts over.
    void EnterState(SheepState state);
    // Leaves a state: its timers stop, aiPath stops and the state's flag goes off.
    void ExitState(SheepState state);

    void PlayerCastleLevelUp(PlayerCastle* castle) override { PlayerCastleLeLevelUp(castle); }
    void Pause(bool paused) override;
    // Any hit kills a living, uneaten older sheep; its lives stay as they are.
    void Damage(float value, TypeDamage typeDamage) override;
    void Death() override;
    void Eat() override;

protected:
    // Only the health-bar step: placed in the scene, the older sheep never goes back to a pool.
    void OnDisable() override;
    void OnDestroy() override;
    bool ListensToPlayerDeath() const override { return false; }

private:
    void StartIdle();
    void StartWalking();
    void StartEatingGrass();
    void StartRunningAway();
    void StartDead();
    void WalkCheck();
    void RunCheck();
    // The reused point the destination setter follows, put on a position.
    void Aim(engine::Ref<engine::Transform>& point, const char* name, const engine::Vector3& at);
    void StopPath();
    void FreePath(float speed);
    void KillStateTimers();
    void SetFlag(int id, bool on);
    // A timer recorded with the entity's tweens.
    engine::TweenHandle Keep(const engine::TweenHandle& tween);

    engine::Ref<engine::Transform> walkTarget;
    engine::Ref<engine::Transform> runTarget;
    engine::Vector3 runTargetAt{0.0f};
    bool aiPathSaved = false;
};

}  // namespace game
