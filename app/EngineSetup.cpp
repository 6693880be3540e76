/*
 * Registers a fixed set of systems on the caller's engine and hands the two backends over to the
 * render and audio systems.
 */
#include "app/EngineSetup.h"

#include "engine/async/AsyncSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace castle {

void InstallSystems(engine::Engine& engine, std::unique_ptr<engine::RenderBackend> render,
                    std::unique_ptr<engine::AudioBackend> audio) {
    engine.MakeCurrent();
    engine.AddSystem<engine::InputSystem>();
    engine.AddSystem<engine::PhysicsSystem>();
    engine.AddSystem<engine::NavMeshSystem>();
    engine.AddSystem<engine::AsyncSystem>(engine);
    engine.AddSystem<engine::TweenSystem>();
    auto* ui = engine.AddSystem<engine::UiSystem>();
    auto* renderSystem = engine.AddSystem<engine::RenderSystem>(std::move(render));
    // The UI system is added before the renderer so that its pointer exists here. The lambda keeps
    // that raw pointer, so the UI system must stay alive for as long as the renderer may call
    // uiSource.
    renderSystem->uiSource = [ui]() -> const engine::UiDrawList* { return &ui->drawList(); };
    engine.AddSystem<engine::AudioSystem>(std::move(audio));
}

}  // namespace castle
