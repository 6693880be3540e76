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

// The whole engine frame against a plain loop of virtual Update calls over the same components,
// alternated in one run so both see the same machine: ratio is frame time over loop time.
void BM_DispatchVersusPlainLoop(benchmark::State& state) {
    engine::testing::World world;
    const int n = int(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) spinners.push_back(world.Create("Obj")->AddComponent<Spinner>());
    world.Frame();
    using Clock = std::chrono::steady_clock;
    Clock::duration frames{}, loops{};
    for (auto _ : state) {
        const auto a = Clock::now();
        world.Frame();
        const auto b = Clock::now();
        for (Spinner* s : spinners) s->Update();
        const auto c = Clock::now();
        frames += b - a;
        loops += c - b;
    }
    const double per = double(state.iterations()) * n;
    const double frameNs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(frames).count()) / per;
    const double loopNs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(loops).count()) / per;
    state.counters["frame_ns_per_component"] = frameNs;
    state.counters["loop_ns_per_component"] = loopNs;
    state.counters["ratio"] = frameNs / loopNs;
}
BENCHMARK(BM_DispatchVersusPlainLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
