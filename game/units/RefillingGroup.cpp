#include "game/units/RefillingGroup.h"

#include <algorithm>

#include "game/units/FleeUnit.h"

namespace game {

void RefillingGroup::Remove(int index) {
    if (std::find(freeItem.begin(), freeItem.end(), index) != freeItem.end()) return;
    freeItem.push_back(index);
    StartRecovery();
}

void RefillingGroup::StartRecovery() {
    if (recoverySpeed == 0.0f || recoveryTween.IsActive() || freeItem.empty()) return;
    // Tied to the group: a replacement still pending when the group goes does nothing.
    recoveryTween = steps.After(this, recoverySpeed, [this] { Replace(); });
}

void RefillingGroup::Replace() {
    recoveryTween = {};
    if (freeItem.empty()) return;
    const int index = freeItem.back();
    freeItem.pop_back();
    UnitBase* member = TakeMember();
    if (member) {
        if (members.size() <= size_t(index)) members.resize(size_t(index) + 1);
        members[size_t(index)] = member;
        // The points made for the slot by the spawn stay where they are.
        if (size_t(index) >= startPoints.size() || !startPoints[size_t(index)]) PreparePoints(index);
        Bind(member, index);
    } else {
        // The pools gave none: the slot waits for the next turn, behind the others.
        freeItem.insert(freeItem.begin(), index);
    }
    StartRecovery();
}

void RefillingGroup::SlotLeftEmpty(int slot) { Remove(slot); }

void RefillingGroup::Bind(UnitBase* member, int slot) {
    if (auto* unit = dynamic_cast<FleeUnit*>(member)) BindMember(unit, slot);
}

void RefillingGroup::BindMember(FleeUnit* member, int slot) {
    member->SetStartPosition(this, startPoints[size_t(slot)].Get(),
                             size_t(slot) < movePoints.size() ? movePoints[size_t(slot)].Get() : nullptr, slot);
}

bool RefillingGroup::Holds(const UnitBase* member, int slot) const {
    const auto* unit = dynamic_cast<const FleeUnit*>(member);
    return unit && unit->Holds(this, slot);
}

}  // namespace game
