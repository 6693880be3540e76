#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

namespace {

using namespace engine;

// Keeps its body roaming like a unit: a fresh random push now and then.
class Wanderer : public Behaviour {
public:
    uint32_t seed = 1;

protected:
    void FixedUpdate() override {
        seed = seed * 1664525u + 1013904223u;
        if ((seed >> 24) % 8 != 0) return;
        auto* rb = GetComponent<Rigidbody>();
        const float ax = float(int((seed >> 8) % 200) - 100) * 0.05f;
        const float az = float(int((seed >> 16) % 200) - 100) * 0.05f;
        rb->AddForce(Vector3(ax, 0, az), ForceMode::VelocityChange);
    }
};

// Counts the trigger callbacks its zone receives.
class ZoneCounter : public Behaviour {
public:
    int64_t* counter = nullptr;

protected:
    void OnTriggerEnter(Collider*) override { ++*counter; }
    void OnTriggerStay(Collider*) override { ++*counter; }
    void OnTriggerExit(Collider*) override { ++*counter; }
};

// A walled 60 x 60 arena with 500 dynamic bodies and 200 static trigger zones.
struct Arena {
    engine::testing::World world;
    int64_t callbacks = 0;

    explicit Arena(bool wander) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto box = [&](const char* name, const Vector3& p, const Vector3& size) {
            GameObject* go = world.Create(name);
            go->transform()->SetPosition(p);
            go->AddComponent<BoxCollider>()->size = size;
            return go;
        };
        box("ground", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        box("wallN", Vector3(0, 2, 30), Vector3(60, 4, 1));
        box("wallS", Vector3(0, 2, -30), Vector3(60, 4, 1));
        box("wallE", Vector3(30, 2, 0), Vector3(1, 4, 60));
        box("wallW", Vector3(-30, 2, 0), Vector3(1, 4, 60));
        for (int i = 0; i < 200; ++i) {
            GameObject* zone = box("zone", Vector3(unit(rng) * 56 - 28, 0.5f, unit(rng) * 56 - 28), Vector3(3, 1, 3));
            zone->GetComponent<BoxCollider>()->isTrigger = true;
            zone->AddComponent<ZoneCounter>()->counter = &callbacks;
        }
        for (int i = 0; i < 500; ++i) {
            GameObject* go = world.Create("body");
            go->transform()->SetPosition(
                Vector3(float(i % 25) * 2.2f - 27, 0.6f + float(i / 250), float(i / 25 % 10) * 5 - 24));
            if (i % 2)
                go->AddComponent<SphereCollider>()->radius = 0.5f;
            else
                go->AddComponent<BoxCollider>()->size = Vector3(0.9f);
            go->AddComponent<Rigidbody>();
            if (wander) go->AddComponent<Wanderer>()->seed = uint32_t(i * 7919 + 1);
        }
        world.Seconds(1.0f);
    }
};

// One frame = one fixed step; the reported time per iteration is the cost of a step.
void BM_PhysicsStepRoaming(benchmark::State& state) {
    Arena arena(true);
    arena.callbacks = 0;
    for (auto _ : state) arena.world.Frame();
    state.counters["trigger_callbacks_per_step"] = double(arena.callbacks) / double(state.iterations());
}
BENCHMARK(BM_PhysicsStepRoaming)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepResting(benchmark::State& state) {
    Arena arena(false);
    arena.world.Seconds(3.0f);
    for (auto _ : state) arena.world.Frame();
    int awake = 0;
    for (Rigidbody* rb : arena.world.engine().FindObjectsOfType<Rigidbody>()) awake += !rb->IsSleeping();
    state.counters["awake_bodies"] = awake;
}
BENCHMARK(BM_PhysicsStepResting)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereNonAlloc(benchmark::State& state) {
    Arena arena(false);
    std::array<Collider*, 256> buffer{};
    int64_t found = 0;
    float x = -25;
    for (auto _ : state) {
        found += Physics::OverlapSphereNonAlloc(Vector3(x, 0.5f, 0), 6.0f, buffer);
        x = x > 25 ? -25 : x + 0.5f;
    }
    state.counters["found_per_query"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_OverlapSphereNonAlloc)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown(benchmark::State& state) {
    Arena arena(false);
    RaycastHit hit;
    float x = -25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(Vector3(x, 20, 3), Vector3(0, -1, 0), hit, 30.0f));
        x = x > 25 ? -25 : x + 0.37f;
    }
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kMicrosecond);

}  // namespace
