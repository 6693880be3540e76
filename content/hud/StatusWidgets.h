#pragma once

#include "engine/core/Types.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class ResourceCollectionArea;
}  // namespace game

namespace content {

// Name of the stamina ring's object and of the tank panel's.
inline constexpr const char* kStaminaRingName = "Stamina Ring";
inline constexpr const char* kTankPanelName = "Tank Panel";

// The always-visible read-outs of a run on the HUD canvas: the wallet counters and the experience
// bar at the top left, the tank panel under the health bar, and the stamina ring kept over the
// castle.
void BuildStatusWidgets(engine::GameObject* canvas);

// Shows a delivery area's goal over it: the currency's icon and what is still to deliver, on a
// backdrop, counting down as coins are handed over.
void AddGoalLabel(engine::Engine& engine, game::ResourceCollectionArea& area, const engine::Vector3& offset);

}  // namespace content
