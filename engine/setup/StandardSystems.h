#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Engine;
class InputSystem;
class PhysicsSystem;
class NavMeshSystem;
class AsyncSystem;
class TweenSystem;
class UiSystem;
class RenderSystem;
class AudioSystem;

// The engine's standard services, installed in frame order (input, physics, navigation, tasks,
// tweens, UI, render, audio) the same way for the test world, headless runs and the window; only
// the backends differ.
struct StandardSystems {
    InputSystem* input = nullptr;
    PhysicsSystem* physics = nullptr;
    NavMeshSystem* nav = nullptr;
    AsyncSystem* async = nullptr;
    TweenSystem* tween = nullptr;
    UiSystem* ui = nullptr;
    RenderSystem* render = nullptr;
    AudioSystem* audio = nullptr;

    // Adds every standard system to an engine that has none yet, drawing and playing through the
    // given backends, with the UI's draw list wired into the renderer.
    static StandardSystems Install(Engine& engine, std::unique_ptr<RenderBackend> renderBackend,
                                   std::unique_ptr<AudioBackend> audioBackend);
};

}  // namespace engine
