#pragma once
#include "game/units/ArcherSquad.h"

namespace game {

class Archer;

// The newer archer squad: fills its slots from the Archer pool once the pools are ready and keeps its
// archers out of reach until a scene event calls AttackPlayer.
class GroupController_New : public ArcherSquad {
public:
    // Kept for the designers; members are always archers.
    PoolableType typeObject = PoolableType::Archer;
    // Sends every archer after the castle and makes it hittable.
    void AttackPlayer();
    // Sends every archer back to its pool and spawns the squad again from slot 0.
    void Recovery();
    // Lost archers are not replaced.
    void Remove(int index) { (void)index; }

protected:
    void BindArcher(Archer& archer, engine::Transform* home) override;
    bool Owns(const Archer& archer) const override;
};

}  // namespace game
