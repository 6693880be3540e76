#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class Engine;
}

namespace castle {

// Installs the engine's systems in the frame order the test world uses (input, physics,
// navigation, tasks, tweens, UI, render, audio) with the given backends, and wires the UI's draw
// list into the renderer.
void InstallSystems(engine::Engine& engine, std::unique_ptr<engine::RenderBackend> render,
                    std::unique_ptr<engine::AudioBackend> audio);

}  // namespace castle
