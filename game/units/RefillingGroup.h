#pragma once
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/units/UnitGroup.h"

namespace game {

class FleeUnit;

// A group of flee-cycle units that gives lost slots new members, one at a time, recoverySpeed
// seconds apart, the most recently freed first.
class RefillingGroup : public UnitGroup {
public:
    // Delay before one lost member is replaced; 0 switches refilling off.
    float recoverySpeed = 2.0f;
    // Slots waiting for a replacement, in the order they were freed.
    std::vector<int> freeItem;
    // The pending replacement, or none.
    engine::TweenHandle recoveryTween;

    // A member reports the loss of its slot (eaten or dead); a slot already waiting is not queued twice.
    void Remove(int index);
    // Schedules the next replacement, unless refilling is off, one is pending or no slot waits.
    void StartRecovery();

protected:
    void Bind(UnitBase* member, int slot) override;
    bool Holds(const UnitBase* member, int slot) const override;
    void SlotLeftEmpty(int slot) override;
    // Binds a flee unit to its slot; kinds add their own steps.
    virtual void BindMember(FleeUnit* member, int slot);

private:
    void Replace();
};

}  // namespace game
