/*
 * Measures the time of a whole engine frame while entities take damage and coins circle the
 * castle. The scene's constructor builds the pool first, then the castle with its zone, then the
 * entities, and runs the world until the coins are in flight. Only the frames after that are
 * timed, and the two loads can be set separately to tell their costs apart.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/MagneticZone.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/Resource.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace {

// Hits every entity once a frame; they have lives enough never to die.
class Damager : public engine::Behaviour {
public:
    std::vector<game::BasicEntity*> targets;

protected:
    void Update() override {
        for (game::BasicEntity* e : targets) e->Damage(1.0f, game::TypeDamage::Arrow);
    }
};

// The player castle with its tank and creature zone, a gold pool, `entities` entities under fire
// and `coins` coins flying round the castle on a path long enough to outlast the measurement.
struct Scene {
    engine::testing::World world;
    game::MagneticZone* zone = nullptr;

    Scene(int entities, int coins) {
        engine::GameObject* poolsObject = world.Create("Pools");
        // The object stays off until its pool configuration is filled in, so the pool is never
        // active without it.
        poolsObject->SetActive(false);
        auto* pools = poolsObject->AddComponent<game::ObjectPoolManager>();
        game::PoolConfig gold;
        gold.type = game::PoolableType::Gold;
        gold.prefab = engine::Prefab(
            "Gold", [](engine::GameObject& root) { root.AddComponent<game::Resource>()->experiencePoints = 0; });
        // Room for every coin is made up front, so taking them need not grow the pool: 500 coins
        // give 510 pooled objects and a ceiling of 600.
        gold.initialSize = coins + 10;
        gold.maxSize = coins + 100;
        gold.batchSize = coins + 10;
        pools->poolConfigs.push_back(gold);
        poolsObject->SetActive(true);
        world.Frames(3);

        engine::GameObject* castleObject = world.Create("PlayerCastle");
        auto* castle = castleObject->AddComponent<game::PlayerCastle>();
        castleObject->AddComponent<game::ResourceAssemblyVisualizer>()->playerCastle = castle;
        engine::GameObject* zoneObject = world.Create("Zone", castleObject->transform());
        zone = zoneObject->AddComponent<game::MagneticZone>();
        engine::GameObject* middle = world.Create("Middle", zoneObject->transform());
        middle->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        zone->_point_middle = middle->transform();
        zone->pathPoints = {{2.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 2.0f}, {-2.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
        zone->circleTween_Duration = 10000.0f;
        zone->dalaySpawnCoin = 0.0f;
        // Matches the number of coins requested below, so the zone's cap does not cut the load
        // short.
        zone->maxCoinsPerCurrency = coins;

        auto* damager = world.Create("Damager")->AddComponent<Damager>();
        for (int i = 0; i < entities; ++i) {
            engine::GameObject* go = world.Create("Entity");
            // Rows of 50, one unit apart: entity 123 stands at x 23, z 2.
            go->transform()->SetPosition({float(i % 50), 0.0f, float(i / 50)});
            auto* e = go->AddComponent<game::BasicEntity>();
            e->lives = e->maxLives = 1e9f;
            damager->targets.push_back(e);
        }
        world.Frame();
        if (coins > 0) zone->AddExtraResource(game::ResourceType::Gold, coins);
        // Taken at 0.2 s, flying from 0.4 s.
        world.Seconds(0.6f);
    }
};

void BM_FrameWithDamageAndCoinsInFlight(benchmark::State& state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) scene.world.Frame();
    state.counters["entities"] = double(state.range(0));
    // Read after the timed loop, so the counter shows whether the coins were still flying at the
    // end.
    state.counters["coins"] = double(scene.zone->CoinsInFlight());
}
// Each pair is entities, then coins: both loads together, damage alone, coins alone.
BENCHMARK(BM_FrameWithDamageAndCoinsInFlight)
    ->Args({2000, 500})
    ->Args({2000, 0})
    ->Args({0, 500})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
