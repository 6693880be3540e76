/*
 * Supplies the sheep's own part of the flee cycle: the grazing pause, the animator flags and a
 * delayed death. OnArrived picks between grazing and another walk, and StartOwnState times the
 * graze and sends the sheep back to Wandering. OnEntered and OnExited mirror state changes in the
 * flags and keep _isEating in step with the graze.
 */
#include "game/units/enemyai/SheepEnemyAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

namespace {
constexpr float kGrazeChance = 0.85f;
constexpr float kDeathAnimation = 1.0f;
}  // namespace

SheepEnemyAI::SheepEnemyAI()
    : _anim_Move(engine::Animator::StringToHash("Move")),
      _anim_Eat(engine::Animator::StringToHash("Eat")),
      _anim_Death(engine::Animator::StringToHash("Death")),
      _anim_Idle(engine::Animator::StringToHash("Idle")) {}

// Without an animator the flag change is skipped, and the states and timers run as usual.
void SheepEnemyAI::SetFlag(int id, bool on) {
    if (animator) animator->SetBool(id, on);
}

void SheepEnemyAI::ItsMoving() { SetFlag(_anim_Move, true); }

void SheepEnemyAI::OnEntered(SheepState state) {
    switch (state) {
        case SheepState::Wandering:
            SetFlag(_anim_Move, true);
            SetFlag(_anim_Idle, false);
            break;
        case SheepState::EatingGrass:
            _isEating = true;
            SetFlag(_anim_Move, false);
            SetFlag(_anim_Eat, true);
            SetFlag(_anim_Idle, false);
            break;
        case SheepState::RunningAway: SetFlag(_anim_Move, true); break;
        case SheepState::Recovering:
            SetFlag(_anim_Move, false);
            SetFlag(_anim_Idle, true);
            break;
        case SheepState::ReturningToStart:
            SetFlag(_anim_Move, true);
            SetFlag(_anim_Idle, false);
            break;
        // StartDeadState sets the flags for this state.
        case SheepState::Dead: break;
    }
}

void SheepEnemyAI::OnExited(SheepState state) {
    switch (state) {
        case SheepState::Wandering:
            SetFlag(_anim_Move, false);
            SetFlag(_anim_Idle, true);
            break;
        case SheepState::EatingGrass:
            // A graze cut short must not send the sheep to Wandering from a later state, so the
            // timer is dropped and the flag its callback tests is cleared.
            Drop(eatTween);
            _isEating = false;
            SetFlag(_anim_Eat, false);
            break;
        case SheepState::RunningAway: SetFlag(_anim_Move, false); break;
        case SheepState::Recovering: SetFlag(_anim_Idle, false); break;
        case SheepState::ReturningToStart: SetFlag(_anim_Move, false); break;
        case SheepState::Dead: SetFlag(_anim_Death, false); break;
    }
}

// A draw of 0.5 is below 0.85 and starts a graze; a draw of 0.9 sets a new walk target without a
// state change.
void SheepEnemyAI::OnArrived() {
    if (engine::Random::value() < kGrazeChance)
        EnterState(SheepState::EatingGrass);
    else
        SetRandomWalkTarget();
}

void SheepEnemyAI::StartOwnState(SheepState state) {
    if (state != SheepState::EatingGrass) return;
    eatTween = After(eatDuration, [this] {
        if (!_isEating) return;
        _isEating = false;
        EnterState(SheepState::Wandering);
    });
}

void SheepEnemyAI::StartDeadState() {
    // Must come before the death timer is created below, so that it cannot kill that timer.
    KillAllStateTweens();
    SetAgentMoving(false);
    SetFlag(_anim_Move, false);
    SetFlag(_anim_Eat, false);
    SetFlag(_anim_Idle, false);
    SetFlag(_anim_Death, true);
    Play(_soundDeath);
    SafeTween(After(kDeathAnimation, [this] { BasicEntity::Death(); }));
}

// An animator bool holds its value until it is changed, so a sheep used again would otherwise
// still show its death.
void SheepEnemyAI::OnDespawned() { SetFlag(_anim_Death, false); }

}  // namespace game
