#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/VectorMath.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/weapon/ArcherAnimator.h"
#include "game/castle/weapon/Archers.h"
#include "game/castle/weapon/Arrow.h"
#include "tests/game/castle/modules/WeaponWorld.h"

using weapontest::Target;
using weapontest::TargetOptions;
using weapontest::WeaponWorld;

namespace {

// Arrow pools and a floor, with a helper to take an arrow standing at a point.
struct ArrowWorld : WeaponWorld {
    int impacts = 0;
    int resets = 0;

    explicit ArrowWorld(int poolSize = 10) {
        AddPools(poolSize);
        Floor();
    }

    game::Arrow* Take(engine::Vector3 at) {
        game::Arrow* arrow = pools->Get<game::Arrow>(game::PoolableType::Arrow);
        arrow->transform()->SetPosition(at);
        arrow->ImpactEffect.RemoveAllListeners();
        arrow->ResetEffect.RemoveAllListeners();
        arrow->ImpactEffect.AddListener([this] { ++impacts; });
        arrow->ResetEffect.AddListener([this] { ++resets; });
        return arrow;
    }
};

struct HomingCase {
    const char* name;
    engine::Vector3 step;
    float speed = 10.0f;
};

// A homing arrow always ends on its target, moving or not, peaking at arcHeight x the launch
// distance; it hits once and goes back to its pool 3 s later.
TEST(Arrow, HomingFlightEndsOnItsTarget) {
    const HomingCase cases[] = {
        {"standing", {0, 0, 0}},
        {"walking sideways", {0.0f, 0.0f, 0.03f}},
        {"shot without speed, landing at once", {0, 0, 0}, 0.0f},
    };
    for (const HomingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowWorld w;
        Target* enemy = w.AddTarget("Enemy", {10, 0.5f, 0}, {.body = TargetOptions::Body::None});
        game::Arrow* arrow = w.Take({0, 0.5f, 0});
        arrow->AccurateShot(enemy, 12.0f, 0.3f, c.speed);
        float peak = 0.0f;
        for (int i = 0; i < 60 && enemy->hits.empty(); ++i) {
            enemy->transform()->SetPosition(enemy->transform()->position() + c.step);
            w.world.Frame();
            peak = std::max(peak, arrow->transform()->position().y - 0.5f);
        }
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_EQ(enemy->hits[0].second, 12.0f);
        const engine::Vector3 miss = arrow->transform()->position() - enemy->transform()->position();
        EXPECT_LT(engine::Magnitude(miss), 1e-3f);
        if (c.step == engine::Vector3(0.0f) && c.speed > 0.0f) {
            EXPECT_NEAR(peak, 3.0f, 1e-3f);
        }
        EXPECT_EQ(w.impacts, 1);
        w.world.Seconds(2.9f);
        EXPECT_TRUE(arrow->gameObject()->activeSelf());
        w.world.Seconds(0.2f);
        EXPECT_FALSE(arrow->gameObject()->activeSelf());
        EXPECT_EQ(w.resets, 1);
        EXPECT_EQ(enemy->hits.size(), 1u);
    }
}

// A homing arrow whose target dies, is eaten or goes away on the way deals no damage and goes back
// to its pool 2 s after landing.
TEST(Arrow, HomingFlightWithoutItsTargetLandsHarmlessly) {
    for (const char* how : {"dying", "destroyed"}) {
        SCOPED_TRACE(how);
        ArrowWorld w;
        Target* enemy = w.AddTarget("Enemy", {5, 0.5f, 0}, {.body = TargetOptions::Body::None});
        game::Arrow* arrow = w.Take({0, 0.5f, 0});
        arrow->AccurateShot(enemy, 12.0f, 0.3f, 10.0f);
        w.world.Seconds(0.2f);
        if (std::string(how) == "dying") {
            enemy->Mark(true, false);
        } else {
            engine::Destroy(enemy->gameObject());
            enemy = nullptr;
        }
        w.world.Seconds(0.4f);
        if (enemy) {
            EXPECT_TRUE(enemy->hits.empty());
        }
        EXPECT_EQ(w.impacts, 0);
        w.world.Seconds(1.8f);
        EXPECT_TRUE(arrow->gameObject()->activeSelf());
        w.world.Seconds(0.2f);
        EXPECT_FALSE(arrow->gameObject()->activeSelf());
    }
}

struct BallisticCase {
    const char* name;
    engine::Vector3 end;
    bool bystanderOnPath;
    size_t hits;
};

// A ballistic arrow hits its target only by passing through the target's bounds; passing through
// another entity does nothing.
TEST(Arrow, BallisticFlightHitsOnlyThroughItsTargetsBounds) {
    const BallisticCase cases[] = {
        {"aimed at the target", {6, 0.5f, 0}, false, 1},
        {"aimed beside it", {6, 0.5f, 3}, false, 0},
        {"through a bystander, then the target", {6, 0.5f, 0}, true, 1},
    };
    for (const BallisticCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowWorld w;
        Target* enemy = w.AddTarget("Enemy", {6, 0.5f, 0}, {.body = TargetOptions::Body::None});
        Target* bystander =
            c.bystanderOnPath ? w.AddTarget("Bystander", {3, 0.6f, 0}, {.body = TargetOptions::Body::None}) : nullptr;
        game::Arrow* arrow = w.Take({0, 0.5f, 0});
        w.world.Frame();
        arrow->InaccurateShot(enemy, c.end, 9.0f, 1.0f, 0.3f);
        w.world.Seconds(1.2f);
        EXPECT_EQ(enemy->hits.size(), c.hits);
        if (bystander) {
            EXPECT_TRUE(bystander->hits.empty());
        }
        EXPECT_EQ(w.impacts, static_cast<int>(c.hits));
        w.world.Seconds(3.0f);
        EXPECT_FALSE(arrow->gameObject()->activeSelf());
    }
}

// An arrow switched off early and handed out again keeps nothing of its earlier flight: the old
// switch-off never cuts the new flight short and the old flight never hits.
TEST(Arrow, ReusedArrowKeepsNothingOfItsLastFlight) {
    ArrowWorld w(1);
    Target* first = w.AddTarget("First", {2, 0.5f, 0}, {.body = TargetOptions::Body::None});
    Target* second = w.AddTarget("Second", {-20, 0.5f, 0}, {.body = TargetOptions::Body::None});
    game::Arrow* arrow = w.Take({0, 0.5f, 0});
    arrow->AccurateShot(first, 5.0f, 0.3f, 10.0f);
    w.world.Seconds(0.5f);
    ASSERT_EQ(first->hits.size(), 1u);
    arrow->gameObject()->SetActive(false);
    w.world.Frames(2);
    ASSERT_EQ(w.Take({0, 0.5f, 0}), arrow);
    arrow->AccurateShot(second, 5.0f, 0.3f, 10.0f);
    w.world.Seconds(2.9f);
    EXPECT_TRUE(arrow->gameObject()->activeSelf()) << "the first flight's 3 s stay is over; this one's is not";
    w.world.Seconds(0.3f);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(second->hits.size(), 1u);
}

// The standalone archers shoot one harmless arrow per archer at the nearest enemies every
// _recharge seconds, and every arrow goes back to its pool, also when the archers are destroyed
// with arrows in the air.
TEST(Archers, ShootHarmlessVolleysAndGiveEveryArrowBack) {
    for (bool destroyedMidFlight : {false, true}) {
        SCOPED_TRACE(destroyedMidFlight ? "destroyed with arrows in the air" : "left running");
        ArrowWorld w(10);
        Target* a = w.AddTarget("A", {0, 0.5f, 6}, {.body = TargetOptions::Body::None});
        Target* b = w.AddTarget("B", {0, 0.5f, 8}, {.body = TargetOptions::Body::None});
        engine::GameObject* go = w.world.Create("Archers");
        go->SetActive(false);
        auto* archers = go->AddComponent<game::Archers>();
        auto* zone = w.world.Create("Zone", go->transform())->AddComponent<game::DetectZone>();
        zone->layerEnemy = 1 << weapontest::kEnemyLayer;
        archers->_detectZone = zone;
        archers->_recharge = 2.0f;
        for (int i = 0; i < 3; ++i)
            archers->_archers.emplace_back(w.world.Create("Archer", go->transform())->transform());
        go->SetActive(true);

        w.world.Seconds(0.3f);
        EXPECT_EQ(zone->radius, 15.0f);
        EXPECT_EQ(w.InUse<game::Arrow>(game::PoolableType::Arrow).size(), 2u) << "two targets, two arrows";
        if (destroyedMidFlight) {
            engine::Destroy(go);
            w.world.Frames(2);
            EXPECT_TRUE(w.InUse<game::Arrow>(game::PoolableType::Arrow).empty());
            continue;
        }
        w.world.Seconds(2.0f);
        EXPECT_EQ(w.InUse<game::Arrow>(game::PoolableType::Arrow).size(), 2u) << "the next volley";
        EXPECT_TRUE(a->hits.empty());
        EXPECT_TRUE(b->hits.empty());
        w.world.Seconds(2.5f);
        EXPECT_LE(w.InUse<game::Arrow>(game::PoolableType::Arrow).size(), 2u) << "earlier arrows went back";
    }
}

// Each state switches the other two flags off; the model starts idle.
TEST(ArcherAnimator, OneStateAtATime) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Archer");
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    for (const char* name : {"Attack", "Death", "Ade"})
        animator->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
    auto* states = go->AddComponent<game::ArcherAnimator>();
    states->animator = animator;
    go->SetActive(true);
    world.Frame();
    auto flags = [&] {
        return std::vector<bool>{animator->GetBool("Attack"), animator->GetBool("Death"), animator->GetBool("Ade")};
    };
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true}));
    states->StartAttack();
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, false}));
    states->StartDeath();
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, false}));
    states->ExitState();
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(world.WarningCount(), 0);
}

}  // namespace
