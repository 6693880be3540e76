/*
 * Drives the engine's physics through small scenes and checks what queries, callbacks and body
 * motion report. The fixture's helpers put colliders and, where wanted, a rigidbody into a test
 * World, and stepping that World by frames lets the simulation move things and call the
 * behaviours. Contact callbacks append text to one global list, which tests drain after a frame to
 * see which events belong to that step. Queries go through the static Physics functions and are
 * often made with no frame in between, so they must take in pending scene changes themselves.
 * Expected numbers are worked out from simple geometry or from motion in steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Shared by the recorders of whichever world is being stepped. It outlives both fixtures and
// worlds, so whoever starts a new scene has to empty it first or events of the previous one would
// be counted.
std::vector<std::string> g_events;

// Logs every contact callback as "<own object>:<kind>:<other object>".
class ContactRecorder : public Behaviour {
public:
    // Copies of the enter contacts, kept so that a test can inspect normals, impulse and velocity
    // after the step. Stay and exit add nothing here, so its size equals the number of enters this
    // object received.
    std::vector<Collision> collisions;

protected:
    void OnTriggerEnter(Collider* other) override { Log("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Log("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Log("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Log("CollisionEnter", c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Log("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Log("CollisionExit", c.collider); }

private:
    // The text names the object carrying the recorder first, even if the collider that was touched
    // sits on a child. The other side is dereferenced unchecked, so callbacks must deliver a live
    // collider with an owner.
    void Log(const char* kind, Collider* other) {
        g_events.push_back(gameObject()->name + ":" + kind + ":" + other->gameObject()->name);
    }
};

// Moves its kinematic body by a fixed offset every physics step.
class Mover : public Behaviour {
public:
    // Left at zero, the behaviour moves nothing and serves purely as a counter of fixed updates.
    Vector3 step{0.0f};
    int fixedUpdates = 0;

protected:
    void FixedUpdate() override {
        ++fixedUpdates;
        if (step == Vector3(0.0f)) return;
        // The target is taken from the body's current position, so the offsets add up: with a step
        // of 1 the body stands at x = 3 after three steps. Without a rigidbody the call does
        // nothing.
        if (auto* rb = GetComponent<Rigidbody>()) rb->MovePosition(rb->position() + step);
    }
};

// Takes its argument by value, so sorting leaves the caller's list in its own order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Swapping empties the global list, so the next call returns just what was logged since this one.
// Sorting makes comparisons independent of which side of a contact is told first; expected lists
// must therefore be written in alphabetical order.
std::vector<std::string> TakeEvents() {
    std::vector<std::string> out;
    out.swap(g_events);
    return Sorted(out);
}

// GoogleTest builds a fresh fixture for each test, so the World member starts without objects left
// by another test.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }

    // Makes a static box: it stays put until a rigidbody is added, usually through Body(). Size is
    // the full edge length, so a unit box at x = 5 has its near face at 4.5. The recorder is
    // attached even where events don't matter.
    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f),
                    int layer = 0, bool trigger = false) {
        GameObject* go = world.Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        go->AddComponent<ContactRecorder>();
        return go;
    }

    // The sphere counterpart of Box(), with the same rule that it is static until it gets a body.
    // The default radius of 0.5 makes a ball rest at y = 0.5 on Ground().
    GameObject* Ball(const std::string& name, const Vector3& position, float radius = 0.5f, int layer = 0,
                     bool trigger = false) {
        GameObject* go = world.Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        go->AddComponent<ContactRecorder>();
        return go;
    }

    // Turns an object into a moving one. Colliders already on it or on its children then belong to
    // this body, and the settings are in place before the next frame is stepped.
    static Rigidbody* Body(GameObject* go, float mass = 1.0f, bool kinematic = false, bool gravity = true) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->isKinematic = kinematic;
        rb->useGravity = gravity;
        return rb;
    }

    // A wide static floor whose top is at y = 0.
    GameObject* Ground(int layer = 0) { return Box("ground", Vector3(0, -0.5f, 0), Vector3(100, 1, 100), layer); }

    engine::testing::World world;
};

TEST_F(PhysicsTest, RaycastFollowsMaskAndTriggerOptions) {
    Box("near", Vector3(5, 0, 0), Vector3(1.0f), 8);
    Box("zone", Vector3(10, 0, 0), Vector3(1.0f), 0, true);
    Box("far", Vector3(15, 0, 0), Vector3(1.0f), 9);
    // Clears the bit of layer 8 alone, so "near" drops out while "zone" on layer 0 and "far" on
    // layer 9 remain.
    const int notNear = ~(1 << 8);
    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        // Matters just for rows that use UseGlobal; an explicit Ignore or Collide takes precedence
        // over it.
        bool globalHitsTriggers;
        // The limit is compared with the distance to the surface: 4.0 falls short of the near face
        // at 4.5, so that row finds nothing.
        float maxDistance;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {"default layers see the nearest", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
         Mathf::Infinity, "near", 4.5f},
        {"a mask of one layer", 1 << 9, QueryTriggerInteraction::UseGlobal, true, Mathf::Infinity, "far", 14.5f},
        {"triggers are hit by default", notNear, QueryTriggerInteraction::UseGlobal, true, Mathf::Infinity, "zone",
         9.5f},
        {"ignoring triggers", notNear, QueryTriggerInteraction::Ignore, true, Mathf::Infinity, "far", 14.5f},
        {"global switch off", notNear, QueryTriggerInteraction::UseGlobal, false, Mathf::Infinity, "far", 14.5f},
        {"collide overrides the switch", notNear, QueryTriggerInteraction::Collide, false, Mathf::Infinity, "zone",
         9.5f},
        {"too short to reach", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, 4.0f, "", 0.0f},
        {"empty mask", 0, QueryTriggerInteraction::Collide, true, Mathf::Infinity, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is a static setting, so it is written for each row before casting; otherwise a row
        // that switched it off would affect the ones after it.
        Physics::queriesHitTriggers = c.globalHitsTriggers;
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units, 4.5
        // and not 2.25, which shows that the length of the direction doesn't scale the result.
        const bool found = Physics::Raycast(Vector3(0.0f), Vector3(2, 0, 0), hit, c.maxDistance, c.mask, c.triggers);
        // The overload that returns no hit details must agree with the detailed one, here with a
        // direction of length 1.
        EXPECT_EQ(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), c.maxDistance, c.mask, c.triggers), found);
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(found);
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_EQ(hit.transform, hit.collider->transform());
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        // The ray travels along +x, so the face it meets looks back towards -x.
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, RaycastIgnoresTheColliderItStartsInAndTheIgnoreRaycastLayer) {
    // Spans -1 to 1 on each axis, so the ray starts inside it and must pass out without reporting
    // it.
    Box("around", Vector3(0.0f), Vector3(2.0f));
    // Layer 2 is left out of the default raycast mask, so the first cast passes through this box
    // although its face at 2.5 is nearer than the wall's at 5.5. Casting with AllLayers brings it
    // back.
    Box("hidden", Vector3(3, 0, 0), Vector3(1.0f), 2);
    Box("wall", Vector3(6, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "wall");
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject()->name, "hidden");
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), hit)) << "a zero direction finds nothing";
}

TEST_F(PhysicsTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    Box("near", Vector3(5, 0, 0));
    Box("zone", Vector3(10, 0, 0), Vector3(1.0f), 0, true);
    Box("far", Vector3(15, 0, 0));
    // Keeps the order of the hits and doesn't sort, because nearest first is part of what is being
    // checked.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject()->name);
        return out;
    };
    const auto all = Physics::RaycastAll(Vector3(0.0f), Vector3(1, 0, 0));
    EXPECT_EQ(names(all), (std::vector<std::string>{"near", "zone", "far"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-3f);
    // Two filters act together: the limit of 12 cuts off "far" at 14.5, and ignoring triggers
    // removes "zone" at 9.5.
    EXPECT_EQ(names(Physics::RaycastAll(Vector3(0.0f), Vector3(1, 0, 0), 12.0f, Physics::DefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"near"}));
}

TEST_F(PhysicsTest, SphereCastSkipsWhatTheStartingBallOverlaps) {
    Box("touching", Vector3(1, 0, 0));
    Box("wall", Vector3(5, 0, 0));
    struct Case {
        float radius;
        const char* expected;
        // How far the ball's centre travels, not where it touches. For radius 1 against the wall
        // face at 4.5 the centre stops at 4.5 - 1 = 3.5, while the contact point is at 4.5. For
        // radius 0.25 against the face at 0.5 the travel is 0.25.
        float distance;
        float pointX;
    };
    // The first box spans x 0.5..1.5: a ball of radius 1 at the origin already overlaps it.
    const Case cases[] = {{1.0f, "wall", 3.5f, 4.5f}, {0.25f, "touching", 0.25f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f), c.radius, Vector3(1, 0, 0), hit));
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-2f);
        EXPECT_NEAR(hit.point.x, c.pointX, 1e-2f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-2f);
    }
    RaycastHit hit;
    // The wall needs a travel of 3.5, so a limit of 3 misses it, and the box overlapped at the
    // start must not be returned in its place.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), 1.0f, Vector3(1, 0, 0), hit, 3.0f));
}

TEST_F(PhysicsTest, OverlapSphereFiltersAndNeverWritesPastTheBuffer) {
    // Five balls stand on a unit circle, 0.9 radians apart. Their nearest surface is 0.8 from the
    // origin, within the probe radius of 1.1 used below.
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 0.9f;
        Ball("ring" + std::to_string(i), Vector3(std::cos(a), 0, std::sin(a)), 0.2f);
    }
    Ball("trigger", Vector3(0, 1, 0), 0.2f, 0, true);
    Ball("other", Vector3(0, -1, 0), 0.2f, 8);
    Ball("outside", Vector3(5, 0, 0), 0.2f);
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        size_t expected;
    };
    // Seven colliders are in reach: five in the ring, the trigger above and the one on layer 8
    // below. Dropping layer 8 leaves 6, ignoring triggers as well leaves 5, and layer 8 alone
    // gives 1.
    const Case cases[] = {{Physics::AllLayers, QueryTriggerInteraction::UseGlobal, 7},
                          {~(1 << 8), QueryTriggerInteraction::UseGlobal, 6},
                          {~(1 << 8), QueryTriggerInteraction::Ignore, 5},
                          {1 << 8, QueryTriggerInteraction::UseGlobal, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto found = Physics::OverlapSphere(Vector3(0.0f), 1.1f, c.mask, c.triggers);
        EXPECT_EQ(found.size(), c.expected);
        for (Collider* col : found) EXPECT_NE(col->gameObject()->name, "outside");
    }
    const auto all = Physics::OverlapSphere(Vector3(0.0f), 1.1f);
    // An address that belongs to no collider, used as a marker. It is compared but must not be
    // dereferenced.
    Collider* sentinel = reinterpret_cast<Collider*>(&g_events);
    // The query is handed a span over the first three slots; the two markers behind it show
    // whether anything is written past the end.
    std::array<Collider*, 5> storage{nullptr, nullptr, nullptr, sentinel, sentinel};
    const int n = Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.1f, std::span<Collider*>(storage.data(), 3));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(storage[3], sentinel);
    EXPECT_EQ(storage[4], sentinel);
    // A short buffer receives the leading results in the order of the allocating query, so the
    // same filters must give the same order in both.
    EXPECT_TRUE(std::equal(storage.begin(), storage.begin() + 3, all.begin())) << "the first ones the query reports";
    std::array<Collider*, 16> roomy{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.1f, roomy), 7);
    // A capacity of zero is valid even with a real pointer: nothing is written and the count is 0,
    // although seven colliders are in reach.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.1f, roomy.data(), 0), 0);
    EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 0, 0), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(5, 3, 0), 0.1f));
}

TEST_F(PhysicsTest, OverlapSphereMeetsEveryShapeKindAtItsSurface) {
    GameObject* box = Box("box", Vector3(10, 0, 0));
    box->transform()->SetRotation(Euler(0, 45, 0));
    GameObject* capsule = world.Create("capsule");
    capsule->transform()->SetPosition(Vector3(20, 0, 0));
    auto* cap = capsule->AddComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z. The height of 3 includes the round caps, so it ends
    // 1.5 from its centre.
    cap->direction = 2;
    cap->height = 3.0f;
    GameObject* cart = world.Create("cart");
    cart->transform()->SetPosition(Vector3(30, 0, 0));
    cart->AddComponent<BoxCollider>();
    GameObject* top = cart->AddChild("top");
    top->transform()->SetLocalPosition(Vector3(0, 2, 0));
    top->AddComponent<SphereCollider>();
    // The body on the parent joins the parent's box and the child's ball into one compound; the
    // query must still name the child whose shape was met.
    Body(cart, 1.0f, true);
    GameObject* ground = world.Create("mesh");
    ground->transform()->SetPosition(Vector3(40, 0, 0));
    // Three by three heights of 0 with a spacing of 2 give a flat sheet from x 40 to 44 and z 0 to
    // 4. The probes stand over its middle point.
    ground->AddComponent<TerrainCollider>()->SetHeights(3, 3, 2.0f, std::vector<float>(9, 0.0f));
    struct Case {
        Vector3 center;
        const char* expected;
    };
    // Probes of radius 0.5 just inside and just outside each surface.
    const Case cases[] = {
        {Vector3(9.0f, 0, 0), "box"},      {Vector3(8.7f, 0, 0), ""},   // the turned box's corner at 9.29
        {Vector3(20, 0, 1.9f), "capsule"}, {Vector3(20, 0, 2.4f), ""},  // the cap ends at z 1.5
        {Vector3(30, 2.9f, 0), "top"},     {Vector3(30, 3.2f, 0), ""},  // child ball of a compound body
        {Vector3(42, 0.4f, 2), "mesh"},    {Vector3(42, 0.6f, 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.center.x << "," << c.center.y << "," << c.center.z);
        const auto found = Physics::OverlapSphere(c.center, 0.5f);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->gameObject()->name, c.expected);
    }
}

TEST_F(PhysicsTest, OverlapBoxTurnsWithItsOrientation) {
    Ball("target", Vector3(0, 0, 1.2f), 0.1f);
    // The sizes are half extents, so unturned the box reaches 1.3 along x but just 0.1 along z,
    // and the ball that begins at z 1.1 is missed.
    EXPECT_TRUE(Physics::OverlapBox(Vector3(0.0f), Vector3(1.3f, 0.1f, 0.1f)).empty());
    // A quarter turn about y swings the long side onto z, where it reaches 1.3. Had the sizes been
    // full lengths it would end at 0.65 and still miss.
    const auto turned = Physics::OverlapBox(Vector3(0.0f), Vector3(1.3f, 0.1f, 0.1f), Euler(0, 90, 0));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0]->gameObject()->name, "target");
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0.0f), Vector3(1.3f, 0.1f, 0.1f), one, Euler(0, 90, 0)), 1);
}

// No frame is stepped anywhere in this test, so each query has to pick up the preceding edit by
// itself.
TEST_F(PhysicsTest, QueriesSeeCollidersMadeMovedAndSwitchedThisFrame) {
    GameObject* parent = world.Create("parent");
    GameObject* box = Box("box", Vector3(3, 0, 0));
    auto* col = box->GetComponent<BoxCollider>();
    const Vector3 right(1, 0, 0), forward(0, 0, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), right, hit)) << "made this frame";
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    box->transform()->SetPosition(Vector3(0, 0, 3));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), right, hit));
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), forward, hit)) << "moved this frame";

    box->transform()->SetParent(parent->transform());
    // The box was attached at z 3 while the parent stood at the origin, so moving the parent to z
    // 4 carries it to z 7 and its near face to 6.5. The box's own transform is not written.
    parent->transform()->SetPosition(Vector3(0, 0, 4));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), forward, hit)) << "moved with its parent";
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    // An edge of 3 moves the near face to 7 - 1.5 = 5.5. The collider's size is written directly,
    // with no separate call to announce the change.
    col->size = Vector3(3.0f);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), forward, hit)) << "resized";
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

    col->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), forward, hit));
    col->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), forward, hit));
    // Deactivating the parent must take the child's collider out of queries, though the child and
    // its collider were not switched off themselves.
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 7), 3.0f).empty());
}

// Queries look again only at what changed since the last one; every kind of change must still reach them.
TEST(PhysicsQueryTest, QueriesAfterEarlierQueriesSeeEveryKindOfChange) {
    auto box = [](engine::testing::World& w, const char* name, const Vector3& at) {
        GameObject* go = w.Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>();
        return go;
    };
    // Runs a query for its side effect alone: changes made so far are taken in, so that what
    // follows counts as a fresh change.
    auto look = [] { (void)Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0)); };
    struct Case {
        const char* name;
        std::function<void(engine::testing::World&, GameObject& target)> change;
        // Distance along +x from the origin to the first solid hit; 0 for none.
        float expected;
    };
    const Case cases[] = {
        {"moved twice with nothing read between",
         [](engine::testing::World&, GameObject& t) {
             t.transform()->SetPosition(Vector3(8, 0, 0));
             // The second move must win. Had the first one stuck, the distance would be 7.5
             // instead of 5.5.
             t.transform()->SetPosition(Vector3(6, 0, 0));
         },
         5.5f},
        {"carried by a parent that moved",
         [&](engine::testing::World& w, GameObject& t) {
             GameObject* carrier = w.Create("carrier");
             t.transform()->SetParent(carrier->transform());
             // The attachment is taken in by a query first, so that the carrier's move on the next
             // line is the sole change left to notice. It carries the box from x 4 to 2, its face
             // to 1.5.
             look();
             carrier->transform()->SetPosition(Vector3(-2, 0, 0));
         },
         1.5f},
        {"on a kinematic body whose parent moved",
         [&](engine::testing::World& w, GameObject& t) {
             GameObject* carrier = w.Create("carrier");
             // A kinematic body doesn't cut the object loose from its parent: moving the carrier
             // by 2 has to bring the body's shape to x 6, with the face at 5.5.
             t.AddComponent<Rigidbody>()->isKinematic = true;
             t.transform()->SetParent(carrier->transform());
             look();
             carrier->transform()->SetPosition(Vector3(2, 0, 0));
         },
         5.5f},
        {"made a trigger",
         [](engine::testing::World&, GameObject& t) { t.GetComponent<BoxCollider>()->isTrigger = true; }, 0.0f},
        {"made a trigger through a copied setting",
         [&](engine::testing::World& w, GameObject& t) {
             // Stands at y 50, well off the ray along x, so it can't be hit in place of the
             // target.
             auto* trigger = box(w, "trigger", Vector3(0, 50, 0))->GetComponent<BoxCollider>();
             trigger->isTrigger = true;
             look();
             // The value is assigned from another collider's member instead of a literal; this
             // form of assignment must reach the queries just as well.
             t.GetComponent<BoxCollider>()->isTrigger = trigger->isTrigger;
         },
         0.0f},
        {"moved, switched off and on",
         [](engine::testing::World&, GameObject& t) {
             t.transform()->SetPosition(Vector3(9, 0, 0));
             auto* collider = t.GetComponent<BoxCollider>();
             collider->SetEnabled(false);
             // Querying while the collider is off makes the queries drop it. Switched on again, it
             // must come back at x 9, its newest place, and not at x 4.
             EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0)));
             collider->SetEnabled(true);
         },
         8.5f},
        {"joined by a kinematic body this frame",
         [&](engine::testing::World& w, GameObject& t) {
             t.AddComponent<Rigidbody>()->isKinematic = true;
             // A new object closer than the target: its face at 1.5 must be found ahead of the
             // target's at 3.5, even though both gained their bodies in this frame.
             box(w, "late", Vector3(2, 0, 0))->AddComponent<Rigidbody>()->isKinematic = true;
         },
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World w;
        GameObject* target = box(w, "target", Vector3(4, 0, 0));
        // One step and one query settle the scene first, so the case tests the handling of a
        // change and not the first look at a new object.
        w.Frame();
        look();
        c.change(w, *target);
        RaycastHit hit;
        // Ignoring triggers is what makes the two trigger cases show up as a miss, since the box
        // itself remains in place.
        const bool found = Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit, 100.0f, Physics::DefaultRaycastLayers,
                                            QueryTriggerInteraction::Ignore);
        EXPECT_EQ(found, c.expected > 0.0f);
        if (found) {
            EXPECT_NEAR(hit.distance, c.expected, 1e-3f);
        }
    }
}

// A shape edit that a query already saw still reaches the body it belongs to at the next step.
TEST_F(PhysicsTest, AShapeEditSeenByAQueryStillChangesTheSimulatedBody) {
    GameObject* ball = Ball("ball", Vector3(0.0f), 0.5f);
    // Gravity is off so the ball stays at the origin, and the distance measured at the end depends
    // on the radius alone.
    Body(ball, 1.0f, false, false);
    world.Frame();
    // The query that follows takes in this edit before the simulation does; the later step must
    // still apply it to the body. With the ray starting at x 5, radius 2 gives a distance of 3 and
    // the old radius would give 4.5.
    ball->GetComponent<SphereCollider>()->radius = 2.0f;
    (void)Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0));
    world.Frame();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(5, 0, 0), Vector3(-1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-2f);
}

TEST_F(PhysicsTest, CompoundBodyReportsTheChildThatWasHitAndFallsAsOne) {
    Ground();
    GameObject* cart = world.Create("cart");
    cart->transform()->SetPosition(Vector3(0, 5, 0));
    for (const auto& [name, x] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
        GameObject* part = cart->AddChild(name);
        part->transform()->SetLocalPosition(Vector3(x, 0, 0));
        part->AddComponent<BoxCollider>();
    }
    // Added after the children's colliders exist, so the body has to gather shapes that are
    // already in the scene.
    Rigidbody* rb = Body(cart);
    for (const auto& [x, name] : {std::pair{1.0f, "right"}, std::pair{-1.0f, "left"}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), hit));
        EXPECT_EQ(hit.collider->gameObject()->name, name);
        EXPECT_EQ(hit.rigidbody, rb);
        // The hit's transform is that of the body's object, while its collider is the child's;
        // code that wants the part that was struck must go through the collider.
        EXPECT_EQ(hit.transform, cart->transform());
        EXPECT_EQ(hit.collider->attachedRigidbody(), rb);
        EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    }
    // The boxes start with their undersides at 4.5, a fall of just under one second, which leaves
    // about as long to come to rest.
    world.Seconds(2.0f);
    EXPECT_NEAR(cart->transform()->position().y, 0.5f, 0.05f);
    // Both parts land together, so a body whose mass centre lies midway between them should stay
    // level.
    EXPECT_NEAR(Angle(cart->transform()->rotation(), Identity()), 0.0f, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "right");
    EXPECT_NEAR(hit.point.y, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, AddingAndDisablingARigidbodyMakesAColliderDynamicAndStaticAgain) {
    Ground();
    GameObject* crate = Box("crate", Vector3(0, 3, 0));
    world.Frames(10);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 3.0f) << "a lone collider is static";
    Rigidbody* rb = Body(crate);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    world.Seconds(1.5f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    // Disabling the body releases the collider at once, before any frame, and from then on it
    // stands still wherever the transform is put.
    rb->SetEnabled(false);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    crate->transform()->SetPosition(Vector3(0, 4, 0));
    world.Frames(10);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 4.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
    // The static crate at y 4 has its top at 4.5, showing that the query uses the new place and
    // not the spot where the body came to rest.
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, KinematicMovePositionEntersStaysAndExitsATriggerOncePerStep) {
    Box("zone", Vector3(5, 0, 0), Vector3(2.0f), 0, true);
    GameObject* mover = Box("mover", Vector3(0.0f));
    Body(mover, 1.0f, true);
    mover->AddComponent<Mover>()->step = Vector3(1, 0, 0);
    std::vector<std::vector<std::string>> perFrame;
    for (int f = 1; f <= 9; ++f) {
        world.Frame();
        // Draining after each frame assigns the events to a single step and so exposes a doubled,
        // missing or late one.
        perFrame.push_back(TakeEvents());
        EXPECT_NEAR(mover->transform()->position().x, float(f), 1e-4f) << "frame " << f;
    }
    const std::vector<std::string> none;
    const std::vector<std::string> enter{"mover:TriggerEnter:zone", "zone:TriggerEnter:mover"};
    const std::vector<std::string> stay{"mover:TriggerStay:zone", "zone:TriggerStay:mover"};
    const std::vector<std::string> exit{"mover:TriggerExit:zone", "zone:TriggerExit:mover"};
    // Overlapping while |x - 5| < 1.5: frames 4 to 6.
    const std::vector<std::vector<std::string>> expected{none, none, none, enter, stay, stay, exit, none, none};
    EXPECT_EQ(perFrame, expected);
}

TEST_F(PhysicsTest, TriggerChildOfAMovingBodyReportsToItsObjectAndTheBodysObject) {
    GameObject* castle = world.Create("castle");
    // The parent has a recorder but no collider of its own; it is told of the contact because it
    // carries the body.
    castle->AddComponent<ContactRecorder>();
    Body(castle, 1.0f, true);
    castle->AddComponent<Mover>()->step = Vector3(0.4f, 0, 0);
    GameObject* zone = castle->AddChild("zone");
    auto* ball = zone->AddComponent<SphereCollider>();
    ball->isTrigger = true;
    ball->radius = 1.0f;
    zone->AddComponent<ContactRecorder>();
    Box("sheep", Vector3(5, 0, 0));
    std::vector<std::string> firstEvents;
    int enteredAt = 0;
    // Stops at the first frame with any event. The bound of 12 ends the loop if none comes, and
    // enteredAt then stays 0 and fails the check.
    for (int f = 1; f <= 12 && !enteredAt; ++f) {
        world.Frame();
        if (!g_events.empty()) {
            enteredAt = f;
            firstEvents = TakeEvents();
        }
    }
    // The ball reaches the box (x 4.5) once its centre passes 3.5: at x = 3.6 on frame 9, the step
    // in which the body itself gets there.
    EXPECT_EQ(enteredAt, 9);
    // The sheep gets a single event naming the child that holds the trigger, not the parent, while
    // both the child and the body's object hear about the sheep.
    EXPECT_EQ(firstEvents, (std::vector<std::string>{"castle:TriggerEnter:sheep", "sheep:TriggerEnter:zone",
                                                     "zone:TriggerEnter:sheep"}));
}

TEST_F(PhysicsTest, LeavingTheWorldIsSilentAndComingBackEntersAgain) {
    const std::vector<std::string> enter{"visitor:TriggerEnter:zone", "zone:TriggerEnter:visitor"};
    const std::vector<std::string> stay{"visitor:TriggerStay:zone", "zone:TriggerStay:visitor"};
    const std::vector<std::string> exit{"visitor:TriggerExit:zone", "zone:TriggerExit:visitor"};
    const std::vector<std::string> none;
    struct Scene {
        GameObject* zone;
        GameObject* visitor;
    };
    struct Case {
        const char* name;
        // Runs before one frame and undo before the next, so each expected list covers exactly one
        // step.
        std::function<void(Scene&)> action;
        std::function<void(Scene&)> undo;
        std::vector<std::string> afterAction;
        std::vector<std::string> afterUndo;
    };
    // Walking out ends the contact while both colliders remain in the world, so it gives exits.
    // Disabling or deactivating either side removes a collider and drops the contact without a
    // word; its return then counts as a new enter and not a stay.
    const std::vector<Case> cases = {
        {"walking out", [](Scene& s) { s.visitor->GetComponent<Rigidbody>()->MovePosition(Vector3(20, 0, 0)); },
         [](Scene& s) { s.visitor->GetComponent<Rigidbody>()->MovePosition(Vector3(0.0f)); }, exit, enter},
        {"trigger disabled", [](Scene& s) { s.zone->GetComponent<Collider>()->SetEnabled(false); },
         [](Scene& s) { s.zone->GetComponent<Collider>()->SetEnabled(true); }, none, enter},
        {"trigger object deactivated", [](Scene& s) { s.zone->SetActive(false); },
         [](Scene& s) { s.zone->SetActive(true); }, none, enter},
        {"visitor collider disabled", [](Scene& s) { s.visitor->GetComponent<Collider>()->SetEnabled(false); },
         [](Scene& s) { s.visitor->GetComponent<Collider>()->SetEnabled(true); }, none, enter},
        {"visitor deactivated", [](Scene& s) { s.visitor->SetActive(false); },
         [](Scene& s) { s.visitor->SetActive(true); }, none, enter},
        // Destroy takes effect at the end of the frame, so that frame still stays.
        {"visitor destroyed", [](Scene& s) { Destroy(s.visitor); }, [](Scene&) {}, stay, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate world per case keeps a disabled or destroyed object out of the next one. The
        // event list is global, which is why it is cleared by hand.
        engine::testing::World local;
        g_events.clear();
        Scene s;
        s.zone = local.Create("zone");
        s.zone->AddComponent<BoxCollider>()->size = Vector3(4.0f);
        s.zone->GetComponent<BoxCollider>()->isTrigger = true;
        s.zone->AddComponent<ContactRecorder>();
        s.visitor = local.Create("visitor");
        s.visitor->AddComponent<BoxCollider>();
        s.visitor->AddComponent<ContactRecorder>();
        s.visitor->AddComponent<Rigidbody>()->isKinematic = true;
        // The visitor is created at the same place as the zone, so the contact exists from the
        // first step and needs no movement to begin.
        local.Frame();
        EXPECT_EQ(TakeEvents(), enter);
        local.Frame();
        EXPECT_EQ(TakeEvents(), stay);
        c.action(s);
        local.Frame();
        EXPECT_EQ(TakeEvents(), c.afterAction);
        c.undo(s);
        local.Frame();
        EXPECT_EQ(TakeEvents(), c.afterUndo);
    }
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverReportTriggerContacts) {
    // The three boxes overlap from the start, yet none has a rigidbody, and without one on either
    // side a pair reports nothing.
    Box("zone", Vector3(0.0f), Vector3(4.0f), 0, true);
    Box("rock", Vector3(0.0f));
    Box("zone2", Vector3(0.5f, 0, 0), Vector3(4.0f), 0, true);
    world.Frames(5);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(PhysicsTest, ABallLandingReportsEnterOnBothSidesThenStaysUntilLifted) {
    Ground();
    GameObject* ball = Ball("ball", Vector3(0, 2, 0));
    Body(ball);
    // The drop of 1.5 takes about 0.55 s, so many steps of contact remain. The stay count is
    // checked loosely because a body that falls asleep stops reporting stays.
    world.Seconds(1.5f);
    // A copy, so the counts below refer to this moment even though the global list is cleared
    // later in the test.
    const auto events = g_events;
    auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(count("ball:CollisionEnter:ground"), 1);
    EXPECT_EQ(count("ground:CollisionEnter:ball"), 1);
    EXPECT_GT(count("ball:CollisionStay:ground"), 10);
    EXPECT_EQ(count("ball:CollisionExit:ground"), 0);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);

    const auto& ballSide = ball->GetComponent<ContactRecorder>()->collisions;
    // Exactly one entry means that the ball made one landing, with no bounce that broke the
    // contact and started another.
    ASSERT_EQ(ballSide.size(), 1u);
    const Collision& hit = ballSide[0];
    EXPECT_EQ(hit.gameObject->name, "ground");
    // Null because the ground is static. Seen from the ground's side the same contact does name
    // the ball's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LT(hit.relativeVelocity.y, -4.0f) << "the ball was falling at about 5.4 m/s";
    EXPECT_GT(hit.impulse.y, 0.0f);
    const auto& groundSide = world.engine().Find("ground")->GetComponent<ContactRecorder>()->collisions;
    ASSERT_EQ(groundSide.size(), 1u);
    // The two sides get mirrored normals: each points towards the object that receives the
    // callback.
    EXPECT_NEAR(groundSide[0].GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundSide[0].rigidbody, ball->GetComponent<Rigidbody>());

    g_events.clear();
    // Moving the transform lifts the ball clear, and the next step reports the exit on both sides
    // with no further stay. From y 5 it can't land again within that step.
    ball->transform()->SetPosition(Vector3(0, 5, 0));
    world.Frame();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ball:CollisionExit:ground", "ground:CollisionExit:ball"}));
}

TEST_F(PhysicsTest, ASleepingBodyKeepsItsContactsQuietlyAndIsSeenByAReenabledTrigger) {
    Ground();
    GameObject* zone = Box("zone", Vector3(0, 0.5f, 0), Vector3(3.0f), 0, true);
    GameObject* ball = Ball("ball", Vector3(0, 0.5f, 0));
    Rigidbody* rb = Body(ball);
    // Waits at most 400 frames, that is 8 s, for the body to settle by itself; the assertion after
    // it stops the test if that didn't happen.
    for (int i = 0; i < 400 && !rb->IsSleeping(); ++i) world.Frame();
    ASSERT_TRUE(rb->IsSleeping());
    g_events.clear();
    world.Frames(5);
    EXPECT_TRUE(g_events.empty()) << "no stay, and no exit, while asleep";

    zone->GetComponent<Collider>()->SetEnabled(false);
    world.Frame();
    zone->GetComponent<Collider>()->SetEnabled(true);
    world.Frame();
    // Both frames since the list was last empty are covered here. Disabling gave no exit, enabling
    // gave one enter per side, and the sleeping contact with the ground added nothing.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ball:TriggerEnter:zone", "zone:TriggerEnter:ball"}));
    // The enter has to be delivered without waking the body, or the trigger would disturb a scene
    // at rest.
    EXPECT_TRUE(rb->IsSleeping());

    rb->WakeUp();
    world.Frame();
    // Contacts held during sleep continue as stays. Enters here would mean that they had been
    // forgotten.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ball:CollisionStay:ground", "ball:TriggerStay:zone",
                                                      "ground:CollisionStay:ball", "zone:TriggerStay:ball"}));
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughAndStaySilent) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        engine::testing::World local;
        g_events.clear();
        Physics::IgnoreLayerCollision(8, 9, ignore);
        // The pair is read back in the opposite order to show that the setting is symmetric.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
        GameObject* ground = local.Create("ground");
        ground->SetLayer(9);
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(20, 1, 20);
        ground->AddComponent<ContactRecorder>();
        GameObject* zone = local.Create("zone");
        zone->SetLayer(9);
        zone->transform()->SetPosition(Vector3(0, 1, 0));
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        zone->AddComponent<ContactRecorder>();
        GameObject* ball = local.Create("ball");
        ball->SetLayer(8);
        ball->transform()->SetPosition(Vector3(0, 2, 0));
        // The ball has no recorder, so what is logged comes from the ground and the zone.
        ball->AddComponent<SphereCollider>()->radius = 0.25f;
        ball->AddComponent<Rigidbody>();
        local.Seconds(1.5f);
        // Compared with the flag so that one line covers both runs. Colliding, the ball rests at
        // 0.25; ignored, it falls freely for 1.5 s to about -9.
        EXPECT_EQ(ball->transform()->position().y < -1.0f, ignore);
        EXPECT_EQ(g_events.empty(), ignore);
    }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;
    };
    // Mass 2, a push of 10 along x, one 0.02 s step.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GameObject* go = Ball("body", Vector3(0, 10, 0));
        Rigidbody* rb = Body(go, 2.0f, false, false);
        rb->angularDrag = 0.0f;
        rb->AddForce(Vector3(10, 0, 0), c.mode);
        world.Frame();
        EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-4f);
        // The step moves the body with the velocity it has after the push, so Force covers 0.1 *
        // 0.02 = 0.002 in the first step and not zero.
        EXPECT_NEAR(go->transform()->position().x, c.expectedVelocity * 0.02f, 1e-5f);
        Destroy(go);
        // Destroy takes effect with the frame, so this one clears the spot before the next row
        // places its ball there.
        world.Frame();
    }
}

TEST_F(PhysicsTest, ConstraintsHoldFrozenAxes) {
    GameObject* go = Ball("body", Vector3(0, 10, 0));
    Rigidbody* rb = Body(go);
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionX |
                      RigidbodyConstraints::FreezeRotation;
    world.Frame();
    // The velocity is given on three axes but two are frozen. Along z 20 steps of 0.02 s at speed
    // 3 make 1.2, while gravity and the upward speed must leave y at 10.
    rb->SetVelocity(Vector3(3, 3, 3));
    // VelocityChange is independent of inertia, so if rotation weren't frozen this would leave a
    // large spin.
    rb->AddTorque(Vector3(0, 50, 0), ForceMode::VelocityChange);
    world.Frames(20);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 10.0f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 0.0f);
    EXPECT_NEAR(go->transform()->position().z, 3.0f * 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(glm::length(rb->angularVelocity()), 0.0f);
}

TEST_F(PhysicsTest, AngularSpeedIsClampedByTheBodyOrTheWorldWideLimit) {
    struct Case {
        const char* name;
        float worldDefault;
        float ownLimit;  // negative: none of its own
        float expected;
    };
    const Case cases[] = {{"engine default", 7.0f, -1.0f, 7.0f},
                          {"own limit", 7.0f, 50.0f, 50.0f},
                          {"raised default", 100.0f, -1.0f, 100.0f},
                          {"own limit wins", 100.0f, 20.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the body is made, so the new body starts under this limit.
        Physics::defaultMaxAngularSpeed = c.worldDefault;
        GameObject* go = Ball("spinner", Vector3(0, 10, 0));
        Rigidbody* rb = Body(go, 1.0f, false, false);
        // The body's own limit replaces the default in both directions: 50 lifts it above 7, and
        // 20 holds it below 100.
        if (c.ownLimit >= 0.0f) rb->SetMaxAngularVelocity(c.ownLimit);
        rb->AddTorque(Vector3(0, 1000, 0), ForceMode::VelocityChange);
        world.Frame();
        EXPECT_NEAR(glm::length(rb->angularVelocity()), c.expected, 1e-3f);
        rb->SetAngularVelocity(Vector3(0, 0, 5000));
        // No frame runs between setting and reading, so the clamp must already act in the setter
        // and not just during a step.
        EXPECT_NEAR(glm::length(rb->angularVelocity()), c.expected, 1e-3f);
        Destroy(go);
        world.Frame();
    }
}

namespace {
float SlideDistance(engine::testing::World& w, float friction) {
    auto slippery = std::make_shared<PhysicMaterial>();
    slippery->dynamicFriction = friction;
    GameObject* ground = w.Create("ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
    ground->GetComponent<BoxCollider>()->sharedMaterial = slippery;
    GameObject* box = w.Create("box");
    box->transform()->SetPosition(Vector3(0, 0.5f, 0));
    box->AddComponent<BoxCollider>()->sharedMaterial = slippery;
    box->AddComponent<Rigidbody>();
    // One step lets the box make contact with the ground before it is pushed, so friction acts
    // from the start of the slide.
    w.Frame();
    box->GetComponent<Rigidbody>()->SetVelocity(Vector3(5, 0, 0));
    // Long enough for the slowest case: at friction 0.2 the box loses about 1.96 m/s each second
    // and stops after about 2.5 s.
    w.Seconds(4.0f);
    return box->transform()->position().x;
}
}  // namespace

TEST_F(PhysicsTest, SlidingDistanceFollowsFriction) {
    for (float friction : {0.2f, 0.8f}) {
        SCOPED_TRACE(friction);
        engine::testing::World local;
        // Braking at friction * g from speed v covers v * v / (2 * friction * g): about 6.4 for
        // 0.2 and 1.6 for 0.8. The tolerance grows with the distance, a quarter of it either way.
        const float expected = 25.0f / (2.0f * friction * 9.81f);
        EXPECT_NEAR(SlideDistance(local, friction), expected, expected * 0.25f);
    }
}

TEST_F(PhysicsTest, FrictionChangedAtRunTimeShortensTheSlideOfThatColliderOnly) {
    auto shared = std::make_shared<PhysicMaterial>();
    shared->dynamicFriction = 0.2f;
    GameObject* ground = Ground();
    ground->GetComponent<Collider>()->sharedMaterial = shared;
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 2; ++i) {
        // The boxes slide along x on lanes 5 apart in z, so they can't touch and the friction is
        // the one difference between them.
        GameObject* box = Box(i == 0 ? "changed" : "kept", Vector3(0, 0.5f, float(i) * 5.0f));
        box->GetComponent<Collider>()->sharedMaterial = shared;
        Body(box);
        boxes.push_back(box);
    }
    world.Frame();
    for (GameObject* b : boxes) b->GetComponent<Rigidbody>()->SetVelocity(Vector3(5, 0, 0));
    world.Seconds(0.2f);
    // Asking for the material gives this collider a copy of its own, so the edit that follows must
    // not reach the other box or the ground, which go on using the shared one.
    PhysicMaterial* own = boxes[0]->GetComponent<Collider>()->material();
    own->dynamicFriction = 1.4f;
    EXPECT_NE(own, shared.get());
    world.Seconds(4.0f);
    const float changed = boxes[0]->transform()->position().x;
    const float kept = boxes[1]->transform()->position().x;
    EXPECT_FLOAT_EQ(shared->dynamicFriction, 0.2f);
    EXPECT_EQ(boxes[0]->GetComponent<Collider>()->sharedMaterial.get(), own);
    EXPECT_NEAR(kept, 25.0f / (2.0f * 0.2f * 9.81f), 1.5f);
    // About 1 m at the low friction, then about 1.35 m at the combined 0.8.
    EXPECT_NEAR(changed, 2.3f, 0.6f);
}

TEST_F(PhysicsTest, SleepHoldsABodyUntilWokenUp) {
    GameObject* go = Ball("body", Vector3(0, 10, 0));
    Rigidbody* rb = Body(go);
    world.Frame();
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Read after the first frame, in which the ball has already begun to fall, so it is this
    // height and not 10 that sleep must hold.
    const float y = go->transform()->position().y;
    world.Frames(10);
    EXPECT_FLOAT_EQ(go->transform()->position().y, y);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    world.Frames(10);
    // Ten steps of free fall from rest cover about 0.2, so a drop of 0.1 shows that gravity acts
    // again.
    EXPECT_LT(go->transform()->position().y, y - 0.1f);
}

TEST_F(PhysicsTest, ScriptModeRunsFixedUpdateButMovesOnlyOnSimulate) {
    Ground();
    Box("pad", Vector3(0, 0.5f, 0), Vector3(1.0f), 0, true);
    GameObject* ball = Ball("ball", Vector3(0, 3, 0));
    Body(ball);
    // With its step left at zero it counts fixed updates without moving the ball.
    Mover* counter = ball->AddComponent<Mover>();
    Physics::simulationMode = SimulationMode::Script;
    world.Frames(10);
    // Frames still run the scripts' fixed updates in this mode, but no body moves and no contact
    // is reported until Simulate is called.
    EXPECT_EQ(counter->fixedUpdates, 10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 3.0f);
    EXPECT_TRUE(g_events.empty());
    // A hundred calls make 2 s, ample for a fall of 2.5 that takes about 0.7 s. Contact callbacks
    // are delivered from these calls as well.
    for (int i = 0; i < 100; ++i) Physics::Simulate(0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "ball:TriggerEnter:pad"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "ball:CollisionEnter:ground"), 1);

    Physics::simulationMode = SimulationMode::FixedUpdate;
    ball->transform()->SetPosition(Vector3(0, 3, 0));
    // While the engine steps physics by itself, a manual step is refused: it logs an error and
    // leaves the ball where it was put.
    Physics::Simulate(0.02f);
    EXPECT_TRUE(world.Logged(LogType::Error, "Physics.Simulate"));
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 3.0f);
}

namespace {
// Fills a world with a heap whose placement, shapes, masses and spins follow from the index alone,
// so two calls give equal scenes.
void BuildPile(engine::testing::World& w) {
    // Several worlds are alive at the same time, so the one being filled is made current before
    // anything is created in it.
    w.engine().MakeCurrent();
    GameObject* ground = w.Create("ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
    for (int i = 0; i < 24; ++i) {
        GameObject* go = w.Create("piece" + std::to_string(i));
        // Columns repeat every three pieces and rows every two, while the height grows by 0.9.
        // Piece 7 lands at x 0, y 7.3, z 0.3.
        go->transform()->SetPosition(Vector3(float(i % 3) * 0.7f - 0.7f, 1.0f + float(i) * 0.9f, float(i % 2) * 0.3f));
        go->transform()->SetRotation(Euler(float(i) * 13.0f, float(i) * 29.0f, 0));
        if (i % 2)
            go->AddComponent<SphereCollider>()->radius = 0.4f;
        else
            go->AddComponent<BoxCollider>()->size = Vector3(0.8f, 0.5f, 0.6f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 1.0f + float(i % 4);
        rb->AddTorque(Vector3(0, float(i), 0), ForceMode::Impulse);
    }
}

// Writes seven numbers per piece, position first and then rotation, so the values of piece i begin
// at index 7 * i.
std::vector<float> Snapshot(engine::testing::World& w) {
    std::vector<float> out;
    for (int i = 0; i < 24; ++i) {
        const Transform* t = w.engine().Find("piece" + std::to_string(i))->transform();
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
}
}  // namespace

TEST_F(PhysicsTest, IdenticalWorldsSteppedAlikeStayIdentical) {
    engine::testing::World a, b;
    BuildPile(a);
    BuildPile(b);
    // The worlds take turns frame by frame, so state leaking from one to the other would make them
    // drift apart.
    for (int f = 0; f < 150; ++f) {
        a.Frame();
        b.Frame();
    }
    const auto sa = Snapshot(a), sb = Snapshot(b);
    // Compared for exact equality without a tolerance, because a tiny difference in one step grows
    // quickly in a heap of contacts.
    EXPECT_EQ(sa, sb);
    EXPECT_LT(sa[1], 20.0f) << "the pile has fallen";
}

TEST_F(PhysicsTest, ColliderBoundsClosestPointAndContainment) {
    struct Case {
        const char* name;
        std::function<Collider*(GameObject*)> make;
        Vector3 center, extents;
        Vector3 probe, closest;
        // Points just either side of the surface, to show that containment follows the real shape
        // and not a rough bound.
        Vector3 inside, outside;
    };
    const float r2 = std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"scaled sphere",
         [](GameObject* go) {
             go->transform()->SetPosition(Vector3(1, 2, 3));
             // A sphere stays round under uneven scale and takes the largest factor: 0.5 * 3 = 1.5
             // in each direction, so its top is at y 3.5, between the two probe points.
             go->transform()->SetLocalScale(Vector3(1, 3, 2));
             return go->AddComponent<SphereCollider>();
         },
         Vector3(1, 2, 3), Vector3(1.5f), Vector3(10, 2, 3), Vector3(2.5f, 2, 3), Vector3(1, 3.4f, 3),
         Vector3(1, 3.6f, 3)},
        {"turned box",
         [](GameObject* go) {
             // Turned by 45 degrees, a box of edge 2 points an edge along x, which puts its bounds
             // and the closest point at the square root of 2, about 1.414. The height is
             // unaffected.
             go->transform()->SetRotation(Euler(0, 45, 0));
             auto* box = go->AddComponent<BoxCollider>();
             box->size = Vector3(2.0f);
             return box;
         },
         Vector3(0.0f), Vector3(r2, 1, r2), Vector3(5, 0, 0), Vector3(r2, 0, 0), Vector3(1.3f, 0, 0),
         Vector3(1.5f, 0, 0)},
        {"capsule along x",
         [](GameObject* go) {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->direction = 0;
             // The height counts the caps, so the capsule ends at x 1.5, and its sides lie 0.5
             // from the axis.
             capsule->height = 3.0f;
             return capsule;
         },
         Vector3(0.0f), Vector3(1.5f, 0.5f, 0.5f), Vector3(0, 5, 0), Vector3(0, 0.5f, 0), Vector3(1.45f, 0, 0),
         Vector3(1.55f, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* col = c.make(world.Create(c.name));
        const Bounds b = col->bounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.center[k], c.center[k], 1e-4f);
            EXPECT_NEAR(b.extents[k], c.extents[k], 1e-4f);
        }
        const Vector3 q = col->ClosestPoint(c.probe);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(q[k], c.closest[k], 1e-4f);
        // A point inside is its own closest point and must come back unchanged, not pushed out to
        // the surface.
        EXPECT_EQ(col->ClosestPoint(c.inside), c.inside);
        EXPECT_TRUE(col->ContainsPoint(c.inside));
        EXPECT_FALSE(col->ContainsPoint(c.outside));
        col->SetEnabled(false);
        // Once disabled, a collider has empty bounds, so callers that read them must be ready for
        // a zero size.
        EXPECT_EQ(col->bounds().extents, Vector3(0.0f));
    }
}

TEST_F(PhysicsTest, TerrainIsWalkableGroundFacingUp) {
    GameObject* go = world.Create("terrain");
    go->transform()->SetPosition(Vector3(-10, 0, -10));
    auto* terrain = go->AddComponent<TerrainCollider>();
    // Rises half a unit per column (two units) along x.
    std::vector<float> heights;
    // Heights go row by row with x running fastest, so the value for column x in row z is at z *
    // 11 + x.
    for (int z = 0; z < 11; ++z)
        for (int x = 0; x < 11; ++x) heights.push_back(float(x) * 0.5f);
    ASSERT_TRUE(terrain->SetHeights(11, 11, 2.0f, heights));
    EXPECT_TRUE(terrain->walkable);
    // Eleven points a side make 10 by 10 cells of two triangles each.
    EXPECT_EQ(terrain->triangleCount(), 200);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    terrain->GetWorldTriangles(vertices, indices);
    for (size_t t = 0; t < indices.size(); t += 3) {
        const Vector3 a = vertices[size_t(indices[t])], b = vertices[size_t(indices[t + 1])],
                      c = vertices[size_t(indices[t + 2])];
        // An upward cross product means that the corners are wound so the face looks up; otherwise
        // the ground would face down.
        ASSERT_GT(Cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 50, 1), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, terrain);
    // World x 3 is 13 from the terrain's corner at -10, and the slope is 0.5 per 2 units, so the
    // height is 13 * 0.25 = 3.25.
    EXPECT_NEAR(hit.point.y, 13.0f * 0.25f, 1e-3f);
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.normal.y, 1.0f / std::sqrt(1.0f + 0.25f * 0.25f), 1e-3f);

    // A 1 by 5 grid handed 121 heights is refused. The call also discards the earlier surface, so
    // a failed update leaves no ground behind and the same ray now misses.
    EXPECT_FALSE(terrain->SetHeights(1, 5, 1.0f, heights));
    EXPECT_TRUE(world.Logged(LogType::Error, "TerrainCollider"));
    EXPECT_EQ(terrain->triangleCount(), 0);
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 50, 1), Vector3(0, -1, 0), hit));
}

TEST(LayerMaskTest, NamesAndMasks) {
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    // An unknown name gives -1, which must not be used as a shift count; callers have to test for
    // it.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    // A name without a layer adds no bit, so the result is 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Ground", "Enemy", "Nope"), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Default"}), 1);
    // Layer 40 lies past the 32 bits that an int mask holds; the lookup gives back no name instead
    // of failing.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The mask is built from a plain int and read back as one, and the bits must survive both
    // conversions.
    const LayerMask mask = LayerMask::GetMask("Enemy");
    EXPECT_EQ(int(mask), 1 << 9);
}

}  // namespace
