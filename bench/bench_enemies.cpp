#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/DefaultScene.h"
#include "content/enemies/EnemyCastles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/enemy/SpawnEnemyPoint.h"
#include "game/core/gamecore/EnemySpawnController.h"

namespace {

using engine::Vector3;

// The default game, let in, with n more enemy castles (the four kinds in turn) in rings round the
// player castle, their crews and modules firing at it; the castle's health is kept out of reach so
// the fight goes on. Setting up runs a few seconds so routes, pools and first volleys are past.
struct Battle {
    std::unique_ptr<engine::testing::World> world = std::make_unique<engine::testing::World>();
    // Hits the player castle took while timed: the castles do fight.
    std::shared_ptr<int> hits = std::make_shared<int>(0);

    explicit Battle(int n) {
        engine::InputSystem& input = *world->engine().GetSystem<engine::InputSystem>();
        input.SetScreenSize(1280, 720);
        content::BuildDefaultScene(world->engine());
        world->Seconds(3.0f);
        input.QueueKey(engine::KeyCode::Return, true);
        world->Frame();
        input.QueueKey(engine::KeyCode::Return, false);
        world->Frame();
        game::PlayerCastle* player = game::PlayerCastle::Instance;
        player->healthSystem.SetMaxHealth(1e9f);
        const Vector3 at = player->CurrentChassis()->transform()->position();

        const content::EnemyKind kinds[] = {content::EnemyKind::House, content::EnemyKind::Bell,
                                            content::EnemyKind::BellNav, content::EnemyKind::ArcherTower};
        for (int k = 0; k < 4; ++k) {
            const int size = n / 4 + (k < n % 4 ? 1 : 0);
            if (size == 0) continue;
            engine::GameObject* go = world->Create("Bench Spawner " + std::to_string(k));
            auto* spawner = go->AddComponent<game::EnemySpawnController>();
            spawner->allEnemyCastleFeatures = content::EnemyCatalogue(kinds[k]);
            spawner->enemyCastlePrefab = content::EnemyCastleTemplate(kinds[k]);
            engine::GameObject* pointObject = world->Create("Bench Point " + std::to_string(k));
            pointObject->transform()->SetPositionAndRotation(at, engine::Euler(0, 20.0f * float(k), 0));
            auto* point = pointObject->AddComponent<game::SpawnEnemyPoint>();
            point->groupSize = size;
            point->formationType = game::FormationType::Circle;
            // Rings of radius 12, 16, 20 and 24.
            point->formationSpacing = 6.0f + 2.0f * float(k);
            spawner->spawnEnemyPoint.emplace_back(point);
            world->Frame();
            spawner->SpawnCastleEnemy();
        }
        world->Seconds(4.0f);
        player->OnDamage.Add([counter = hits](float, game::TypeDamage) { ++*counter; });
    }
};

void BM_EnemyCastlesFighting(benchmark::State& state) {
    const int n = int(state.range(0));
    Battle battle(n);
    for (auto _ : state) battle.world->Frame();
    state.counters["castles"] = double(n);
    state.counters["hits_per_s"] = double(*battle.hits) / (double(state.iterations()) * battle.world->frameTime());
}
// The default scene alone, then with 50 enemy castles more: the difference is what they cost.
BENCHMARK(BM_EnemyCastlesFighting)->Arg(0)->Arg(50)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
