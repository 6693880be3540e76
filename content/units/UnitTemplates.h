#pragma once
#include "engine/core/Prefab.h"
#include "game/core/pool/PoolableType.h"

namespace game {
class ObjectPoolManager;
}  // namespace game

namespace content {

// The herd sheep: white wool, dark head and legs; grazes, flees, is eaten for a little gold.
engine::Prefab SheepTemplate();
// The villager: tunic, straw hat, swinging arms; flees like the sheep.
engine::Prefab PeasantTemplate();
// The tentacled alien of one of the five alien kinds, coloured by kind; the attack kind and the
// black and violet ones join their pack's attacks.
engine::Prefab AlienTemplate(game::PoolableType kind);
// The enemy archer: hooded, with a bow that it draws to shoot.
engine::Prefab ArcherTemplate();
// The older sheep, placed in the scene rather than pooled: greyer, horned; flees from what enters
// its zone, home where it was placed.
engine::Prefab OlderSheepTemplate();

// Adds the pools of every unit kind to a pool manager; call it while the manager's object is still
// switched off (its pools are built when it wakes).
void AddUnitPools(game::ObjectPoolManager& pools);

}  // namespace content
