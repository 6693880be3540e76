#pragma once
#include <memory>

#include "content/Layers.h"

namespace game {
class ModuleData;
class ObjectPoolManager;
}  // namespace game

namespace content {

// The front ram record: a ram beam that grows with the castle level, striking in front of the castle.
std::shared_ptr<game::ModuleData> FrontRamRecord();
// The back mine layer record: a chute whose mines land in rows behind the castle.
std::shared_ptr<game::ModuleData> BackMineRecord();
// The same record whose weapons aim as told.
std::shared_ptr<game::ModuleData> BackMineRecordFor(const Aim& aim);
// The archer crew record: more archers on the castle at higher levels.
std::shared_ptr<game::ModuleData> CrewArchersRecord();
// The same record whose weapons aim as told.
std::shared_ptr<game::ModuleData> CrewArchersRecordFor(const Aim& aim);
// The carpenter crew record: heals the castle.
std::shared_ptr<game::ModuleData> CrewCarpentersRecord();
// The merchant crew record: puts gold into the tank.
std::shared_ptr<game::ModuleData> CrewMarchantsRecord();

// Adds the pools of the arrows, mines and ram impacts to a pool manager; call it while the
// manager's object is still switched off (its pools are built when it wakes).
void AddCrewPools(game::ObjectPoolManager& pools);

}  // namespace content
