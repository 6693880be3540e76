#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Switches an archer model between its idle, attack and death animations; designers bind its
// operations to event lists.
class ArcherAnimator : public engine::Behaviour {
public:
    // The model's animation state machine.
    engine::Ref<engine::Animator> animator;
    // Id of the "Attack" flag.
    int anim_Attack = 0;
    // Id of the "Death" flag.
    int anim_Death = 0;
    // Id of the "Ade" flag.
    int anim_Ade = 0;

    // Idle.
    void StartAde();
    // Attacking.
    void StartAttack();
    // Dying.
    void StartDeath();
    // Every flag off.
    void ExitState();

protected:
    void Awake() override;
    void Start() override;

private:
    void Set(int id, bool value);
};

}  // namespace game
