#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// Name of the stamina ring's object and of the tank panel's.
inline constexpr const char* kStaminaRingName = "Stamina Ring";
inline constexpr const char* kTankPanelName = "Tank Panel";

// The always-visible read-outs of a run on the HUD canvas: the wallet counters and the experience
// bar at the top left, the tank panel under the health bar, and the stamina ring kept over the
// castle.
void BuildStatusWidgets(engine::GameObject* canvas);

}  // namespace content
