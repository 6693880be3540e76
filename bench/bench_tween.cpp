#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

struct BenchEngine {
    explicit BenchEngine(int capacity) : engine(std::make_unique<engine::ManualClock>()) {
        engine.AddSystem<engine::TweenSystem>();
        engine::Tween::SetTweensCapacity(capacity, capacity / 5);
    }
    engine::Engine engine;
};

void ReportPerTween(benchmark::State& state, int tweens) {
    // Inverted rate: seconds of frame time per tween per frame, printed with its unit (e.g. "25n").
    state.counters["per_tween"] = benchmark::Counter(double(state.iterations()) * tweens,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Endless yoyo float tweens through a getter and a setter (the UI fades and fills go this way).
void BM_FrameWithFloatTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    BenchEngine b(count);
    std::vector<float> values(size_t(count), 0.f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[size_t(i)];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f + float(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    b.engine.Frame(0.02f);
    for (auto _ : state) b.engine.Frame(0.02f);
    benchmark::DoNotOptimize(values.data());
    ReportPerTween(state, count);
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Arg(5000);

// Endless local moves, each linked to its object as the game's units and projectiles do.
void BM_FrameWithLinkedMoves(benchmark::State& state) {
    const int count = int(state.range(0));
    BenchEngine b(count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = b.engine.CreateGameObject("Mover");
        engine::Tween::LocalMove(go->transform(), engine::Vector3(float(i % 13), 1.f, 2.f), 0.8f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(go, engine::LinkBehaviour::KillOnDisable);
    }
    b.engine.Frame(0.02f);
    for (auto _ : state) b.engine.Frame(0.02f);
    ReportPerTween(state, count);
}
BENCHMARK(BM_FrameWithLinkedMoves)->Arg(5000);

// Endless delayed calls that fire every few frames.
void BM_FrameWithDelayedCalls(benchmark::State& state) {
    const int count = int(state.range(0));
    BenchEngine b(count);
    int fired = 0;
    for (int i = 0; i < count; ++i)
        engine::Tween::DelayedCall(0.05f + float(i % 5) * 0.01f, [&fired] { ++fired; }).SetLoops(-1);
    b.engine.Frame(0.02f);
    for (auto _ : state) b.engine.Frame(0.02f);
    benchmark::DoNotOptimize(fired);
    ReportPerTween(state, count);
}
BENCHMARK(BM_FrameWithDelayedCalls)->Arg(5000);

}  // namespace
