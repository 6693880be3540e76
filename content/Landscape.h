#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace content {

// Name of the ground object.
inline constexpr const char* kGroundName = "Ground";
// Name of each of the four walls round the field.
inline constexpr const char* kFieldWallName = "Field Wall";

// The field a run is played on, in the given (current) engine: a wide green ground that is the
// walkable navigation surface walled round its edge, and scattered obstacles (rocks, a barn, hay, trees, a well) that
// block both driving and paths, each in its own colour.
void BuildLandscape(engine::Engine& engine);

}  // namespace content
