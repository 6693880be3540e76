#pragma once
#include <memory>
#include <vector>

#include "game/core/Location.h"

namespace game {

class AllCastleFeatures;
class ModuleData;

// The catalogue list the loadout's index of a mount points into: crew, top, front, back or side
// (the side list serves both sides). Empty for a location that is no mount.
const std::vector<std::shared_ptr<ModuleData>>& MountList(const AllCastleFeatures& catalogue, Location location);
// Both sides count as one mount.
Location MountOf(Location location);
inline bool SameMount(Location a, Location b) { return MountOf(a) == MountOf(b); }

}  // namespace game
