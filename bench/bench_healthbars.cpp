#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthBarMeshCreator.h"
#include "game/core/healthbar/GPUHealthBarManager.h"

namespace {

// Every allocation of the process goes through the operators below while counting is on.
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_allocations{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Takes frames and keeps nothing, as a window that has drawn them would.
class DiscardingBackend final : public engine::RenderBackend {
public:
    void Submit(const engine::RenderFrame&) override {}
};

constexpr int kEntities = 500;
constexpr int kDamaged = 200;

// A camera, the bar manager with room for every entity, 500 registered entities in view of which
// the first 200 are damaged (so 200 bars show), frames going to a backend that keeps nothing.
struct BarScene {
    engine::testing::World world;
    game::GPUHealthBarManager* bars = nullptr;

    BarScene() {
        world.engine().GetSystem<engine::RenderSystem>()->SetBackend(std::make_unique<DiscardingBackend>());
        engine::GameObject* cameraObject = world.Create("Camera");
        cameraObject->tag = engine::Camera::kMainCameraTag;
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* go = world.Create("Bars");
        go->SetActive(false);
        bars = go->AddComponent<game::GPUHealthBarManager>();
        bars->maxBars = kEntities;
        bars->healthBarMesh = go->AddComponent<game::HealthBarMeshCreator>()->CreateMesh();
        bars->healthBarMaterial = std::make_shared<engine::Material>("Bars", engine::Material::kUnlit);
        bars->healthBarMaterial->instanceColorArray = game::GPUHealthBarManager::kHealthColor;
        bars->healthBarMaterial->instanceFillArray = game::GPUHealthBarManager::kHealth;
        go->SetActive(true);
        for (int i = 0; i < kEntities; ++i) {
            engine::GameObject* unit = world.Create("Unit");
            unit->SetActive(false);
            unit->transform()->SetPosition({float(i % 25) - 12.f, 0.f, 3.f + float(i / 25) * 0.5f});
            auto* e = unit->AddComponent<game::BasicEntity>();
            e->showHealthBar = true;
            e->lives = i < kDamaged ? 40.f : 100.f;
            e->maxLives = 100.f;
            unit->SetActive(true);
        }
        world.Seconds(0.5f);
    }
};

void BM_HealthBarsRecompute(benchmark::State& state) {
    BarScene scene;
    for (auto _ : state) scene.bars->Recompute();
    state.counters["visible"] = scene.bars->VisibleCount();
    state.counters["registered"] = scene.bars->RegisteredCount();
}
BENCHMARK(BM_HealthBarsRecompute);

void BM_HealthBarsDraw(benchmark::State& state) {
    BarScene scene;
    auto* render = scene.world.engine().GetSystem<engine::RenderSystem>();
    for (auto _ : state) {
        scene.bars->Draw();
        // The queued draw goes out with the frame; without a render it would pile up.
        render->Render();
    }
    state.counters["visible"] = scene.bars->VisibleCount();
}
BENCHMARK(BM_HealthBarsDraw);

// Whole frames of the scene in steady state: the recomputation every 0.05 s, the draw every frame.
void BM_HealthBarsFrame(benchmark::State& state) {
    BarScene scene;
    int64_t frames = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_counting = true;
        scene.world.Frame();
        g_counting = false;
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(g_allocations.load()) / double(std::max<int64_t>(1, frames));
    state.counters["visible"] = scene.bars->VisibleCount();
}
BENCHMARK(BM_HealthBarsFrame);

// The manager's own per-frame work (recompute and draw) counted alone.
void BM_HealthBarsManagerAllocations(benchmark::State& state) {
    BarScene scene;
    auto* render = scene.world.engine().GetSystem<engine::RenderSystem>();
    int64_t rounds = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_counting = true;
        scene.bars->Recompute();
        scene.bars->Draw();
        g_counting = false;
        render->Render();
        ++rounds;
    }
    state.counters["allocations_per_frame"] = double(g_allocations.load()) / double(std::max<int64_t>(1, rounds));
}
BENCHMARK(BM_HealthBarsManagerAllocations);

}  // namespace
