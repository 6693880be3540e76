/*
 * Spawns the squad when the pools are ready, then wakes it by sending the archers to their move
 * target and sleeps it by sending them back to their start.
 */
#include "game/units/ArcherGroupController.h"

#include "game/units/units/Archer.h"

namespace game {

namespace {
constexpr float kCheckStart = 3.0f;
}  // namespace

void ArcherGroupController::PoolIsInitialized() {
    UnitGroup::PoolIsInitialized();
    // A repeated pools-ready call replaces the pending timer instead of queuing a second start.
    checkStart.Kill();
    checkStart = steps.After(this, kCheckStart, [this] { StartDistanceCheck(); });
}

void ArcherGroupController::BindArcher(Archer& archer, engine::Transform* home) { archer.SetTarget(this, home); }

bool ArcherGroupController::Owns(const Archer& archer) const { return archer.groupController.Get() == this; }

void ArcherGroupController::Wake() {
    // Waking an empty squad only spawns; there is nobody to send yet.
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
