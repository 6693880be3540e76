#pragma once

namespace engine {
class Engine;
}

namespace game {
class Plants;
}

namespace content {

// Name of the object holding the scene's recovery poller and the canvas of the countdowns.
inline constexpr const char* kRecoveryRootName = "Recovery";
// Name of the object beside a regrowing plant that holds its timer and marker.
inline constexpr const char* kRegrowSpotName = "Regrow Spot";

// Makes a plant grow back: once spent (eaten or shot) a wall-clock timer of respawnTime seconds runs,
// a marker above the plant sinks onto it and a countdown floats over it, and at the end the plant is
// back where it stood. A kept timer's start survives closing the game, and a plant still regrowing
// when the game starts again stays spent until its time is up.
void AddRegrowth(engine::Engine& engine, game::Plants& plant, float respawnTime, bool kept);

}  // namespace content
