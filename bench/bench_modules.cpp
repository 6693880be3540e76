/*
 * Times a DetectZone's refresh, closest query and strongest query against a generated crowd. Each
 * benchmark builds its own ScanScene before the timed loop, so creating the entities is not
 * measured. The refresh runs with 50 and with 400 entities, while both queries keep 400 and do not
 * call ManualRefresh in their loops.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Format.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"

namespace {

// A zone at the origin among n entities spread over a 20-unit square, half of them in its radius.
struct ScanScene {
    engine::testing::World world;
    game::DetectZone* zone = nullptr;

    explicit ScanScene(int entities) {
        zone = world.Create("Zone")->AddComponent<game::DetectZone>();
        // Bit 8 of the mask stands for layer 8, which the entities get below; change both
        // together.
        zone->layerEnemy = 1 << 8;
        zone->radius = 8.0f;
        for (int i = 0; i < entities; ++i) {
            engine::GameObject* go = world.Create(engine::Format("e{0}", i));
            go->SetLayer(8);
            // Entities fill rows of 20 along x, then step along z: i = 45 gives x = -5 and z = -8.
            // At 400 the grid is full, and a larger count would reuse positions.
            const float x = static_cast<float>(i % 20) - 10.0f;
            const float z = static_cast<float>((i / 20) % 20) - 10.0f;
            go->transform()->SetPosition({x, 0.0f, z});
            go->AddComponent<game::BasicEntity>()->lives = static_cast<float>(1 + i % 97);
            go->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        }
        world.Frame();
    }
};

void BM_DetectZoneRefresh(benchmark::State& state) {
    ScanScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.zone->ManualRefresh();
        benchmark::DoNotOptimize(scene.zone->DebugCount());
    }
}
BENCHMARK(BM_DetectZoneRefresh)->Arg(50)->Arg(400);

void BM_DetectZoneClosest(benchmark::State& state) {
    ScanScene scene(400);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(scene.zone->GetClosestEnemies(count));
}
BENCHMARK(BM_DetectZoneClosest)->Arg(1)->Arg(50);

void BM_DetectZoneStrongest(benchmark::State& state) {
    ScanScene scene(400);
    for (auto _ : state) benchmark::DoNotOptimize(scene.zone->GetStrongestEnemies(1));
}
BENCHMARK(BM_DetectZoneStrongest);

}  // namespace
