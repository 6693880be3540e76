/*
 * Measures physics steps, overlap queries, raycasts and body creation in worlds filled from fixed
 * random seeds. The step and query benchmarks at the top run whole frames of an Arena. The
 * comparison with Bullet instead builds EngineArena and BulletArena from one Layout, drives both
 * with the same Push results and times only their Step calls. Trigger callbacks and query results
 * are summed through pointers to counters that the arena or the benchmark owns, so these pointers
 * must be set before the first frame runs.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

// Benchmarks only: the baseline below drives Bullet itself, so the engine's overhead on the very same
// bodies can be printed as a ratio.

namespace {

using namespace engine;

// Keeps its body roaming like a unit: a fresh random push now and then.
class Wanderer : public Behaviour {
public:
    // Gives each body its own sequence; two wanderers with equal seeds would be pushed identically
    // at the same steps.
    uint32_t seed = 1;

protected:
    void FixedUpdate() override {
        // A linear congruential step that wraps at 32 bits. The low bits of such a generator
        // repeat after short periods, so the draws below take higher bits.
        seed = seed * 1664525u + 1013904223u;
        // Lets about one step in eight through, as the top byte has to be a multiple of 8.
        if ((seed >> 24) % 8 != 0) return;
        auto* rb = GetComponent<Rigidbody>();
        // Maps the draw to -5 up to 4.95 units per second: a remainder of 150 gives (150 - 100) *
        // 0.05 = 2.5. The cast to int comes before the subtraction, which would otherwise wrap for
        // remainders below 100.
        const float ax = float(int((seed >> 8) % 200) - 100) * 0.05f;
        const float az = float(int((seed >> 16) % 200) - 100) * 0.05f;
        rb->AddForce(Vector3(ax, 0, az), ForceMode::VelocityChange);
    }
};

// Counts the trigger callbacks its zone receives.
class ZoneCounter : public Behaviour {
public:
    // Not owned, and shared by all zones of an arena, so it holds their sum. The callbacks
    // dereference it without a check.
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
        // Makes an object with a box collider and no Rigidbody, and returns it so that the caller
        // can turn it into a zone.
        auto box = [&](const char* name, const Vector3& p, const Vector3& size) {
            GameObject* go = world.Create(name);
            go->transform()->SetPosition(p);
            go->AddComponent<BoxCollider>()->size = size;
            return go;
        };
        // The ground is 1 thick and centred at -0.5, which puts its top at y = 0. The walls are 4
        // high and centred at 2, so they stand on it.
        box("ground", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        box("wallN", Vector3(0, 2, 30), Vector3(60, 4, 1));
        box("wallS", Vector3(0, 2, -30), Vector3(60, 4, 1));
        box("wallE", Vector3(30, 2, 0), Vector3(1, 4, 60));
        box("wallW", Vector3(-30, 2, 0), Vector3(1, 4, 60));
        for (int i = 0; i < 200; ++i) {
            // Centres stay within 28 of the middle. With a half width of 1.5 a zone reaches 29.5
            // at most, just the inner face of the walls (30 - 0.5).
            GameObject* zone = box("zone", Vector3(unit(rng) * 56 - 28, 0.5f, unit(rng) * 56 - 28), Vector3(3, 1, 3));
            zone->GetComponent<BoxCollider>()->isTrigger = true;
            zone->AddComponent<ZoneCounter>()->counter = &callbacks;
        }
        for (int i = 0; i < 500; ++i) {
            GameObject* go = world.Create("body");
            // 25 columns, 10 rows and two layers. Body 260 gets x = 10 * 2.2 - 27 = -5, y = 1.6
            // and z = -24, straight above body 10. Bodies of one stack have the same shape, since
            // their indices differ by 250, an even number.
            go->transform()->SetPosition(
                Vector3(float(i % 25) * 2.2f - 27, 0.6f + float(i / 250), float(i / 25 % 10) * 5 - 24));
            if (i % 2)
                go->AddComponent<SphereCollider>()->radius = 0.5f;
            else
                go->AddComponent<BoxCollider>()->size = Vector3(0.9f);
            go->AddComponent<Rigidbody>();
            // Seeds run from 1 to 499 * 7919 + 1 = 3951582 without repeating, so the bodies do not
            // move in lockstep.
            if (wander) go->AddComponent<Wanderer>()->seed = uint32_t(i * 7919 + 1);
        }
        // Lets the bodies drop the small gap they start with and settle, so that the timed part
        // does not begin with the fall.
        world.Seconds(1.0f);
    }
};

// One frame = one fixed step; the reported time per iteration is the cost of a step.
void BM_PhysicsStepRoaming(benchmark::State& state) {
    Arena arena(true);
    // The settling second in the constructor has already raised the count, and only callbacks from
    // timed steps may enter the average below.
    arena.callbacks = 0;
    for (auto _ : state) arena.world.Frame();
    state.counters["trigger_callbacks_per_step"] = double(arena.callbacks) / double(state.iterations());
}
BENCHMARK(BM_PhysicsStepRoaming)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepResting(benchmark::State& state) {
    Arena arena(false);
    // Comes on top of the second already simulated by the constructor and gives the bodies time to
    // fall asleep.
    arena.world.Seconds(3.0f);
    for (auto _ : state) arena.world.Frame();
    int awake = 0;
    // Reported so that a reader can tell whether the timed steps really ran on a resting world.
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
        // Slides the sphere through the arena in half units, from -25 to 25.5, and then starts
        // over, so successive queries meet different surroundings.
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
        // Starts at y = 20 and ends at y = -10, so the ray reaches the ground (top at 0) where no
        // body is in the way.
        benchmark::DoNotOptimize(Physics::Raycast(Vector3(x, 20, 3), Vector3(0, -1, 0), hit, 30.0f));
        x = x > 25 ? -25 : x + 0.37f;
    }
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kMicrosecond);

// The arena's layout, shared by the engine world and the bare Bullet world so both hold the same bodies.
struct Layout {
    // Position is the centre and size the full extent; Bullet wants half extents, which BoxShape
    // works out.
    struct Box {
        Vector3 position, size;
        bool trigger;
    };
    std::vector<Box> statics;
    std::vector<Vector3> bodies;

    // The trigger count is the only thing that varies; floor, walls and the 500 bodies are the
    // same for any value.
    explicit Layout(int triggers) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        statics = {{Vector3(0, -0.5f, 0), Vector3(60, 1, 60), false},
                   {Vector3(0, 2, 30), Vector3(60, 4, 1), false},
                   {Vector3(0, 2, -30), Vector3(60, 4, 1), false},
                   {Vector3(30, 2, 0), Vector3(1, 4, 60), false},
                   {Vector3(-30, 2, 0), Vector3(1, 4, 60), false}};
        for (int i = 0; i < triggers; ++i)
            statics.push_back({Vector3(unit(rng) * 56 - 28, 0.5f, unit(rng) * 56 - 28), Vector3(3, 1, 3), true});
        for (int i = 0; i < 500; ++i)
            bodies.push_back(Vector3(float(i % 25) * 2.2f - 27, 0.6f + float(i / 250), float(i / 25 % 10) * 5 - 24));
    }
    // Both arenas ask this for the shape of body i, so ball and box cannot get mixed up between
    // them.
    static bool IsBall(size_t i) { return i % 2 != 0; }
};

// The push body i gets before step `step`, if any: the same random roaming for both worlds.
bool Push(size_t i, int step, Vector3& push) {
    // Depends on nothing but i and step, so the two worlds can ask in any order and get the same
    // answer. The product is unsigned and wraps, which is well defined.
    uint32_t seed = uint32_t(i * 7919 + 1) ^ uint32_t(step * 2654435761u);
    // Body 0 at step 0 starts from 1 and gets 1 * 1664525 + 1013904223 = 1015568748. Its top byte
    // is 60 and 60 % 8 is 4, so there is no push and the output argument stays untouched.
    seed = seed * 1664525u + 1013904223u;
    if ((seed >> 24) % 8 != 0) return false;
    push = Vector3(float(int((seed >> 8) % 200) - 100) * 0.05f, 0, float(int((seed >> 16) % 200) - 100) * 0.05f);
    return true;
}

// The engine's side of the comparison: the world is never run by frames here, only by direct calls
// to the physics system.
struct EngineArena {
    engine::testing::World world;
    std::vector<Rigidbody*> bodies;
    // Taken from the world above, so it has to stay declared after it.
    PhysicsSystem* physics = world.engine().GetSystem<PhysicsSystem>();
    int64_t callbacks = 0;

    explicit EngineArena(const Layout& layout) {
        // A static setting, not one of this world: while this arena lives, stepping is left to the
        // explicit Step call.
        Physics::simulationMode = SimulationMode::Script;
        for (const Layout::Box& b : layout.statics) {
            GameObject* go = world.Create(b.trigger ? "zone" : "wall");
            go->transform()->SetPosition(b.position);
            auto* box = go->AddComponent<BoxCollider>();
            box->size = b.size;
            box->isTrigger = b.trigger;
            if (b.trigger) go->AddComponent<ZoneCounter>()->counter = &callbacks;
        }
        for (size_t i = 0; i < layout.bodies.size(); ++i) {
            GameObject* go = world.Create("body");
            go->transform()->SetPosition(layout.bodies[i]);
            if (Layout::IsBall(i))
                go->AddComponent<SphereCollider>()->radius = 0.5f;
            else
                go->AddComponent<BoxCollider>()->size = Vector3(0.9f);
            // The world owns the bodies. Their index here must match the layout's, because Push
            // picks its result by index.
            bodies.push_back(go->AddComponent<Rigidbody>());
        }
    }
    // Puts the static mode back for the benchmarks whose physics advances through world frames.
    ~EngineArena() { Physics::simulationMode = SimulationMode::FixedUpdate; }

    void Pushes(int step) {
        Vector3 push;
        for (size_t i = 0; i < bodies.size(); ++i)
            if (Push(i, step, push)) bodies[i]->AddForce(push, ForceMode::VelocityChange);
    }
    // The step length must equal the one in BulletArena::Step, or the two would simulate different
    // spans of time.
    void Step() { physics->Step(0.02f); }
};

// The same bodies in Bullet alone: the world is stepped, moved bodies are read back and trigger
// overlaps counted, the least any engine on top has to do.
struct BulletArena {
    // The declaration order matters. The world keeps pointers to the four objects above it, so
    // they must be built first and destroyed last. Bodies and statics come after the shapes and
    // are therefore freed before the shapes they point to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> poses;
    // Grows over the whole run and is never reset.
    int64_t touching = 0;

    static btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

    btBoxShape* BoxShape(const Vector3& size) {
        const Vector3 half = size * 0.5f;
        auto box = std::make_unique<btBoxShape>(Bt(half));
        // Caps the collision margin at the smallest half extent, so that a very thin box would not
        // get a margin larger than itself. The boxes here have half extents of 0.45 or more and so
        // get 0.04.
        box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z})));
        shapes.push_back(std::move(box));
        // The vector owns the shape. The raw pointer stays valid as the vector grows, since only
        // the owning pointers move.
        return static_cast<btBoxShape*>(shapes.back().get());
    }

    explicit BulletArena(const Layout& layout) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bounding boxes are then refreshed for active objects only, instead of for all objects in
        // each step.
        world.setForceUpdateAllAabbs(false);
        for (const Layout::Box& b : layout.statics) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(BoxShape(b.size));
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(b.position)));
            o->setFriction(0.6f);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            // Overlaps still produce contact points, which Step counts, but the solver does not
            // push the bodies apart.
            if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o->setCollisionFlags(flags);
            // New collision objects start out active. Marked as sleeping, the statics drop out of
            // the bounding box refresh; they never move, so the box computed when they are added
            // stays right.
            o->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o.get());
            statics.push_back(std::move(o));
        }
        for (size_t i = 0; i < layout.bodies.size(); ++i) {
            btCollisionShape* shape = nullptr;
            if (Layout::IsBall(i)) {
                shapes.push_back(std::make_unique<btSphereShape>(0.5f));
                shape = shapes.back().get();
            } else {
                shape = BoxShape(Vector3(0.9f));
            }
            btVector3 inertia;
            // Fills in the inertia for the mass of 1 that the construction info is given too; the
            // two masses must agree.
            shape->calculateLocalInertia(1.0f, inertia);
            // There is no motion state, so the start pose goes in through the info and Step reads
            // poses from the body itself.
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
            info.m_friction = 0.6f;
            info.m_linearSleepingThreshold = 0.05f;
            info.m_angularSleepingThreshold = 0.05f;
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(layout.bodies[i]));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        poses.resize(bodies.size());
    }

    ~BulletArena() {
        // The world must let go of its objects before the members that own them are destroyed,
        // because its own destructor still walks over what is registered.
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }

    void Pushes(int step) {
        Vector3 push;
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (!Push(i, step, push)) continue;
            btRigidBody* body = bodies[i].get();
            // Adds the push straight to the velocity, regardless of mass, to match
            // ForceMode::VelocityChange on the engine's side. A sleeping body would not move on
            // its new velocity, hence the activate call after it.
            body->setLinearVelocity(body->getLinearVelocity() + Bt(push) * body->getLinearFactor());
            body->activate();
        }
    }

    void Step() {
        // With zero substeps allowed, Bullet takes exactly one step of the given length and does
        // not accumulate or interpolate time.
        world.stepSimulation(0.02f, 0, 0.02f);
        // A sleeping body has not moved, so its last pose still holds.
        for (size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
        // Bullet also keeps contact points of pairs that are close but apart, with a positive
        // distance, so a manifold alone does not mean touching. One point at or below zero is
        // enough, and the break counts each pair once per step.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p)
                if (manifold->getContactPoint(p).getDistance() <= 0.0f) {
                    ++touching;
                    break;
                }
        }
    }
};

// Microseconds of this thread's processor time that f takes: what other work on a busy machine does
// not add to.
template <typename F>
double Micros(F&& f) {
    // Counts the calling thread only; work that f handed to other threads would not show up.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) * 1e-3;
    };
    const double start = now();
    f();
    return now() - start;
}

// One physics step of 500 roaming bodies, engine and bare Bullet side by side in one process;
// "ratio" is the engine's time over Bullet's (1.10 is 10% over).
void BM_PhysicsStepVsBullet(benchmark::State& state) {
    const Layout layout(int(state.range(0)));
    EngineArena mine(layout);
    BulletArena bare(layout);
    int step = 0;
    // Fifty untimed steps of 0.02 make one second, in which both worlds settle. The step number
    // carries on into the timed loop, so the pushes continue rather than repeat.
    for (; step < 50; ++step) {
        mine.Pushes(step);
        mine.Step();
        bare.Pushes(step);
        bare.Step();
    }
    double engineTime = 0.0, bulletTime = 0.0;
    for (auto _ : state) {
        // Pushes stay outside the two Micros calls. The time column of the benchmark covers them
        // and both worlds, so the counters are the figures to compare.
        mine.Pushes(step);
        bare.Pushes(step);
        // Alternating which goes first keeps cache warmth from favouring either.
        if (step % 2) {
            engineTime += Micros([&] { mine.Step(); });
            bulletTime += Micros([&] { bare.Step(); });
        } else {
            bulletTime += Micros([&] { bare.Step(); });
            engineTime += Micros([&] { mine.Step(); });
        }
        ++step;
    }
    const double n = double(state.iterations());
    state.counters["engine_us"] = engineTime / n;
    state.counters["bullet_us"] = bulletTime / n;
    state.counters["ratio"] = engineTime / bulletTime;
}
BENCHMARK(BM_PhysicsStepVsBullet)->ArgName("triggers")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// A projectile: a small ball on a kinematic body that flies straight and looks for what it touches
// once per frame, as shells and arrows do.
class Projectile : public Behaviour {
public:
    // Units per second; the y part stays zero, so the ball keeps its height.
    Vector3 velocity{0.0f};
    int64_t* found = nullptr;
    double* queryTime = nullptr;

protected:
    void Update() override {
        Transform* t = transform();
        // The wrap below shifts by the field's full width of 60, so x = 30.1 becomes -29.9. A
        // single shift is enough as long as one frame's move is shorter than the field.
        Vector3 p = t->position() + velocity * Time::deltaTime();
        // Wrap around inside the field, so the crowd stays as dense.
        for (int axis : {0, 2})
            if (p[axis] > 30.0f)
                p[axis] -= 60.0f;
            else if (p[axis] < -30.0f)
                p[axis] += 60.0f;
        // Moves the body before the query, so the query's time includes bringing the physics world
        // up to date with it.
        t->SetPosition(p);
        // The steady clock is read without a system call; the thread clock would cost more than the query.
        const auto start = std::chrono::steady_clock::now();
        *found += Physics::OverlapSphereNonAlloc(p, 0.3f, buffer_);
        *queryTime += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::array<Collider*, 16> buffer_{};
};

// Frame cost with one overlap query per projectile per frame, among 200 trigger zones; "queries" is
// the part of the frame the queries themselves take (their sync of what moved included).
void BM_QueryPerProjectile(benchmark::State& state) {
    engine::testing::World world;
    const int count = int(state.range(0));
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> where(-28.0f, 28.0f), speed(-8.0f, 8.0f);
    int64_t found = 0;
    double queryTime = 0.0;
    for (int i = 0; i < 200; ++i) {
        GameObject* zone = world.Create("zone");
        zone->transform()->SetPosition(Vector3(where(rng), 0.5f, where(rng)));
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = Vector3(3, 1, 3);
        box->isTrigger = true;
    }
    for (int i = 0; i < count; ++i) {
        GameObject* go = world.Create("projectile");
        go->transform()->SetPosition(Vector3(where(rng), 0.5f, where(rng)));
        go->AddComponent<SphereCollider>()->radius = 0.2f;
        // Kinematic bodies ignore gravity, which matters as this world has no ground.
        go->AddComponent<Rigidbody>()->isKinematic = true;
        auto* projectile = go->AddComponent<Projectile>();
        projectile->velocity = Vector3(speed(rng), 0, speed(rng));
        projectile->found = &found;
        projectile->queryTime = &queryTime;
    }
    // These frames already add to both totals, so they are cleared before the timed loop.
    world.Frames(5);
    found = 0;
    queryTime = 0.0;
    for (auto _ : state) world.Frame();
    state.counters["queries_ms"] = queryTime * 1e-3 / double(state.iterations());
    // A rate turned upside down gives time per projectile and frame: 1000 projectiles at 2 ms a
    // frame read as 2 microseconds.
    state.counters["per_projectile"] = benchmark::Counter(double(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["found_per_query"] = double(found) / (double(state.iterations()) * count);
}
BENCHMARK(BM_QueryPerProjectile)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Making 2,000 kinematic bodies until they are in the world (one frame): packed side by side as a crowd
// of units, or all at one spot as a pool makes its objects.
void BM_AddKinematicBodies(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::testing::World>();
        GameObject* ground = world->Create("ground");
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(200, 1, 200);
        world->Frame();
        state.ResumeTiming();
        // The smallest square that holds them all: 2000 bodies need a side of 45. Packed, body 100
        // lands at column 10, row 2, so x = 8 and z = 1.6; with zero spacing all share one point.
        const int side = int(std::ceil(std::sqrt(float(count))));
        const float spacing = state.range(1) ? 0.8f : 0.0f;
        for (int i = 0; i < count; ++i) {
            GameObject* go = world->Create("unit");
            go->transform()->SetPosition(Vector3(float(i % side) * spacing, 0.5f, float(i / side) * spacing));
            go->AddComponent<BoxCollider>();
            go->AddComponent<Rigidbody>()->isKinematic = true;
        }
        // Part of the measured time, since the bodies are to be counted until they are in the
        // world.
        world->Frame();
        state.PauseTiming();
        // Tearing down the world is kept out of the measurement.
        world.reset();
        state.ResumeTiming();
    }
}
// Each case runs a single iteration, so its figure comes from one fresh world and is not an
// average.
BENCHMARK(BM_AddKinematicBodies)
    ->ArgNames({"bodies", "packed"})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
