#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace content {

// Places the default scene's units: sheep herds with their peasants, alien packs, archer squads and a
// few older sheep. The groups fill themselves from the pools once those are ready.
void BuildUnitGroups(engine::Engine& engine);

}  // namespace content
