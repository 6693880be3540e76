/*
 * Measures whole frames of a fixed scene drawn through a real GL context. BuildScene fills the
 * world with objects, instanced bars, a light and a camera, and BM_WindowFrame runs it and times
 * each frame by hand. Without CASTLE_BENCH_WINDOW, or when no window or GL backend can be had, the
 * benchmark reports itself as skipped.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#ifdef CASTLE_BENCH_WINDOW
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlRenderBackend.h"
#endif

namespace {

constexpr int kObjects = 2000;
constexpr int kBars = 500;
constexpr int kWidth = 1280, kHeight = 720;

// Draws every bar in one instanced call each frame, as the game's health-bar manager does.
class BarDrawer : public engine::Behaviour {
public:
    std::shared_ptr<engine::Mesh> quad = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    std::shared_ptr<engine::Material> material =
        engine::Material::Create("Bars", engine::Color(1.f), engine::Material::kUnlit);
    std::vector<engine::Matrix4x4> matrices;
    std::vector<float> fills;
    std::vector<engine::Vector4> colors;
    engine::MaterialPropertyBlock block;

    BarDrawer() {
        material->enableInstancing = true;
        // These two names must match the arrays that Update puts into the property block.
        material->instanceColorArray = "_HealthColor";
        material->instanceFillArray = "_Health";
        for (int i = 0; i < kBars; ++i) {
            const float x = float(i % 25) * 2.f - 24.f, z = float(i / 25) * 2.f;
            // The scale is applied first and the translation after it, so the bar is flattened to
            // 0.15 without its height of 2.5 shrinking too. Bar 30 stands at x = -14, z = 2.
            matrices.push_back(glm::scale(glm::translate(engine::Matrix4x4(1.f), {x, 2.5f, z}), {1.f, 0.15f, 1.f}));
            // Fill levels run from 0 to 0.9 in tenths, then repeat.
            fills.push_back(float(i % 10) / 10.f);
            colors.push_back(i % 3 == 0 ? engine::Vector4(1, 0, 0, 1) : engine::Vector4(0, 1, 0, 1));
        }
    }

protected:
    void Update() override {
        // Both arrays hold kBars entries in the order of the matrices, so entry i belongs to bar
        // i.
        block.SetFloatArray("_Health", fills);
        block.SetVectorArray("_HealthColor", colors);
        engine::Graphics::DrawMeshInstanced(quad, 0, material, matrices, kBars, &block);
    }
};

void BuildScene(engine::Engine& world) {
    const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere,
                                            engine::PrimitiveType::Capsule, engine::PrimitiveType::Cylinder};
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* go = world.CreateGameObject("Object");
        // Rows of 50 along x, 40 rows along z: object 125 stands at x = 0, z = 2.
        go->transform()->SetPosition({float(i % 50) - 25.f, 0.5f, float(i / 50)});
        go->transform()->SetLocalScale(engine::Vector3(0.6f));
        const engine::Color c(float(i % 7) / 7.f, float(i % 5) / 5.f, float(i % 3) / 3.f, 1.f);
        // Each object gets a material of its own, even where colours repeat, which they do after 7
        // * 5 * 3 = 105 objects.
        go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(shapes[i % 4]),
                                               engine::Material::Create("M", c));
    }
    world.CreateGameObject("Bars")->AddComponent<BarDrawer>();
    engine::GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->SetRotation(engine::Euler(50, 30, 0));
    sun->AddComponent<engine::Light>();
    engine::GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = engine::Camera::kMainCameraTag;
    camera->transform()->SetPosition({0, 25, -20});
    camera->transform()->LookAt(engine::Vector3(0, 0, 18));
    camera->AddComponent<engine::Camera>();
}

// One frame of the offscreen window: simulate, gather, draw, wait for the GPU, present.
void BM_WindowFrame(benchmark::State& state) {
#ifdef CASTLE_BENCH_WINDOW
    // Has to happen before the window opens, as SDL reads it when video starts. A driver chosen by
    // the caller is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    auto window = engine::SdlWindow::Open(options, error);
    if (!window) {
        std::printf("bench_render: skipped, no window or GL context (%s)\n", error.c_str());
        state.SkipWithError("no GL context");
        return;
    }
    // Created after the window, since loading GL functions needs its context.
    auto backend = std::make_unique<engine::GlRenderBackend>(&engine::SdlWindow::GetProcAddress, "");
    if (!backend->ok()) {
        std::printf("bench_render: skipped, GL backend failed (%s)\n", backend->error().c_str());
        state.SkipWithError("no usable GL");
        return;
    }
    // Ownership of the backend moves to the render system below; this plain pointer is for use
    // only while the engine lives.
    engine::GlRenderBackend* gl = backend.get();
    gl->SetViewportSize(window->width(), window->height());
    std::printf("bench_render: %s, %d objects, %d instanced bars\n", gl->description().c_str(), kObjects, kBars);
    {
        // Destroyed at the end of this block, while the window and its context still exist.
        engine::Engine world;
        world.MakeCurrent();
        world.AddSystem<engine::InputSystem>()->SetScreenSize(window->width(), window->height());
        world.AddSystem<engine::RenderSystem>(std::move(backend));
        BuildScene(world);
        int frame = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // A fixed time step makes the simulated motion independent of how fast the machine
            // draws.
            world.Frame(1.f / 60.f);
            // GL queues work and returns early; without this wait the clock could stop before the
            // drawing is done.
            gl->Finish();
            window->Swap();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Supplies the time that UseManualTime asks for, so the printing below does not count.
            state.SetIterationTime(seconds);
            std::printf("frame %3d: %7.2f ms, %d draw calls\n", frame++, seconds * 1000.0, gl->lastDrawCalls());
        }
    }
#else
    std::printf("bench_render: skipped, built without the window backends\n");
    state.SkipWithError("no window backends in this build");
#endif
}
BENCHMARK(BM_WindowFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
