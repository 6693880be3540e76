#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/World.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;

    // Public, so the plain loop below can call the same override on the same objects.
    void Update() override { angle += engine::Time::deltaTime(); }
};

// The whole engine frame against a plain loop of virtual Update calls over the same components, in
// alternating blocks in one run so both see the same machine, each after its own kind (so neither
// runs on a cache the other warmed): ratio is frame time over loop time.
void BM_DispatchVersusPlainLoop(benchmark::State& state) {
    engine::testing::World world;
    const int n = int(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) spinners.push_back(world.Create("Obj")->AddComponent<Spinner>());
    world.Frame();
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 8;
    Clock::duration frames{}, loops{};
    for (auto _ : state) {
        world.Frame();
        auto a = Clock::now();
        for (int k = 0; k < kBlock; ++k) world.Frame();
        frames += Clock::now() - a;
        for (Spinner* s : spinners) s->Update();
        a = Clock::now();
        for (int k = 0; k < kBlock; ++k)
            for (Spinner* s : spinners) s->Update();
        loops += Clock::now() - a;
    }
    const double per = double(state.iterations()) * kBlock * n;
    const double frameNs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(frames).count()) / per;
    const double loopNs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(loops).count()) / per;
    state.counters["frame_ns_per_component"] = frameNs;
    state.counters["loop_ns_per_component"] = loopNs;
    state.counters["ratio"] = frameNs / loopNs;
}
// Fixed iterations and first in the file: one world, built in a fresh heap, so the objects lie where
// a game's would rather than in the holes of an earlier benchmark's.
BENCHMARK(BM_DispatchVersusPlainLoop)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Frame cost with many objects carrying an Update component; reports ns per component.
void BM_FrameWithUpdateComponents(benchmark::State& state) {
    engine::testing::World world;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) world.Create("Obj")->AddComponent<Spinner>();
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["ns_per_component"] =
        benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdateComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
