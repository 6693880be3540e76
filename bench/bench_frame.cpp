#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/World.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;

protected:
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

}  // namespace
