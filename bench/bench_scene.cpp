#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "content/DefaultScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/testing/World.h"

namespace {

// Every allocation of the process goes through the operators below while counting is on.
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_allocations{0};
std::atomic<int64_t> g_bytes{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        g_bytes.fetch_add(int64_t(size), std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        g_bytes.fetch_add(int64_t(size), std::memory_order_relaxed);
    }
    const std::size_t a = std::max(sizeof(void*), std::size_t(align));
    void* p = nullptr;
    if (posix_memalign(&p, a, size ? size : 1) != 0) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using engine::KeyCode;

// Milliseconds of this thread's own processor time.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

constexpr float kFrameTime = 1.0f / 60.0f;

// The default scene as the program runs it: 1280 x 720, 60 frames a second, preferences in a real
// file in a fresh folder, the log emptied every frame.
struct DefaultGame {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("castle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    engine::testing::World world{{.frameTime = kFrameTime, .seed = 3}};
    int frame = 0;

    DefaultGame() {
        std::filesystem::create_directories(folder);
        engine::PlayerPrefs::OpenFile(folder / "prefs.db");
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
    }
    ~DefaultGame() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }

    // The script: the throttle held from half a second on, a turn left or right every few seconds.
    void Script() {
        const int second = frame / 60, within = frame % 60;
        if (frame == 30) input().QueueKey(KeyCode::W, true);
        if (second >= 4 && within == 0 && second % 4 == 0) input().QueueKey(second % 8 ? KeyCode::A : KeyCode::D, true);
        if (second >= 4 && within == 0 && second % 4 == 1) {
            input().QueueKey(KeyCode::A, false);
            input().QueueKey(KeyCode::D, false);
        }
    }

    void Frame() {
        Script();
        world.Frame();
        engine::Debug::ClearCaptured();
        ++frame;
    }
};

// Heap allocations in one frame of the default scene while driving, after ten seconds of warming up.
void BM_DefaultSceneAllocationsPerFrame(benchmark::State& state) {
    DefaultGame game;
    while (game.frame < 600) game.Frame();
    std::vector<int64_t> counts, bytes;
    for (auto _ : state) {
        g_allocations = 0;
        g_bytes = 0;
        g_counting = true;
        game.Frame();
        g_counting = false;
        counts.push_back(g_allocations);
        bytes.push_back(g_bytes);
    }
    std::sort(counts.begin(), counts.end());
    std::sort(bytes.begin(), bytes.end());
    state.counters["median_allocations"] = double(counts[counts.size() / 2]);
    state.counters["max_allocations"] = double(counts.back());
    state.counters["median_bytes"] = double(bytes[bytes.size() / 2]);
}
BENCHMARK(BM_DefaultSceneAllocationsPerFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// The 80 seconds of the script: median, 99th percentile and the longest frame, and which one it was.
void BM_DefaultSceneLongestFrame(benchmark::State& state) {
    for (auto _ : state) {
        DefaultGame game;
        std::vector<double> ms;
        double longest = 0, longestInPlay = 0, longestInPlayCpu = 0;
        int longestFrame = 0, longestInPlayFrame = 0;
        while (game.frame < 80 * 60) {
            const auto a = std::chrono::steady_clock::now();
            const double c = ThreadMs();
            game.Frame();
            const double cpu = ThreadMs() - c;
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
            // The thread's own time tells the frame's work from time the busy machine took away.
            if (game.frame > 120) longestInPlayCpu = std::max(longestInPlayCpu, cpu);
            if (t > longest) {
                longest = t;
                longestFrame = game.frame;
            }
            // The first frames build the scene and, once the held throttle lets the player past the
            // start screen, the run; from two seconds on every frame is play.
            if (game.frame > 120 && t > longestInPlay) {
                longestInPlay = t;
                longestInPlayFrame = game.frame;
            }
            ms.push_back(t);
        }
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["longest_ms"] = longest;
        state.counters["longest_frame"] = longestFrame;
        state.counters["longest_in_play_ms"] = longestInPlay;
        state.counters["longest_in_play_frame"] = longestInPlayFrame;
        state.counters["longest_in_play_cpu_ms"] = longestInPlayCpu;
    }
}
BENCHMARK(BM_DefaultSceneLongestFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
