#include "game/units/ArcherGroupController.h"

#include "engine/tween/Tween.h"
#include "game/units/CalculateFormationPositions.h"
#include "game/units/units/Archer.h"

namespace game {

namespace {
constexpr float kCheckStart = 3.0f;
}  // namespace

void ArcherGroupController::PoolIsInitialized() {
    UnitGroup::PoolIsInitialized();
    engine::Ref<ArcherGroupController> self(this);
    checkStart.Kill();
    checkStart = engine::Tween::DelayedCall(
                     kCheckStart,
                     [self] {
                         if (ArcherGroupController* group = self.Get()) group->StartDistanceCheck();
                     },
                     true)
                     .SetLink(this, engine::LinkBehaviour::KillOnDisable);
}

void ArcherGroupController::CalculateFormation() {
    formationPositions = CalculateFormationPositions::Calculate(formationType, groupSize, spawnRadius, transform(),
                                                                formationSpacing, formationDepth, offset);
}

std::vector<Archer*> ArcherGroupController::archers() const {
    std::vector<Archer*> result;
    for (const auto& member : members) result.push_back(dynamic_cast<Archer*>(member.Get()));
    return result;
}

void ArcherGroupController::Bind(UnitBase* member, int slot) {
    if (auto* archer = dynamic_cast<Archer*>(member)) archer->SetTarget(this, startPoints[size_t(slot)].Get());
}

bool ArcherGroupController::Holds(const UnitBase* member, int) const {
    const auto* archer = dynamic_cast<const Archer*>(member);
    return archer && archer->groupController.Get() == this;
}

void ArcherGroupController::Wake() {
    if (members.empty()) {
        StartSpawn();
        return;
    }
    for (size_t i = 0; i < members.size(); ++i)
        if (auto* archer = dynamic_cast<Archer*>(MemberAt(int(i)))) archer->MoveTarget();
}

void ArcherGroupController::Sleep() {
    for (size_t i = 0; i < members.size(); ++i)
        if (auto* archer = dynamic_cast<Archer*>(MemberAt(int(i)))) archer->MoveToStart();
}

}  // namespace game
