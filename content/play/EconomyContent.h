#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class PlayerCastleBody;
class ResourceAssemblyVisualizer;
}  // namespace game

namespace content {

// Name of the bank the castle drives into.
inline constexpr const char* kCollectionPointName = "Bank";
// Name of the delivery area.
inline constexpr const char* kDeliveryAreaName = "Delivery Area";

// The field's economy: plants (some regrowing on timers) and test targets worth coins, the bank and
// the delivery area, and reward pickups scattered once the pools are built.
void BuildEconomy(engine::Engine& engine);

// Gives a player body template its two absorbing zones: the creature zone and the wider coin zone
// that borrows its points and path. `scale` is the body's size factor.
void AddAbsorbingZones(engine::GameObject& body, game::PlayerCastleBody& castleBody, float scale);

// The tank's look: the gold piece stacked on the body for each carried gold unit.
void ConfigureTank(game::ResourceAssemblyVisualizer& tank);

}  // namespace content
