#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/World.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/Resource.h"
#include "game/core/healthbar/GPUHealthBarManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressManager.h"

namespace {

// Hits every entity once a frame, bringing the dead back first, and sends last frame's pickups home.
class Damager : public engine::Behaviour {
public:
    std::vector<game::BasicEntity*> targets;
    float damage = 1.f;

protected:
    void Update() override {
        if (auto* pools = game::ObjectPoolManager::Instance) {
            if (game::PoolData* pool = pools->Pool(game::PoolableType::Gold)) {
                scratch.clear();
                for (int id : pool->Active)
                    if (auto* slot = pool->Find(id)) scratch.push_back(slot->poolable->GameObject());
                for (auto* go : scratch) go->SetActive(false);
            }
        }
        for (game::BasicEntity* e : targets) {
            if (e->IsDead()) e->Recovery();
            e->Damage(damage, game::TypeDamage::Arrow);
        }
    }

private:
    std::vector<engine::GameObject*> scratch;
};

struct Scene {
    engine::testing::World world;
    Damager* damager = nullptr;

    Scene(int count, float lives, game::CurrencyCost content) {
        world.Create("Bars")->AddComponent<game::GPUHealthBarManager>()->maxBars = count;
        world.Create("Progress")->AddComponent<game::ProgressManager>();
        engine::GameObject* poolsObject = world.Create("Pools");
        poolsObject->SetActive(false);
        auto* pools = poolsObject->AddComponent<game::ObjectPoolManager>();
        game::PoolConfig gold;
        gold.type = game::PoolableType::Gold;
        gold.prefab = engine::Prefab(
            "Gold", [](engine::GameObject& root) { root.AddComponent<game::Resource>()->experiencePoints = 0; });
        gold.initialSize = 200;
        gold.maxSize = 4 * count;
        gold.batchSize = 200;
        pools->poolConfigs.push_back(gold);
        poolsObject->SetActive(true);
        world.Frames(2);

        damager = world.Create("Damager")->AddComponent<Damager>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = world.Create("Entity");
            go->transform()->SetPosition({float(i % 50), 0.f, float(i / 50)});
            go->SetActive(false);
            auto* e = go->AddComponent<game::BasicEntity>();
            // Staggered so that the same share of them dies every frame.
            e->maxLives = lives;
            e->lives = lives > 100.f ? lives : 1.f + float(i % int(lives));
            e->showHealthBar = true;
            e->resourceContent = content;
            go->SetActive(true);
            damager->targets.push_back(e);
        }
        world.Frames(10);
    }
};

void Report(benchmark::State& state, int count) {
    state.counters["entities"] = count;
    state.counters["ns_per_entity"] = benchmark::Counter(double(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame in which every entity takes a hit that leaves it alive (bars registered, listeners raised).
void BM_FrameOfEntitiesTakingDamage(benchmark::State& state) {
    const int count = int(state.range(0));
    Scene scene(count, 1e9f, {});
    for (auto _ : state) scene.world.Frame();
    Report(state, count);
}
BENCHMARK(BM_FrameOfEntitiesTakingDamage)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One frame in which every entity is hit and a fifth of them die, each dropping a pooled gold pickup
// and paying experience; the dead recover the next frame.
void BM_FrameOfEntitiesDyingWithDrops(benchmark::State& state) {
    const int count = int(state.range(0));
    Scene scene(count, 5.f, {1, 0, 0});
    for (auto _ : state) scene.world.Frame();
    Report(state, count);
}
BENCHMARK(BM_FrameOfEntitiesDyingWithDrops)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
