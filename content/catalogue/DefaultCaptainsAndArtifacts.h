#pragma once

namespace game {
class AllCastleFeatures;
}  // namespace game

namespace content {

// Adds the default captain and artifact records to the catalogue: the plain and the pirate captain
// (each with a captain template carrying a small model) in captain_AllData, and one catalyst, one
// shepherd's staff and one food for the team in artifact_AllData.
void AddDefaultCaptainsAndArtifacts(game::AllCastleFeatures& catalogue);

}  // namespace content
