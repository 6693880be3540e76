#pragma once
#include <memory>
#include <vector>

#include "game/core/Location.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ModuleData;
class ScriptableData;

// The catalogue list the loadout's index of a mount points into: crew, top, front, back or side
// (the side list serves both sides). Empty for a location that is no mount.
const std::vector<std::shared_ptr<ModuleData>>& MountList(const AllCastleFeatures& catalogue, Location location);
// Both sides count as one mount.
Location MountOf(Location location);
inline bool SameMount(Location a, Location b) { return MountOf(a) == MountOf(b); }
// An information block: the item's icon (switched on), display name, description and, for a
// captain, its ability text (empty for anything else).
void ShowItemInformation(const ScriptableData& item, engine::Image* icon, engine::Text* name, engine::Text* title,
                         engine::Text* ability);

}  // namespace game
