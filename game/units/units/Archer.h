#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/TweenHandle.h"
#include "game/units/UnitBase.h"
#include "game/units/units/ArcherState.h"

namespace engine {
class Animator;
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class ArcherGroupController;
class GroupController_New;

// The enemy archer of the archer squads: it stands at its home point until its squad sends it after
// the player castle, then walks up to it, stops within attackRange and shoots arrows that lead the
// moving castle, follows when the castle gets away, gives up beyond followRange, and walks home when
// its squad sleeps or the player dies.
class Archer : public UnitBase {
public:
    // Shoots at this remaining distance or less.
    float attackRange = 10.0f;
    // Gives up beyond this remaining distance.
    float followRange = 20.0f;
    // Time between shots; drawn once per archer on its first frame from 0.6 to 1.3 times this.
    float attackCooldown = 2.0f;
    // The agent's stop distance while chasing.
    float stoppingDistance = 5.0f;
    // Where arrows start.
    engine::Ref<engine::Transform> projectileSpawnPoint;
    // The archer's animator: "Move", "Run", "Death", "Ade" and the trigger "Attack".
    engine::Ref<engine::Animator> animator;
    // Period of the distance checks.
    float targetCheckInterval = 0.5f;
    // Arc height handed to the arrow.
    float arc = 0.3f;
    // Arrow speed for the flight time and the lead.
    float arrowSpeed = 15.0f;
    // Damage of one arrow.
    int32_t arrowDamage = 10;
    // Lead factor.
    float predictionMultiplier = 1.2f;
    // Layers the landing ray hits.
    engine::LayerMask floorLayer;
    // Played when eaten and when dying, if set.
    std::shared_ptr<engine::AudioClip> _soundEat;
    std::shared_ptr<engine::AudioClip> _soundDeath;
    // Ids of the animator's parameters.
    const int _anim_Move;
    const int _anim_Attack;
    const int _anim_Run;
    const int _anim_Death;
    const int _anim_Ade;
    // The home point, given by the squad.
    engine::Ref<engine::Transform> _startPosition;
    // Current state.
    ArcherState currentState = ArcherState::Idle;
    // Game time of the last shot.
    float lastAttackTime = 0.0f;
    // The squad sent it after the castle; an idle archer takes the castle up again while set.
    bool hasTarget = false;
    // The squad that placed it, of either kind.
    engine::Ref<ArcherGroupController> groupController;
    engine::Ref<GroupController_New> groupController_new;
    // The distance check and the shot timer.
    engine::TweenHandle checkTargetTween;
    engine::TweenHandle attackTween;
    // The last landing ray.
    engine::RaycastHit hit;

    Archer();

    // Takes its place in a squad: home on the point, stood there.
    void SetTarget(ArcherGroupController* squad, engine::Transform* home);
    // The same for the newer squad, which also keeps it out of reach until its AttackPlayer.
    void SetTarget(GroupController_New* squad, engine::Transform* home);
    // Chases the player castle.
    void MoveTarget();
    // Walks back to its home point.
    void MoveToStart();
    // Stands idle and forgets the castle.
    void ClearTarget();
    // Compares the remaining distance with the ranges and changes state by the table.
    void CheckTargetDistance();
    // Shoots when the cooldown has passed.
    void TryAttack();
    // Turns to the castle, plays the shot and lets the arrow go 0.5 s later.
    void Attack();
    // Where the arrow is aimed: the castle, led by its velocity (at most 3 ahead), with a little spread.
    engine::Vector3 CalculateAimPoint() const;
    // Changes state: refused while eaten, dying or dead; the current state starts over.
    void EnterState(ArcherState state);
    // Leaves a state: its check and shot timers stop, and its flags go off.
    void ExitState(ArcherState state);
    // Castle level-up handler; nothing to do.
    void PlayerCastleLeLevelUp(PlayerCastle* castle) { (void)castle; }

    void PlayerCastleLevelUp(PlayerCastle* castle) override { PlayerCastleLeLevelUp(castle); }
    void PlayerDead(bool dead) override;
    void Eat() override;
    void Death() override;
    void OnSpawn() override;
    // The squad that placed it, of either kind, or null.
    const engine::Component* Squad() const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Bind(engine::Transform* home);
    void StartIdle();
    void StartMovingToTarget();
    void StartAttacking();
    void StartMovingToStart();
    void StartDead();
    // A repeating check, recorded with the entity's tweens.
    engine::TweenHandle Check(std::function<void()> fn);
    void ChaseCheck();
    void Release();
    engine::Vector3 SpawnPoint() const;
    void SetFlag(int id, bool on);
    float RemainingDistance() const;

    bool cooldownDrawn = false;
};

}  // namespace game
