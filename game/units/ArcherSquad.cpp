/*
 * Narrows the group's generic members to archers: a member of another type is neither bound nor
 * held, and the concrete squad decides binding and ownership.
 */
#include "game/units/ArcherSquad.h"

#include "game/units/units/Archer.h"

namespace game {

std::vector<Archer*> ArcherSquad::archers() const { return MembersAs<Archer>(); }

void ArcherSquad::Bind(UnitBase* member, int slot) {
    if (auto* archer = dynamic_cast<Archer*>(member)) BindArcher(*archer, startPoints[size_t(slot)].Get());
}

bool ArcherSquad::Holds(const UnitBase* member, int) const {
    const auto* archer = dynamic_cast<const Archer*>(member);
    return archer && Owns(*archer);
}

}  // namespace game
