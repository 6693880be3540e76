#pragma once

namespace engine {
class Engine;
}

namespace content {

// Name of the camera, the red marker cube and the title label the default scene makes.
inline constexpr const char* kSceneCameraName = "Main Camera";
inline constexpr const char* kMarkerCubeName = "Marker Cube";
inline constexpr const char* kTitleLabelName = "Title";

// Builds what the castle program shows in the given (current) engine. Until the game's scenes
// exist this is a lit test scene: ground, a red cube at the centre of the view, a few other
// primitives, a light, the main camera and a "Castle" label.
void BuildDefaultScene(engine::Engine& engine);

}  // namespace content
