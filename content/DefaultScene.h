#pragma once

namespace engine {
class Engine;
}

namespace content {

// Name of the camera object (camera, follow rig, its glide and its speed-driven view).
inline constexpr const char* kSceneCameraName = "Main Camera";
// Name of the point runs start from.
inline constexpr const char* kSpawnPointName = "Spawn Point";

// Builds the game scene in the given (current) engine, after activating the analytics service: the
// data objects the stores load, the landscape, the spawn point, the follow camera, music and sound,
// the run cycle with the catalogue and the player castle template, the HUD, the ad manager with its
// offer and the analytics start-up, and the start of a run from the saved loadout on the first frame.
void BuildDefaultScene(engine::Engine& engine);

}  // namespace content
