/*
 * Drives an archer's animator through three boolean flags, whose ids Awake resolves from their
 * names before Start selects the first state. Each Start method clears all the flags through
 * ExitState before setting its own, so that two states are not requested together.
 */
#include "game/castle/weapon/ArcherAnimator.h"

#include "engine/anim/Animator.h"

namespace game {

void ArcherAnimator::Awake() {
    anim_Attack = engine::Animator::StringToHash("Attack");
    anim_Death = engine::Animator::StringToHash("Death");
    anim_Ade = engine::Animator::StringToHash("Ade");
}

void ArcherAnimator::Start() { StartAde(); }

// An unassigned animator makes every state change a silent no-op.
void ArcherAnimator::Set(int id, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(id, value);
}

void ArcherAnimator::ExitState() {
    Set(anim_Attack, false);
    Set(anim_Death, false);
    Set(anim_Ade, false);
}

void ArcherAnimator::StartAde() {
    ExitState();
    Set(anim_Ade, true);
}

void ArcherAnimator::StartAttack() {
    ExitState();
    Set(anim_Attack, true);
}

void ArcherAnimator::StartDeath() {
    ExitState();
    Set(anim_Death, true);
}

}  // namespace game
