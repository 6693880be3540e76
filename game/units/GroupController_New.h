#pragma once
#include <vector>

#include "game/units/UnitGroup.h"

namespace game {

class Archer;

// The newer archer squad: fills its slots from the Archer pool once the pools are ready and keeps its
// archers out of reach until a scene event calls AttackPlayer.
class GroupController_New : public UnitGroup {
public:
    // Kept for the designers; members are always archers.
    PoolableType typeObject = PoolableType::Archer;
    // Added (world axes) to every computed slot.
    engine::Vector3 offset{0.0f};

    // Fills the stored slot positions from the squad's formation settings (done once when placing it).
    void CalculateFormation();
    // Sends every archer after the castle and makes it hittable.
    void AttackPlayer();
    // Sends every archer back to its pool and spawns the squad again from slot 0.
    void Recovery();
    // Lost archers are not replaced.
    void Remove(int index) { (void)index; }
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
};

}  // namespace game
