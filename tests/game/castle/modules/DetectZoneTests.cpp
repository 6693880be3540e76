/*
 * Checks which entities a detection zone reports and in what order, and how long a pooled impact
 * effect stays out before it returns. The zone tests fill a world through ZoneWorld, run a frame,
 * and compare the names a query returns with an expected list. Their cases sit in tables, and the
 * loop below each holds the shared steps. The effect test builds its pool through ImpactWorld,
 * then steps real time and looks at both the object's active flag and the pool's own bookkeeping.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace {

// A layer number, not a mask: the zone takes it shifted, 1 << 8 = 256, while an object takes the
// plain 8. Layer 9 therefore falls outside the mask.
constexpr int kEnemyLayer = 8;

// Built with append: GCC 12 at -O2 raises a false -Wrestrict on "e" + std::to_string(i).
std::string EntityName(int i) { return std::string("e").append(std::to_string(i)); }

// An entity whose dying and eaten flags a test can set.
class Target : public game::BasicEntity {
public:
    void Mark(bool dying, bool eaten) {
        isDying = dying;
        isEat = eaten;
    }
};

// A zone at the origin seeing the enemy layer, and entities with one small collider each.
struct ZoneWorld {
    engine::testing::World world;
    game::DetectZone* zone = nullptr;

    ZoneWorld() {
        zone = world.Create("Zone")->AddComponent<game::DetectZone>();
        zone->layerEnemy = 1 << kEnemyLayer;
    }

    Target* Add(const std::string& name, engine::Vector3 position, float lives = 100.0f, int layer = kEnemyLayer) {
        engine::GameObject* go = world.Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        Target* target = go->AddComponent<Target>();
        target->lives = lives;
        target->maxLives = 100.0f;
        go->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        return target;
    }

    static std::vector<std::string> Names(const std::vector<engine::Ref<game::BasicEntity>>& entities) {
        std::vector<std::string> names;
        for (const auto& e : entities) names.push_back(e ? e->gameObject()->name : "<gone>");
        return names;
    }
};

using Names = std::vector<std::string>;

struct PickCase {
    const char* name;
    std::function<std::vector<engine::Ref<game::BasicEntity>>(game::DetectZone&)> pick;
    Names expected;
};

// Three entities inside the 5-unit sphere (created far, near, middle) and one outside it: each way
// of picking returns its own order and cut.
TEST(DetectZone, PicksByDistanceLivesAndRange) {
    // Distances are far 4, near 1, middle 2 and lives 90, 10, 50, so creation order, closest first
    // and strongest first all differ. The range of 4 meets far exactly at its limit. The range of
    // -3 must be refused by its sign: a squared comparison would use 9 and let in near (1) and
    // middle (4).
    const PickCase cases[] = {
        {"closest, more asked than found", [](auto& z) { return z.GetClosestEnemies(50); }, {"near", "middle", "far"}},
        {"closest one", [](auto& z) { return z.GetClosestEnemies(1); }, {"near"}},
        {"closest none", [](auto& z) { return z.GetClosestEnemies(0); }, {}},
        {"closest, negative count", [](auto& z) { return z.GetClosestEnemies(-2); }, {}},
        {"strongest one, whatever its distance", [](auto& z) { return z.GetStrongestEnemies(1); }, {"far"}},
        {"strongest two", [](auto& z) { return z.GetStrongestEnemies(2); }, {"far", "middle"}},
        {"within 2.5, in scan order", [](auto& z) { return z.GetEnemiesInRange(2.5f); }, {"near", "middle"}},
        {"within 4, the edge included", [](auto& z) { return z.GetEnemiesInRange(4.0f); }, {"far", "near", "middle"}},
        {"within a negative range", [](auto& z) { return z.GetEnemiesInRange(-3.0f); }, {}},
    };
    ZoneWorld w;
    w.Add("far", {4, 0, 0}, 90.0f);
    w.Add("near", {0, 0, 1}, 10.0f);
    w.Add("middle", {-2, 0, 0}, 50.0f);
    w.Add("outside", {0, 0, 9}, 100.0f);
    w.world.Frame();
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoneWorld::Names(c.pick(*w.zone)), c.expected);
        // The count covers what the scan found, not what the pick returned: it stays 3 even when a
        // case asks for 0 or -2 entities.
        EXPECT_EQ(w.zone->DebugCount(), 3);
    }

    // No frame runs after the move, so the picks must scan again from the new position. The
    // nearest entity, far at x = 4, is now 46 units away.
    w.zone->transform()->SetPosition({50, 0, 0});
    EXPECT_TRUE(w.zone->GetClosestEnemies(1).empty());
    EXPECT_TRUE(w.zone->GetStrongestEnemies(1).empty());
    EXPECT_EQ(w.zone->DebugCount(), 0);
}

struct SkipCase {
    const char* name;
    std::function<void(ZoneWorld&)> addOther;
    Names expected;
};

// Next to one ordinary entity, anything unusable is skipped and an entity with two colliders counts once.
TEST(DetectZone, KeepsEachUsableEntityOnce) {
    const SkipCase cases[] = {
        {"dying",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0})->Mark(true, false);
         },
         {"plain"}},
        {"eaten",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0})->Mark(false, true);
         },
         {"plain"}},
        {"no lives left",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0}, 0.0f);
         },
         {"plain"}},
        {"entity disabled",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0})->SetEnabled(false);
         },
         {"plain"}},
        {"object inactive",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0})->gameObject()->SetActive(false);
         },
         {"plain"}},
        {"another layer",
         [](ZoneWorld& w) {
             w.Add("other", {1, 0, 0}, 100.0f, kEnemyLayer + 1);
         },
         {"plain"}},
        {"collider without an entity",
         [](ZoneWorld& w) {
             engine::GameObject* go = w.world.Create("other");
             go->SetLayer(kEnemyLayer);
             go->AddComponent<engine::SphereCollider>();
         },
         {"plain"}},
        {"entity on a child collider",
         [](ZoneWorld& w) {
             Target* t = w.Add("other", {1, 0, 0});
             engine::GameObject* child = w.world.Create("child", t->transform());
             child->SetLayer(kEnemyLayer);
             child->AddComponent<engine::SphereCollider>();
             // With the parent's own collider off, the child's is the only one the query can meet.
             // The expected list shows that an entity is not looked up through a child's collider.
             t->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
         },
         {"plain"}},
        {"two colliders, one trigger",
         [](ZoneWorld& w) {
             // Both colliders sit on one object, so the query can meet the entity twice. It is
             // listed after plain, though nearer (1 against 2), because this query keeps scan
             // order.
             Target* t = w.Add("other", {1, 0, 0});
             auto* trigger = t->gameObject()->AddComponent<engine::SphereCollider>();
             trigger->isTrigger = true;
             trigger->radius = 2.0f;
         },
         {"plain", "other"}},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneWorld w;
        w.Add("plain", {0, 0, 2});
        c.addOther(w);
        w.world.Frame();
        // The range of 10 exceeds the distances given to the entities, 1 and 2, so a missing name
        // comes from the skip rule and not from the range cut.
        EXPECT_EQ(ZoneWorld::Names(w.zone->GetEnemiesInRange(10.0f)), c.expected);
    }
}

// With more colliders in the sphere than the buffer holds, only the first ones the query reports
// (those that joined the world first) are considered.
TEST(DetectZone, SeesNoMoreThanItsBuffer) {
    struct Case {
        const char* name;
        int bufferSize;
        int entities;
        int seen;
    };
    const Case cases[] = {
        {"default buffer, 300 entities", 256, 300, 256},
        {"default buffer, 200 entities", 256, 200, 200},
        {"buffer of 10", 10, 30, 10},
        {"no buffer", 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneWorld w;
        w.zone->bufferSize = c.bufferSize;
        // Packs the entities into a grid 0.01 apart, 100 to a row: number 299 lands at x 0.99, z
        // 0.02. All of them lie well inside the sphere, so the buffer size is the only limit at
        // work.
        for (int i = 0; i < c.entities; ++i)
            w.Add(EntityName(i), {0.01f * static_cast<float>(i % 100), 0.0f, 0.01f * static_cast<float>(i / 100)});
        w.world.Frame();
        w.zone->ManualRefresh();
        ASSERT_EQ(w.zone->DebugCount(), c.seen);
        Names seen = ZoneWorld::Names(w.zone->enemies);
        // Names sort as text, e10 before e2, so the expected list goes through the same sort. The
        // comparison then checks which entities were kept, not their order.
        std::sort(seen.begin(), seen.end());
        Names first;
        for (int i = 0; i < c.seen; ++i) first.push_back(EntityName(i));
        std::sort(first.begin(), first.end());
        EXPECT_EQ(seen, first);
        EXPECT_LE(w.zone->overlapBuffer.size(), static_cast<size_t>(std::max(c.bufferSize, 0)));
    }
}

// A pool of one impact effect, built before the test goes on.
struct ImpactWorld {
    engine::testing::World world;
    game::ObjectPoolManager* pools = nullptr;

    ImpactWorld() {
        engine::GameObject* go = world.Create("Pools");
        // Inactive while the manager is added and its list filled, so the pool entry is already
        // there when the object is switched on.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        game::PoolConfig config;
        config.type = game::PoolableType::VFX_Impact_Ram;
        config.prefab = engine::Prefab("Impact", [](engine::GameObject& root) {
            root.AddComponent<game::VFX_Impact>()->poolType = game::PoolableType::VFX_Impact_Ram;
        });
        config.initialSize = 1;
        config.maxSize = 1;
        pools->poolConfigs.push_back(config);
        go->SetActive(true);
        world.Frames(2);
    }

    // Both sides of the bookkeeping must agree, the id listed as available and gone from the
    // active set, so a half-finished return does not count as idle. Call it only once the pool is
    // built.
    bool Idle(const game::VFX_Impact* fx) {
        game::PoolData* pool = pools->Pool(game::PoolableType::VFX_Impact_Ram);
        const int id = fx->GetInstanceID();
        return std::find(pool->Available.begin(), pool->Available.end(), id) != pool->Available.end() &&
               !pool->Active.contains(id);
    }
};

// Placed with Set, the effect shows for its live time in real seconds, even with the game clock
// stopped, and is then back in its pool; one cut short and handed out again keeps its full time.
TEST(VFX_Impact, GoesBackToItsPoolAfterItsRealLiveTime) {
    for (bool reusedEarly : {false, true}) {
        SCOPED_TRACE(reusedEarly ? "cut short and handed out again" : "one showing");
        ImpactWorld w;
        ASSERT_TRUE(w.pools->IsInitialized());
        // With the scale at 0 a wait on game time would never end, so the effect can only expire
        // by unscaled time.
        engine::Time::SetTimeScale(0.0f);
        auto* fx = w.pools->Get<game::VFX_Impact>(game::PoolableType::VFX_Impact_Ram);
        ASSERT_NE(fx, nullptr);
        fx->Set({1, 2, 3});
        EXPECT_EQ(fx->transform()->position(), engine::Vector3(1, 2, 3));
        if (reusedEarly) {
            // Leaves the first showing 1.5 s old. A timer surviving the switch-off would end the
            // second showing about 0.5 s in, long before the 1.9 s check below.
            w.world.Seconds(1.5f);
            fx->gameObject()->SetActive(false);
            w.world.Frames(2);
            ASSERT_TRUE(w.Idle(fx));
            ASSERT_EQ(w.pools->Get<game::VFX_Impact>(game::PoolableType::VFX_Impact_Ram), fx);
            fx->Set({4, 5, 6});
        }

        // The two steps bracket the live time: still showing after 1.9 s, hidden after 2.05 s.
        w.world.Seconds(1.9f);
        EXPECT_TRUE(fx->gameObject()->activeSelf());
        EXPECT_FALSE(w.Idle(fx));
        w.world.Seconds(0.15f);
        EXPECT_FALSE(fx->gameObject()->activeSelf());
        w.world.Frames(2);
        EXPECT_TRUE(w.Idle(fx));
    }
}

}  // namespace
