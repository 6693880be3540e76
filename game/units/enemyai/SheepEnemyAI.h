#pragma once
#include <memory>
#include "engine/core/Ref.h"
#include "game/units/FleeCycleUnit.h"
#include "game/units/enemyai/SheepState.h"

namespace engine {
class AudioClip;
class Animator;
}  // namespace engine

namespace game {

// The herd sheep: the flee cycle with grazing, which it does with a chance of 0.85 each time it
// arrives at a wander target; it shows its states through the animator flags "Move", "Eat", "Death"
// and "Idle", and dies after a one-second death animation.
class SheepEnemyAI : public FleeCycleUnit<SheepState> {
public:
    // Played when eaten, if set.
    std::shared_ptr<engine::AudioClip> _soundEat;
    // Time spent grazing.
    float eatDuration = 3.0f;
    // The sheep's animator.
    engine::Ref<engine::Animator> animator;
    // Ids of the animator's flags.
    const int _anim_Move;
    const int _anim_Eat;
    const int _anim_Death;
    const int _anim_Idle;
    // Grazing in progress.
    bool _isEating = false;

    SheepEnemyAI();

    // The sheep started to move: "Move" on.
    void ItsMoving() override;

protected:
    std::shared_ptr<engine::AudioClip> EatSound() const override { return _soundEat; }
    void StartDeadState() override;
    void StartOwnState(SheepState state) override;
    void OnEntered(SheepState state) override;
    void OnExited(SheepState state) override;
    void OnArrived() override;
    void OnDespawned() override;

private:
    void SetFlag(int id, bool on);
};

}  // namespace game
