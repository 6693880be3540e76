#include "game/units/GroupController_New.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/units/CalculateFormationPositions.h"
#include "game/units/units/Archer.h"

namespace game {

void GroupController_New::CalculateFormation() {
    formationPositions = CalculateFormationPositions::Calculate(formationType, groupSize, spawnRadius, transform(),
                                                                formationSpacing, formationDepth, offset);
}

std::vector<Archer*> GroupController_New::archers() const {
    std::vector<Archer*> result;
    for (const auto& member : members) result.push_back(dynamic_cast<Archer*>(member.Get()));
    return result;
}

void GroupController_New::Bind(UnitBase* member, int slot) {
    if (auto* archer = dynamic_cast<Archer*>(member)) archer->SetTarget(this, startPoints[size_t(slot)].Get());
}

bool GroupController_New::Holds(const UnitBase* member, int) const {
    const auto* archer = dynamic_cast<const Archer*>(member);
    return archer && archer->groupController_new.Get() == this;
}

void GroupController_New::AttackPlayer() {
    for (size_t i = 0; i < members.size(); ++i) {
        auto* archer = dynamic_cast<Archer*>(MemberAt(int(i)));
        if (!archer || archer->IsDead() || archer->IsEat()) continue;
        archer->MoveTarget();
        if (engine::Collider* collider = archer->Collider()) collider->SetEnabled(true);
    }
}

void GroupController_New::Recovery() {
    for (size_t i = 0; i < members.size(); ++i)
        if (UnitBase* member = MemberAt(int(i))) member->gameObject()->SetActive(false);
    StartSpawn();
}

}  // namespace game
