#pragma once

namespace game {
class AllCastleFeatures;
}  // namespace game

namespace content {

// Number of castle levels every module record carries a template for.
inline constexpr int kModuleLevels = 4;

// Adds the default crew and module records to the catalogue: three crews, and modules for the side,
// top (two), front and back mounts, each with a template per castle level and upgrade limits.
// The records are also listed in module_AllData (the crew in crew_AllData).
void AddDefaultModules(game::AllCastleFeatures& catalogue);

}  // namespace content
