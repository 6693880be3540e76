#pragma once

namespace content {

// The default scene's layers. Only the ground layer is solid to the drive and aiming rays; what
// lives elsewhere is invisible to them.

// The landscape and whatever the castle may drive on.
inline constexpr int kGroundLayer = 0;
// Absorbing zones, banking zones and pickups: triggers the rays must pass through.
inline constexpr int kTriggerLayer = 2;
// What the weapons look for and hurt: creatures, plants and test targets.
inline constexpr int kEnemyLayer = 8;
// Quest zones, offer zones: triggers only the castle's drive sphere reaches.
inline constexpr int kQuestLayer = 9;

// A mask of one layer.
constexpr int MaskOf(int layer) { return 1 << layer; }

}  // namespace content
