/*
 * Gathers the state of the registered components into one reused RenderFrame and passes it to the
 * backend. Render runs BuildFrame, which refills camera, light, draws and UI, so values of the
 * previous frame do not linger. Components enter the lists through Register, and the drawable ones
 * append their records in Collect. Draws given to QueueImmediate wait in `immediate_` until the
 * next BuildFrame takes them.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), frame_(std::make_unique<RenderFrame>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<RenderSystem>() : nullptr;
}

std::unique_ptr<RenderBackend> RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    std::swap(backend, backend_);
    return backend;
}

void RenderSystem::BuildFrame(RenderFrame& frame) {
    frame.frameNumber = Time::frameCount();
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    // Must precede the clear, which would destroy the point lists before they can be handed over.
    for (DrawRecord& d : frame.draws) detail::KeepPointList(std::move(d.points));
    frame.draws.clear();
    frame.ui = nullptr;

    frame.camera = CameraState{};
    Camera* camera = Camera::main();
    // Without a main camera, the one registered longest stands in.
    if (!camera && !cameras_.empty()) camera = cameras_.front();
    if (camera) {
        frame.camera.valid = true;
        frame.camera.cameraId = camera->GetInstanceID();
        frame.camera.position = camera->transform()->position();
        frame.camera.forward = camera->transform()->forward();
        frame.camera.view = camera->worldToCameraMatrix();
        frame.camera.projection = camera->projectionMatrix();
        frame.camera.fieldOfView = camera->fieldOfView;
        frame.camera.backgroundColor = camera->backgroundColor;
        frame.camera.cullingMask = camera->cullingMask;
    }

    frame.light = LightState{};
    frame.light.ambient = ambientLight;
    if (!lights_.empty()) {
        const Light* light = lights_.front();
        frame.light.direction = light->transform()->forward();
        frame.light.color = light->color;
        frame.light.intensity = light->intensity;
    }

    for (Renderer* r : renderers_) r->Collect(frame.draws);
    for (DecalProjector* d : decals_) d->Collect(frame.draws);
    for (ParticleSystem* p : particles_) p->Collect(frame.draws);
    for (DrawRecord& d : immediate_) frame.draws.push_back(std::move(d));
    // Emptied by any BuildFrame call, so a direct one takes the queued draws before Render can
    // submit them.
    immediate_.clear();
    if (frame.camera.valid && frame.camera.cullingMask != ~0u) {
        const uint32_t mask = frame.camera.cullingMask;
        // Runs once all draws are in, so it covers the immediate ones too. A mask of binary 101
        // keeps layers 0 and 2; layers outside 0 to 31 are rejected before the shift, which is
        // undefined for them.
        std::erase_if(frame.draws,
                      [mask](const DrawRecord& d) { return d.layer < 0 || d.layer > 31 || !((mask >> d.layer) & 1u); });
    }
    if (uiSource) frame.ui = uiSource();
}

void RenderSystem::Render() {
    BuildFrame(*frame_);
    if (backend_) backend_->Submit(*frame_);
    frame_->ui = nullptr;
}

}  // namespace engine
