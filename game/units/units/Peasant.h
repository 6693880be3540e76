#pragma once
#include "engine/core/Ref.h"
#include "game/units/FleeCycleUnit.h"
#include "game/units/units/PeasantState.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// The wandering villager: the herd sheep without grazing, with the animator flags "Move", "Death" and
// "Idle". It keeps walking while its one-second death animation plays.
class Peasant : public FleeCycleUnit<PeasantState> {
public:
    // The peasant's animator.
    engine::Ref<engine::Animator> animator;
    // Ids of the animator's flags.
    const int _anim_Move;
    const int _anim_Death;
    const int _anim_Idle;

    Peasant();

    // The peasant started to move: "Move" on.
    void ItsMoving() override;

protected:
    void StartDeadState() override;
    void OnEntered(PeasantState state) override;
    void OnExited(PeasantState state) override;
    void OnDespawned() override;

private:
    void SetFlag(int id, bool on);
};

}  // namespace game
