/*
 * Lays out a herd and switches its members' danger scan. Slot positions come from the current
 * settings and the herd's transform; they are stored before the base class handles the ready
 * pools, and a layout change while active recomputes them and slides living members across. Waking
 * and sleeping share one pass over the slots.
 */
#include "game/units/GroupController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/units/CalculateFormationPositions.h"
#include "game/units/FleeUnit.h"

namespace game {

std::vector<engine::Vector3> GroupController::ComputeFormation() const {
    // These two layouts yield no slots here, so reorganizing under them moves nobody.
    if (formationType == FormationType::CircleFilled || formationType == FormationType::Spiral) return {};
    const engine::Transform* t = transform();
    return CalculateFormationPositions::CalculateAround(formationType, groupSize, spawnRadius, t->position(),
                                                        t->right(), t->forward(), formationSpacing, formationDepth);
}

void GroupController::PoolIsInitialized() {
    formationPositions = ComputeFormation();
    RefillingGroup::PoolIsInitialized();
}

std::vector<FleeUnit*> GroupController::sheeps() const { return MembersAs<FleeUnit>(); }

void GroupController::TellDanger(bool detected) {
    // A slot that is empty or holds something other than a flee unit fails the cast and is
    // skipped.
    for (size_t i = 0; i < members.size(); ++i)
        if (auto* unit = dynamic_cast<FleeUnit*>(MemberAt(int(i)))) unit->OnDangerDetected(detected);
}

void GroupController::Wake() { TellDanger(true); }

void GroupController::Sleep() { TellDanger(false); }

void GroupController::ChangeFormation(FormationType type) {
    formationType = type;
    ReorganizeFormation();
}

void GroupController::ReorganizeFormation() {
    // While the herd is inactive a new type is kept, but formationPositions holds its old values.
    if (!isActive) return;
    formationPositions = ComputeFormation();
    // Stops at the shorter list: with 8 members and 5 positions, slots 5 to 7 stay put.
    for (size_t i = 0; i < members.size() && i < formationPositions.size(); ++i) {
        UnitBase* member = MemberAt(int(i));
        if (!member || member->IsDead()) continue;
        engine::Tween::Move(member->transform(), formationPositions[i], 1.0f).SetEase(engine::Ease::OutQuad);
    }
}

engine::GameObject* GroupController::GetOneItem() const {
    UnitBase* first = MemberAt(0);
    return first ? first->gameObject() : nullptr;
}

void GroupController::SwitchToLine() { ChangeFormation(FormationType::Line); }

void GroupController::SwitchToVShape() { ChangeFormation(FormationType::VShape); }

void GroupController::SwitchToCircle() { ChangeFormation(FormationType::Circle); }

void GroupController::PreviewFormation() { CalculateFormationPositions::LogPreview(formationType, ComputeFormation()); }

}  // namespace game
