#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/async/Async.h"
#include "engine/async/AsyncSystem.h"
#include "engine/async/Routine.h"
#include "engine/core/Engine.h"

namespace {

engine::Task<> WaitEveryFrame(const bool& stop) {
    while (!stop) co_await engine::NextFrame();
}

engine::Routine YieldEveryFrame() {
    for (;;) co_yield nullptr;
}

// An empty behaviour to own routines.
class Owner : public engine::Behaviour {};

struct BenchEngine {
    BenchEngine() : engine(std::make_unique<engine::ManualClock>()) { engine.AddSystem<engine::AsyncSystem>(engine); }
    engine::Engine engine;
};

void ReportPerTask(benchmark::State& state, int tasks) {
    // Inverted rate: seconds of frame time per task per frame, printed with its unit (e.g. "25n").
    state.counters["per_task"] = benchmark::Counter(double(state.iterations()) * tasks,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Frame cost with N tasks each waiting for the next frame.
void BM_FrameWithNextFrameTasks(benchmark::State& state) {
    const int count = int(state.range(0));
    BenchEngine b;
    bool stop = false;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(size_t(count));
    for (int i = 0; i < count; ++i) tasks.push_back(WaitEveryFrame(stop));
    b.engine.Frame(0.02f);
    for (auto _ : state) b.engine.Frame(0.02f);
    ReportPerTask(state, count);
    stop = true;
    b.engine.Frame(0.02f);
}
BENCHMARK(BM_FrameWithNextFrameTasks)->Arg(1000);

// The same with routines, whose owners are checked every frame.
void BM_FrameWithRoutines(benchmark::State& state) {
    const int count = int(state.range(0));
    BenchEngine b;
    auto* owner = b.engine.CreateGameObject("Owner")->AddComponent<Owner>();
    for (int i = 0; i < count; ++i) engine::StartCoroutine(owner, YieldEveryFrame());
    b.engine.Frame(0.02f);
    for (auto _ : state) b.engine.Frame(0.02f);
    ReportPerTask(state, count);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

// The frame loop alone, to read the figures above against.
void BM_EmptyFrame(benchmark::State& state) {
    BenchEngine b;
    for (auto _ : state) b.engine.Frame(0.02f);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
