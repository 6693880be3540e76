#pragma once
#include <vector>

#include "game/units/UnitGroup.h"

namespace game {

class Archer;

// What both archer squads share: archers from the Archer pool, each with a start point of its own
// (archers need no move point), and slots kept with the scene.
class ArcherSquad : public UnitGroup {
public:
    // Added (world axes) to every computed slot.
    engine::Vector3 offset{0.0f};

    // Fills the stored slot positions from the squad's formation settings (done once when placing it).
    void CalculateFormation() { StoreFormation(offset); }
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
    // Binds an archer to a slot's start point, through the kind's own SetTarget.
    virtual void BindArcher(Archer& archer, engine::Transform* home) = 0;
    // Whether the archer names this squad as its own.
    virtual bool Owns(const Archer& archer) const = 0;
};

}  // namespace game
