#pragma once
#include <memory>

#include "content/Layers.h"

namespace game {
class ModuleData;
class ObjectPoolManager;
}  // namespace game

namespace content {

// The side cannons record: a template per castle level, more cannons a side at higher levels.
std::shared_ptr<game::ModuleData> SideCannonsRecord();
// The same record whose weapons aim as told.
std::shared_ptr<game::ModuleData> SideCannonsRecordFor(const Aim& aim);
// The top laser record: a row of four turrets; the charges switch on as many beams.
std::shared_ptr<game::ModuleData> TopLaserRecord();
// The same record whose weapons aim as told.
std::shared_ptr<game::ModuleData> TopLaserRecordFor(const Aim& aim);
// The top mortar record: one barrel, its shells and ability circle.
std::shared_ptr<game::ModuleData> TopMortarRecord();
// The same record whose weapons aim as told.
std::shared_ptr<game::ModuleData> TopMortarRecordFor(const Aim& aim);

// Adds the pools of the cannonballs, mortar shells and ability circles to a pool manager; call it
// while the manager's object is still switched off (its pools are built when it wakes).
void AddWeaponPools(game::ObjectPoolManager& pools);

}  // namespace content
