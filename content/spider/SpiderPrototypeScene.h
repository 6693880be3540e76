#pragma once

namespace engine {
class Engine;
}

namespace content {

// Name of the walking body in the spider prototype scene.
inline constexpr const char* kSpiderPrototypeName = "Spider Prototype";

// The spider prototype on its own: a four-legged body walks a loop over a field with a ramp and
// bumps, its velocity smoothed by its controller, its feet stepped one at a time by the
// prototype's animation and its legs bent to them; a camera follows it.
void BuildSpiderPrototypeScene(engine::Engine& engine);

}  // namespace content
