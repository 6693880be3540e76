#pragma once
#include "engine/core/Prefab.h"
#include "game/units/ArcherSquad.h"

namespace game {

class Archer;

// An archer squad: fills its slots from the Archer pool once the pools are ready, sends its archers
// after the player castle while it is within activationRange and home beyond deActivationRange.
class ArcherGroupController : public ArcherSquad {
public:
    // Kept for the designers; members come from the pool.
    engine::Prefab archerPrefab;
    // Kept for the designers; not read.
    bool showFormationPreview = true;

    // The pools-ready handler: spawns, and starts the distance check 3 s later whatever the spawn does.
    void PoolIsInitialized() override;

protected:
    void BindArcher(Archer& archer, engine::Transform* home) override;
    bool Owns(const Archer& archer) const override;
    void Wake() override;
    void Sleep() override;

private:
    engine::TweenHandle checkStart;
};

}  // namespace game
