/*
 * Turns the peasant's state changes into animator flags and runs its death. OnEntered and OnExited
 * switch "Move" and "Idle" through SetFlag, which does nothing when there is no animator. For
 * death OnEntered sets nothing: StartDeadState sets all three flags itself and leaves the rest to
 * BasicEntity::Death once a timer ends.
 */
#include "game/units/units/Peasant.h"

#include "engine/anim/Animator.h"

namespace game {

namespace {
constexpr float kDeathAnimation = 1.0f;
}  // namespace

Peasant::Peasant()
    : _anim_Move(engine::Animator::StringToHash("Move")),
      _anim_Death(engine::Animator::StringToHash("Death")),
      _anim_Idle(engine::Animator::StringToHash("Idle")) {}

void Peasant::SetFlag(int id, bool on) {
    if (animator) animator->SetBool(id, on);
}

void Peasant::ItsMoving() { SetFlag(_anim_Move, true); }

void Peasant::OnEntered(PeasantState state) {
    switch (state) {
        case PeasantState::Wandering:
        case PeasantState::ReturningToStart:
            SetFlag(_anim_Move, true);
            SetFlag(_anim_Idle, false);
            break;
        case PeasantState::RunningAway: SetFlag(_anim_Move, true); break;
        case PeasantState::Recovering:
            SetFlag(_anim_Move, false);
            SetFlag(_anim_Idle, true);
            break;
        case PeasantState::Dead: break;
    }
}

void Peasant::OnExited(PeasantState state) {
    switch (state) {
        case PeasantState::Wandering:
            SetFlag(_anim_Move, false);
            SetFlag(_anim_Idle, true);
            break;
        case PeasantState::RunningAway:
        case PeasantState::ReturningToStart: SetFlag(_anim_Move, false); break;
        case PeasantState::Recovering: SetFlag(_anim_Idle, false); break;
        case PeasantState::Dead: SetFlag(_anim_Death, false); break;
    }
}

void Peasant::StartDeadState() {
    // Done before the death timer below is made, so this kill can't take that timer with it.
    KillAllStateTweens();
    SetFlag(_anim_Death, true);
    SetFlag(_anim_Move, false);
    SetFlag(_anim_Idle, false);
    Play(_soundDeath);
    SafeTween(After(kDeathAnimation, [this] { BasicEntity::Death(); }));
}

// Undoes the flag set by StartDeadState, so a peasant brought back doesn't start out in its death
// animation.
void Peasant::OnDespawned() { SetFlag(_anim_Death, false); }

}  // namespace game
