#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace content {

class StartScreen;

// Name of the canvas holding the loading, start and pause screens and the read-out.
inline constexpr const char* kPlayCanvasName = "Play Canvas";

// The playable layer of the default scene: the pools behind the loading screen, the start
// screen, the field's economy, the pause panel and the read-out. Answers the start screen, which
// holds the run until the player lets it go.
StartScreen* BuildPlayContent(engine::Engine& engine);

}  // namespace content
