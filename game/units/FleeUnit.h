#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/units/UnitBase.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class RefillingGroup;
class UpdateAI;

// A unit of the flee cycle (alien, herd sheep, peasant): it wanders about a home point, flees from
// the player castle, recovers and walks home. This is what its group sees of it; the cycle itself
// is FleeCycleUnit.
class FleeUnit : public UnitBase {
public:
    // Radius of the disc around the home point where wander targets are drawn.
    float walkRange = 5.0f;
    // Agent speed while wandering and walking home.
    float walkSpeed = 2.0f;
    // Agent speed while fleeing (and while an alien attacks).
    float runSpeed = 5.0f;
    // The target is a danger at this distance or nearer.
    float dangerRange = 10.0f;
    // Flight distance; a flight ends at this distance or farther.
    float safeRange = 15.0f;
    // Period of the wander check (and of the sheep's and peasant's walk-home check).
    float targetCheckInterval = 0.5f;
    // Period of the danger scan and of the danger checks while fleeing, recovering and walking home.
    float dangerCheckInterval = 0.1f;
    // Time spent recovering after a flight.
    float recoverDuration = 2.0f;
    // The point the destination setter follows and the unit moves about.
    engine::Ref<engine::Transform> _movePoint;
    // The home point.
    engine::Ref<engine::Transform> _startPosition;
    // The unit's slot in its group.
    int32_t Index = 0;
    // The motion reporter on the unit's object.
    engine::Ref<game::UpdateAI> UpdateAI;
    // Played when the unit dies, if set.
    std::shared_ptr<engine::AudioClip> _soundDeath;

    // Wander check.
    engine::TweenHandle wanderingCheckTween;
    // Danger check while fleeing.
    engine::TweenHandle runningCheckTween;
    // Danger check while recovering.
    engine::TweenHandle recoveringCheckTween;
    // Walk-home check.
    engine::TweenHandle returningCheckTween;
    // The herd sheep's grazing timer.
    engine::TweenHandle eatTween;
    // The danger scan.
    engine::TweenHandle checkDanger;
    // The end of recovering.
    engine::TweenHandle recoverTween;
    // Danger check while walking home.
    engine::TweenHandle checkDanger_2;

    // Takes a slot of its group: home on start, walking about move, then walks home.
    virtual void SetStartPosition(RefillingGroup* group, engine::Transform* start, engine::Transform* move,
                                  int index) = 0;
    // Switches the danger scan on or off.
    virtual void OnDangerDetected(bool detected) = 0;
    // Puts the move point on the home point and walks home, unless dead.
    virtual void ReturnToStart() = 0;
    // The group that placed the unit, while it holds a slot of it.
    RefillingGroup* Group() const;
    // True while the unit holds slot index of that group.
    bool Holds(const RefillingGroup* group, int index) const;

protected:
    // The group that placed the unit.
    engine::Ref<RefillingGroup> groupController;
};

}  // namespace game
