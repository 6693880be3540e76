#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

constexpr float kHalf = 60.0f;

// Flies straight on a kinematic body and wraps around the arena's edges.
class Projectile : public Behaviour {
public:
    Vector3 velocity{0.0f};

protected:
    void Update() override {
        Vector3 p = transform()->position() + velocity * Time::deltaTime();
        for (int axis : {0, 2})
            if (std::abs(p[axis]) > kHalf) p[axis] = -std::copysign(kHalf - 0.1f, p[axis]);
        transform()->SetPosition(p);
    }
};

// Counts what passes through its zone.
class Zone : public Behaviour {
public:
    int64_t* entered = nullptr;

protected:
    void OnTriggerEnter(Collider*) override { ++*entered; }
};

// Stands for a script that does a little work every frame.
class Ticker : public Behaviour {
public:
    float phase = 0.0f;

protected:
    void Update() override { phase = std::fmod(phase + Time::deltaTime(), 1.0f); }
};

// A floor with a grid of pillars, for the agents.
NavMeshBuildInput Floor() {
    NavMeshBuildInput input;
    input.AddBox({0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf}, {1, 0, 0, 0}, true);
    for (int x = -5; x <= 5; ++x)
        for (int z = -5; z <= 5; ++z)
            if ((x + z) % 2 == 0) input.AddBox({x * 10.0f + 3, 1, z * 10.0f + 3}, {2, 2, 2}, {1, 0, 0, 0}, false);
    return input;
}

// The stress scene: 2,000 projectiles on kinematic bodies crossing 200 trigger zones, 5,000 running
// float tweens, 1,000 agents walking to random points and 3,000 other updating objects.
struct Stress {
    testing::World world;
    std::mt19937 rng{5};
    std::vector<PathAgent*> agents;
    std::vector<float> tweened = std::vector<float>(5000, 0.0f);
    int64_t entered = 0;
    NavMeshSystem* nav = world.engine().GetSystem<NavMeshSystem>();

    Vector3 Anywhere(float y) {
        std::uniform_real_distribution<float> where(-kHalf * 0.95f, kHalf * 0.95f);
        return {where(rng), y, where(rng)};
    }

    Vector3 OnFloor() {
        NavMeshHit hit;
        for (;;)
            if (nav->navMesh().SamplePosition(Anywhere(0.0f), 2.0f, hit)) return hit.position;
    }

    Stress() {
        Tween::SetTweensCapacity(6000, 100);
        nav->autoBuild = false;
        nav->Build(Floor());
        for (int i = 0; i < 200; ++i) {
            GameObject* go = world.Create("Zone");
            go->transform()->SetPosition(Anywhere(1.0f));
            auto* box = go->AddComponent<BoxCollider>();
            box->size = Vector3(4.0f, 2.0f, 4.0f);
            box->isTrigger = true;
            go->AddComponent<Zone>()->entered = &entered;
        }
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        for (int i = 0; i < 2000; ++i) {
            GameObject* go = world.Create("Projectile");
            go->transform()->SetPosition(Anywhere(1.0f));
            go->AddComponent<SphereCollider>()->radius = 0.2f;
            go->AddComponent<Rigidbody>()->isKinematic = true;
            const float a = angle(rng);
            go->AddComponent<Projectile>()->velocity = Vector3(std::cos(a), 0.0f, std::sin(a)) * 20.0f;
        }
        for (size_t i = 0; i < tweened.size(); ++i) {
            float* v = &tweened[i];
            Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + float(i % 7) * 0.1f)
                .SetLoops(-1, LoopType::Yoyo);
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = world.Create("Agent");
            go->transform()->SetPosition(OnFloor());
            auto* agent = go->AddComponent<PathAgent>();
            agent->maxSpeed = 4.0f;
            agent->destination = OnFloor();
            agents.push_back(agent);
        }
        for (int i = 0; i < 3000; ++i) world.Create("Ticker")->AddComponent<Ticker>()->phase = float(i) * 1e-3f;
        world.Frames(60);
    }

    void Frame() {
        world.Frame();
        for (PathAgent* agent : agents)
            if (agent->reachedEndOfPath()) agent->destination = OnFloor();
    }
};

// Frame times of the stress scene: median, 99th percentile and the longest, in milliseconds.
// Milliseconds of this thread's own processor time, which a busy machine's other work does not add to.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Median, 99th percentile, longest and the percentile's ratio to the median, under a name prefix.
void Report(benchmark::State& state, const std::string& prefix, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters[prefix + "median_ms"] = median;
    state.counters[prefix + "p99_ms"] = p99;
    state.counters[prefix + "longest_ms"] = ms.back();
    state.counters[prefix + "p99_over_median"] = p99 / median;
}

// Frame times of the stress scene in wall time and in the thread's processor time.
void BM_StressFrame(benchmark::State& state) {
    Stress stress;
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        const double c = ThreadMs();
        stress.Frame();
        cpu.push_back(ThreadMs() - c);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    Report(state, "", wall);
    Report(state, "cpu_", cpu);
    state.counters["zone_entries_per_frame"] = double(stress.entered) / double(wall.size() + 60);
}
BENCHMARK(BM_StressFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
