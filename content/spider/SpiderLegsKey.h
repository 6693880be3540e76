#pragma once

namespace engine {
class Engine;
}

namespace content {

// Puts the player castle on the catalogue's spider legs, or, when it walks on them, back on the
// loadout's chassis (the first wheels when the loadout is the legs). Nothing without a living castle.
void ToggleSpiderLegs();
// The key of the default scene that does it: L.
void AddSpiderLegsKey(engine::Engine& engine);

}  // namespace content
