#include "engine/setup/StandardSystems.h"

#include "engine/async/AsyncSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

StandardSystems StandardSystems::Install(Engine& engine, std::unique_ptr<RenderBackend> renderBackend,
                                         std::unique_ptr<AudioBackend> audioBackend) {
    StandardSystems s;
    // Registration order is the order each frame phase visits them in.
    s.input = engine.AddSystem<InputSystem>();
    s.physics = engine.AddSystem<PhysicsSystem>();
    s.nav = engine.AddSystem<NavMeshSystem>();
    s.async = engine.AddSystem<AsyncSystem>(engine);
    s.tween = engine.AddSystem<TweenSystem>();
    s.ui = engine.AddSystem<UiSystem>();
    s.render = engine.AddSystem<RenderSystem>(std::move(renderBackend));
    s.audio = engine.AddSystem<AudioSystem>(std::move(audioBackend));
    // The UI builds its list in the render phase just before the renderer reads it.
    UiSystem* ui = s.ui;
    s.render->uiSource = [ui]() -> const UiDrawList* { return &ui->drawList(); };
    return s;
}

}  // namespace engine
