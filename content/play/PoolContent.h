#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class ObjectPoolManager;
}  // namespace game

namespace content {

// Name of the loading screen shown while the pools are built.
inline constexpr const char* kLoadingScreenName = "Loading Screen";
// Name of the start screen shown once they are.
inline constexpr const char* kStartScreenName = "Start Screen";

// The scene's pools, one per pooled kind, each from a small primitive template, built behind a
// loading screen with a progress slider on the canvas; the start screen follows.
game::ObjectPoolManager* BuildPools(engine::Engine& engine, engine::GameObject* canvas);

}  // namespace content
