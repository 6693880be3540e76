#pragma once

namespace content {

// The default scene's layers. Only the ground layer is solid to the drive and aiming rays; what
// lives elsewhere is invisible to them.

// The landscape and whatever the castle may drive on.
inline constexpr int kGroundLayer = 0;
// Absorbing zones, banking zones and pickups: triggers the rays must pass through.
inline constexpr int kTriggerLayer = 2;
// What the player's weapons look for and hurt: creatures, plants, test targets and enemy castles.
inline constexpr int kEnemyLayer = 8;
// Quest zones, offer zones: triggers only the castle's drive sphere reaches.
inline constexpr int kQuestLayer = 9;
// What the enemy castles' weapons look for and hurt: the player castle.
inline constexpr int kPlayerLayer = 13;
// The enemy castles' solid parts, so the player's drive rays never take them for ground.
inline constexpr int kEnemyCastleLayer = 10;
// Mines the enemy castles lay.
inline constexpr int kEnemyShotLayer = 11;
// Mines the player castle lays.
inline constexpr int kPlayerShotLayer = 12;

// A mask of one layer.
constexpr int MaskOf(int layer) { return 1 << layer; }

// What one side's weapons aim at and the layer of the mines they lay.
struct Aim {
    // Layers the scans find and the blasts hurt.
    int targetMask;
    // Layer of the side's mines.
    int shotLayer;
};

// The player castle's weapons: at creatures and enemy castles.
inline constexpr Aim kPlayerAim{MaskOf(kEnemyLayer), kPlayerShotLayer};
// The enemy castles' weapons: at the player castle.
inline constexpr Aim kEnemyAim{MaskOf(kPlayerLayer), kEnemyShotLayer};

// Keeps each side's mines from going off under its own castles: a mine's trigger never meets the
// colliders of the side that laid it.
void ApplyLayerMatrix();

}  // namespace content
