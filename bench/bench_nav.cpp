#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/testing/World.h"

namespace {

using engine::Vector3;

constexpr float kSide = 200.0f;
constexpr int kObstacles = 300;
constexpr int kAgents = 1000;

// A 200 x 200 floor scattered with boxes of 1 to 8 units, the same every run.
engine::NavMeshBuildInput Landscape() {
    engine::NavMeshBuildInput input;
    input.AddBox({0, -0.5f, 0}, {kSide, 1, kSide}, {1, 0, 0, 0}, true);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> where(-kSide * 0.45f, kSide * 0.45f), size(1.0f, 8.0f), turn(0.0f, 3.14159f);
    for (int i = 0; i < kObstacles; ++i) {
        const float angle = turn(rng);
        const engine::Quaternion rotation(std::cos(angle * 0.5f), 0.0f, std::sin(angle * 0.5f), 0.0f);
        input.AddBox({where(rng), 1.0f, where(rng)}, {size(rng), 2.0f, size(rng)}, rotation, false);
    }
    return input;
}

// Milliseconds of this thread's processor time.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// A random point on the floor.
Vector3 RandomPoint(const engine::NavMesh& mesh, std::mt19937& rng) {
    std::uniform_real_distribution<float> where(-kSide * 0.48f, kSide * 0.48f);
    engine::NavMeshHit hit;
    for (;;)
        if (mesh.SamplePosition({where(rng), 0.0f, where(rng)}, 2.0f, hit)) return hit.position;
}

void BM_BuildLandscape(benchmark::State& state) {
    const engine::NavMeshBuildInput input = Landscape();
    engine::NavMesh mesh;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(input));
    state.counters["polygons"] = double(mesh.polygonCount());
    state.counters["tiles"] = double(mesh.tileCount());
}
BENCHMARK(BM_BuildLandscape)->Unit(benchmark::kMillisecond);

// A rock placed and taken away again on the built landscape, as play adds and removes still things:
// only the tiles it reaches are built again ("ratio" is a full build's time over this one).
void BM_UpdateForOneRock(benchmark::State& state) {
    const engine::NavMeshBuildInput plain = Landscape();
    engine::NavMeshBuildInput rock = plain;
    rock.AddBox({10, 1, 10}, {2, 2, 2}, {1, 0, 0, 0}, false);
    engine::NavMesh mesh;
    auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    auto start = std::chrono::steady_clock::now();
    mesh.Build(plain);
    const double full = since(start);
    bool withRock = false;
    int64_t built = 0;
    start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        withRock = !withRock;
        benchmark::DoNotOptimize(mesh.Update(withRock ? rock : plain));
        built += mesh.lastBuiltTileCount();
    }
    const double each = since(start) / double(state.iterations());
    state.counters["tiles_built"] = double(built) / double(state.iterations());
    state.counters["full_build_ms"] = full * 1e3;
    state.counters["ratio"] = full / each;
}
BENCHMARK(BM_UpdateForOneRock)->Unit(benchmark::kMillisecond);

void BM_PathQueries(benchmark::State& state) {
    engine::NavMesh mesh;
    mesh.Build(Landscape());
    std::mt19937 rng(11);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 512; ++i) pairs.emplace_back(RandomPoint(mesh, rng), RandomPoint(mesh, rng));
    engine::Path path;
    size_t i = 0, failed = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        failed += !mesh.CalculatePath(from, to, path);
        benchmark::DoNotOptimize(path.vectorPath.data());
    }
    state.counters["queries/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failed"] = double(failed);
}
BENCHMARK(BM_PathQueries);

// A world whose agents walk to random points, each given a new one once it arrives.
struct Crowd {
    std::unique_ptr<engine::testing::World> world = std::make_unique<engine::testing::World>();
    engine::NavMeshSystem* nav = world->engine().GetSystem<engine::NavMeshSystem>();
    std::vector<engine::PathAgent*> agents;
    std::mt19937 rng{3};

    explicit Crowd(int count = kAgents) {
        nav->Build(Landscape());
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = world->Create("Agent");
            go->transform()->SetPosition(RandomPoint(nav->navMesh(), rng));
            auto* agent = go->AddComponent<engine::PathAgent>();
            agent->maxSpeed = 4.0f;
            agent->destination = RandomPoint(nav->navMesh(), rng);
            agents.push_back(agent);
        }
        world->Frames(20);  // first routes are spread over a few frames by the search budget
    }
};

void BM_AgentsWalking(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.world->Frame();
        for (engine::PathAgent* agent : crowd.agents)
            if (agent->reachedEndOfPath()) agent->destination = RandomPoint(crowd.nav->navMesh(), crowd.rng);
    }
    state.counters["per_agent"] = benchmark::Counter(double(state.iterations()) * kAgents,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgentsWalking)->Unit(benchmark::kMillisecond);

// A crowd chasing ten moving targets through destination setters, so routes are searched again
// every repath period; all of them start chasing in the same frame. Besides the mean, the worst and
// the 99th-percentile frame (in this thread's processor time, which other work on a busy machine does
// not add to) show whether the searches are spread over frames.
void BM_AgentsChasing(benchmark::State& state) {
    const int count = int(state.range(0));
    Crowd crowd(count);
    std::vector<engine::GameObject*> targets;
    for (int i = 0; i < 10; ++i) {
        targets.push_back(crowd.world->Create("Target"));
        targets.back()->transform()->SetPosition(RandomPoint(crowd.nav->navMesh(), crowd.rng));
    }
    for (size_t i = 0; i < crowd.agents.size(); ++i)
        crowd.agents[i]->gameObject()->AddComponent<engine::DestinationSetter>()->target =
            targets[i % targets.size()]->transform();
    float t = 0.0f;
    std::vector<double> frames;
    for (auto _ : state) {
        const double start = ThreadMs();
        t += 0.02f;
        for (size_t i = 0; i < targets.size(); ++i) {
            const float r = 20.0f + 5.0f * float(i);
            targets[i]->transform()->SetPosition(
                {r * std::cos(t * 0.2f + float(i)), 0.0f, r * std::sin(t * 0.2f + float(i))});
        }
        crowd.world->Frame();
        frames.push_back(ThreadMs() - start);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["worst_ms"] = frames.back();
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["per_agent"] = benchmark::Counter(double(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgentsChasing)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
