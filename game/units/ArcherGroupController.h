#pragma once
#include <vector>

#include "engine/core/Prefab.h"
#include "game/units/UnitGroup.h"

namespace game {

class Archer;

// An archer squad: fills its slots from the Archer pool once the pools are ready, sends its archers
// after the player castle while it is within activationRange and home beyond deActivationRange.
class ArcherGroupController : public UnitGroup {
public:
    // Kept for the designers; members come from the pool.
    engine::Prefab archerPrefab;
    // Added (world axes) to every computed slot.
    engine::Vector3 offset{0.0f};
    // Kept for the designers; not read.
    bool showFormationPreview = true;

    // The pools-ready handler: spawns, and starts the distance check 3 s later whatever the spawn does.
    void PoolIsInitialized() override;
    // Fills the stored slot positions from the squad's formation settings (done once when placing it).
    void CalculateFormation();
    // The archers by slot.
    std::vector<Archer*> archers() const;
    // The start point per slot.
    const std::vector<engine::Ref<engine::Transform>>& archerStartPoint() const { return startPoints; }

protected:
    PoolableType MemberKind() const override { return PoolableType::Archer; }
    std::string PointName() const override { return "Archer"; }
    bool MakesMovePoints() const override { return false; }
    void Bind(UnitBase* member, int slot) override;
    bool Holds(const UnitBase* member, int slot) const override;
    void Wake() override;
    void Sleep() override;

private:
    engine::TweenHandle checkStart;
};

}  // namespace game
