#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "content/Landscape.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/units/FleeUnit.h"

namespace {

using engine::Vector3;

// A chassis that only stands where the benchmark moves it.
class StillChassis final : public game::ChassisBase {
public:
    void UpdateChassis() override {}
    void FixedUpdateChassis() override {}
};

// The default landscape and its navmesh with n units, figures undrawn, (herd sheep, peasants and aliens in turn) bound
// to homes scattered over the field, their danger scans on, and a player castle driving a wide circle through them, so
// some flee, recover and walk home while the rest wander and graze.
struct Field {
    std::unique_ptr<engine::testing::World> world = std::make_unique<engine::testing::World>();
    engine::Transform* castle = nullptr;
    float t = 0.0f;

    explicit Field(int n) {
        world->engine().MakeCurrent();
        content::BuildLandscape(world->engine());
        engine::NavMeshSystem* nav = world->engine().GetSystem<engine::NavMeshSystem>();
        nav->BuildFromScene();
        nav->autoBuild = false;

        engine::GameObject* go = world->Create("PlayerCastle");
        auto* player = go->AddComponent<game::PlayerCastle>();
        engine::GameObject* c = world->Create("Chassis", go->transform());
        auto* chassis = c->AddComponent<StillChassis>();
        auto* body = c->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        chassis->castleRigidbody = body;
        player->currentChassis = chassis;
        castle = c->transform();

        const engine::Prefab kinds[] = {content::SheepTemplate(), content::PeasantTemplate(),
                                        content::AlienTemplate(game::PoolableType::Alien_Red)};
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> where(-70.0f, 70.0f);
        for (int i = 0; i < n; ++i) {
            engine::NavMeshHit hit;
            Vector3 home;
            do home = {where(rng), 0.0f, where(rng)};
            while (!nav->navMesh().SamplePosition(home, 1.0f, hit));
            engine::Transform* start = world->Create("Start")->transform();
            start->SetPosition(hit.position);
            engine::Transform* move = world->Create("Move")->transform();
            engine::GameObject* unitObject = engine::Instantiate(kinds[i % 3]);
            // What is timed is the units' own work, not the drawing of their figures.
            for (auto* renderer : unitObject->GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
            auto* unit = unitObject->GetComponent<game::FleeUnit>();
            unit->SetStartPosition(nullptr, start, move, i);
            unit->OnDangerDetected(true);
        }
        // First routes and first frames out of the way.
        for (int i = 0; i < 120; ++i) Frame();
    }

    void Frame() {
        t += world->frameTime();
        castle->SetPosition({45.0f * std::cos(t * 0.15f), 0.0f, 45.0f * std::sin(t * 0.15f)});
        world->Frame();
    }
};

void BM_UnitsOnTheDefaultField(benchmark::State& state) {
    const int n = int(state.range(0));
    Field field(n);
    for (auto _ : state) field.Frame();
    state.counters["per_unit"] =
        benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// One field per size, set up once: a fixed number of frames is timed.
BENCHMARK(BM_UnitsOnTheDefaultField)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
