#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/castle/modules/BackMineModule.h"
#include "game/castle/weapon/Mine.h"
#include "tests/game/castle/modules/WeaponWorld.h"

using weapontest::Target;
using weapontest::TargetOptions;
using weapontest::WeaponWorld;

namespace {

// The grid's origin behind the castle: its rows run towards -z from here.
const engine::Vector3 kGridOrigin{0, 1, -5};

// A mine layer at the back mount with its grid origin and start point, a floor and the mine pool.
struct LayerWorld : WeaponWorld {
    game::BackMineModule* layer = nullptr;
    std::shared_ptr<game::UpgradeData_Module> record;

    explicit LayerWorld(float chargesAuto, bool floor = true, engine::Vector2 floorMin = {-50, -50},
                        int poolSize = 40) {
        AddPools(poolSize);
        if (floor) Floor(floorMin);
        record = Record(30.0f, 8.0f, game::Location::Back);
        record->damage_Auto = 10.0f;
        record->charges_Auto = chargesAuto;
        record->damage_Ability = 25.0f;
        record->charges_Ability = 4.0f;
        record->level_Automatic = 0;
        record->level_Ability = 1;
        layer = Make<game::BackMineModule>(game::Location::Back);
        layer->floorLayer = 1 << weapontest::kFloorLayer;
        engine::GameObject* grid = world.Create("Grid", layer->transform());
        grid->transform()->SetPosition(kGridOrigin);
        layer->pointsEndMine = grid->transform();
        engine::GameObject* start = world.Create("Start", layer->transform());
        start->transform()->SetPosition({0, 2, -1});
        layer->pointStartMine = start->transform();
    }

    void Fit() {
        layer->Initialize(castle, body, record);
        castle->modulesBase.emplace_back(layer);
    }

    // Grid offsets (sideways, row) of the mines handed out, in the order they were thrown.
    std::vector<engine::Vector2> Thrown(std::vector<game::Mine*>& seen) {
        for (game::Mine* mine : InUse<game::Mine>(game::PoolableType::Mine))
            if (std::find(seen.begin(), seen.end(), mine) == seen.end()) seen.push_back(mine);
        std::vector<engine::Vector2> out;
        for (game::Mine* mine : seen) {
            const engine::Vector3 p = mine->transform()->position();
            out.push_back({p.x - kGridOrigin.x, p.z - kGridOrigin.z});
        }
        return out;
    }
};

std::vector<engine::Vector2> Row(std::initializer_list<float> sideways, float row) {
    std::vector<engine::Vector2> out;
    for (float x : sideways) out.push_back({x, row});
    return out;
}

std::vector<engine::Vector2> Join(std::vector<engine::Vector2> a, const std::vector<engine::Vector2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct GridCase {
    const char* name;
    float charges;
    engine::Vector2 floorMin;
    std::vector<engine::Vector2> expected;
};

// A burst lays its mines in rows behind the castle, alternating sides at spacing 4, one every
// 0.02 s; the row length grows with the burst, and a point without ground gets no mine.
TEST(BackMineModule, LaysItsBurstInRows) {
    const GridCase cases[] = {
        {"six mines, one row", 6, {-50, -50}, Row({0, -4, 4, -8, 8, -12}, 0)},
        {"eight mines, a second row of two", 8, {-50, -50}, Join(Row({0, -4, 4, -8, 8, -12}, 0), Row({0, -4}, -4))},
        {"twelve mines, rows of eight",
         12,
         {-50, -50},
         Join(Row({0, -4, 4, -8, 8, -12, 12, -16}, 0), Row({0, -4, 4, -8}, -4))},
        {"fifteen mines, rows of ten",
         15,
         {-50, -50},
         Join(Row({0, -4, 4, -8, 8, -12, 12, -16, 16, -20}, 0), Row({0, -4, 4, -8, 8}, -4))},
        {"no ground left of the centre", 6, {-2, -50}, Row({0, 4, 8}, 0)},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayerWorld w(c.charges, true, c.floorMin);
        moduletest::Recording r;
        r.Attach(*w.layer);
        w.Fit();
        w.world.Frame();
        ASSERT_EQ(r.autoActs.size(), 1u) << "the cooldown restarts as the burst starts";
        std::vector<game::Mine*> seen;
        const int n = static_cast<int>(c.charges);
        for (int frame = 1; frame <= n + 1; ++frame) {
            w.world.Frame();
            const size_t out = w.Thrown(seen).size();
            // One grid point every 0.02 s, give or take the frame a point falls due in.
            EXPECT_LE(out, static_cast<size_t>(std::min(n, frame + 1))) << "frame " << frame;
            if (c.expected.size() == static_cast<size_t>(n)) {
                EXPECT_GE(out, static_cast<size_t>(std::min(n, frame))) << "frame " << frame;
            }
        }
        // Mines due in the same tween pass come out together, so the places are compared as a set.
        auto byPlace = [](engine::Vector2 a, engine::Vector2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; };
        std::vector<engine::Vector2> thrown = w.Thrown(seen);
        std::vector<engine::Vector2> expected = c.expected;
        std::sort(thrown.begin(), thrown.end(), byPlace);
        std::sort(expected.begin(), expected.end(), byPlace);
        ASSERT_EQ(thrown.size(), expected.size());
        for (size_t i = 0; i < thrown.size(); ++i) {
            EXPECT_NEAR(thrown[i].x, expected[i].x, 1e-4f) << "mine " << i;
            EXPECT_NEAR(thrown[i].y, expected[i].y, 1e-4f) << "mine " << i;
        }
        for (game::Mine* mine : seen) {
            EXPECT_EQ(mine->damage, 10.0f);
            EXPECT_EQ(mine->curentLvMine, 0);
            EXPECT_NEAR(mine->transform()->position().y, 0.0f, 1e-3f) << "on the ground";
        }
    }
}

// The ability throws its own charges of mines with the ability damage and level and ends once the
// burst is out; a press while it runs is ignored.
TEST(BackMineModule, AbilityThrowsItsOwnBurstThenEnds) {
    LayerWorld w(1.0f);
    w.Fit();
    w.world.Frames(3);
    std::vector<game::Mine*> seen;
    ASSERT_EQ(w.Thrown(seen).size(), 1u);
    w.layer->Action_Ability();
    EXPECT_TRUE(w.layer->actionAbility);
    w.layer->Action_Ability();
    w.world.Frames(6);
    EXPECT_FALSE(w.layer->actionAbility);
    const auto thrown = w.Thrown(seen);
    ASSERT_EQ(thrown.size(), 5u);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i]->damage, 25.0f);
        EXPECT_EQ(seen[i]->curentLvMine, 1);
        EXPECT_EQ(seen[i]->sphereCollider->radius, 3.0f);
    }
}

// Pooled mines serve every castle: each throw marks its mine with the thrower's blast layers and
// mine layer.
TEST(BackMineModule, EachThrowMarksItsMineWithTheThrowersSide) {
    LayerWorld w(1.0f);
    w.layer->explosionLayer = 1 << 9;
    w.layer->mineLayer = 11;
    w.Fit();
    w.world.Frames(3);
    std::vector<game::Mine*> seen;
    ASSERT_EQ(w.Thrown(seen).size(), 1u);
    EXPECT_EQ(seen[0]->explosionLayer.value, 1 << 9);
    EXPECT_EQ(seen[0]->gameObject()->layer(), 11);
}

// Taken off or switched off mid-burst, the layer throws no further mine, and a running ability is
// not left running for good.
TEST(BackMineModule, PendingThrowsDieWithTheLayer) {
    for (bool disassembled : {true, false}) {
        SCOPED_TRACE(disassembled ? "disassembled" : "switched off");
        LayerWorld w(1.0f);
        w.record->charges_Ability = 12.0f;
        w.Fit();
        w.world.Frames(3);
        std::vector<game::Mine*> seen;
        ASSERT_EQ(w.Thrown(seen).size(), 1u);
        w.layer->Action_Ability();
        w.world.Frame();
        const size_t before = w.Thrown(seen).size();
        ASSERT_LT(before, 13u);
        w.castle->modulesBase.clear();
        if (disassembled) {
            w.layer->Disassembly();
        } else {
            w.layer->gameObject()->SetActive(false);
        }
        w.world.Seconds(1.0f);
        EXPECT_EQ(w.Thrown(seen).size(), before);
        if (!disassembled) {
            EXPECT_FALSE(w.layer->actionAbility);
        }
    }
}

// With every pooled mine out, a burst takes the mines that have waited longest and lays them anew,
// so it lays all its mines; once full the pool is not asked again, so it warns no more.
TEST(BackMineModule, AFullPoolGivesUpItsLongestWaitingMines) {
    LayerWorld w(6.0f, true, {-50, -50}, 8);
    w.Fit();
    w.world.Seconds(3.0f);
    const std::vector<game::Mine*> first = w.InUse<game::Mine>(game::PoolableType::Mine);
    ASSERT_EQ(first.size(), 6u);
    for (game::Mine* mine : first) ASSERT_TRUE(mine->IsArmed());

    int warnings = 0;
    for (int burst = 1; burst <= 3; ++burst) {
        SCOPED_TRACE(burst);
        if (burst == 2) warnings = w.world.WarningCount();
        w.castle->transform()->SetPosition({0, 0, 10.0f * static_cast<float>(burst)});
        w.layer->Action_Auto();
        w.world.Seconds(3.0f);
        int here = 0;
        for (game::Mine* mine : w.InUse<game::Mine>(game::PoolableType::Mine))
            here += std::abs(mine->transform()->position().z - (kGridOrigin.z + 10.0f * float(burst))) < 0.5f &&
                    mine->IsArmed();
        EXPECT_EQ(here, 6);
    }
    EXPECT_EQ(w.InUse<game::Mine>(game::PoolableType::Mine).size(), 8u);
    EXPECT_EQ(w.world.WarningCount(), warnings);
}

// A lone mine thrown on the floor, its trigger radius 1.5 at level 0 and 3 at level 1.
struct MineWorld : WeaponWorld {
    game::Mine* mine = nullptr;
    engine::GameObject* start = nullptr;

    explicit MineWorld(int poolSize = 5) {
        AddPools(poolSize);
        Floor();
        start = world.Create("Start");
        start->transform()->SetPosition({0, 2, 0});
    }

    game::Mine* Throw(engine::Vector3 at, int level = 0, float damage = 30.0f) {
        mine = pools->Get<game::Mine>(game::PoolableType::Mine);
        mine->ShotMine(start->transform(), at, damage, 0.5f, 2.0f, level);
        return mine;
    }
};

// The mine flies its arc from the start point to its spot and only arms when it lands; a level past
// the mine's lists takes their last entry.
TEST(Mine, FliesToItsSpotThenArms) {
    for (int level : {0, 1, 7}) {
        SCOPED_TRACE(level);
        MineWorld w;
        game::Mine* mine = w.Throw({3, 0, 4}, level);
        EXPECT_EQ(mine->transform()->position(), engine::Vector3(3, 0, 4));
        ASSERT_TRUE(mine->vizualMin);
        EXPECT_EQ(mine->vizualMin->position(), engine::Vector3(0, 2, 0));
        EXPECT_FALSE(mine->sphereCollider->enabled());
        float highest = 0.0f;
        for (int i = 0; i < 30; ++i) {
            w.world.Frame();
            highest = std::max(highest, mine->vizualMin->position().y);
            if (mine->IsArmed()) break;
        }
        EXPECT_GT(highest, 2.0f) << "an arc, not a slide";
        ASSERT_TRUE(mine->IsArmed());
        EXPECT_TRUE(mine->sphereCollider->enabled());
        EXPECT_EQ(mine->vizualMin->position(), engine::Vector3(3, 0, 4));
        EXPECT_EQ(mine->sphereCollider->radius, level == 0 ? 1.5f : 3.0f);
        EXPECT_EQ(mine->vizualMin.Get(), mine->min_LV[level == 0 ? 0 : 1].Get());
    }
}

struct BlastCase {
    const char* name;
    // Where the visitors stand when they touch the armed mine.
    std::vector<engine::Vector3> visitors;
    // Where they stand when the fuse runs out.
    std::vector<engine::Vector3> atBlast;
    // Extra colliders on the first visitor.
    int extraColliders;
    std::vector<size_t> hits;
};

// Touched, the mine lights one fuse and blows up 2 s later, hitting once per entity collider still
// within the level's radius.
TEST(Mine, BlowsUpTwoSecondsAfterTheFirstTouch) {
    const BlastCase cases[] = {
        {"one enemy that stays", {{0, 0.5f, 0.5f}}, {{0, 0.5f, 0.5f}}, 0, {1}},
        {"one enemy that walks out of reach", {{0, 0.5f, 0.5f}}, {{0, 0.5f, 8}}, 0, {0}},
        {"two enemies at once light one fuse",
         {{0, 0.5f, 0.5f}, {0.5f, 0.5f, 0}},
         {{0, 0.5f, 0.5f}, {0.5f, 0.5f, 0}},
         0,
         {1, 1}},
        {"an enemy with two colliders is hit twice", {{0, 0.5f, 0.5f}}, {{0, 0.5f, 0.5f}}, 1, {2}},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        MineWorld w;
        game::Mine* mine = w.Throw({0, 0, 0});
        w.world.Seconds(0.6f);
        ASSERT_TRUE(mine->IsArmed());

        std::vector<Target*> visitors;
        for (size_t i = 0; i < c.visitors.size(); ++i)
            visitors.push_back(w.AddTarget("Visitor" + std::to_string(i), c.visitors[i]));
        for (int k = 0; k < c.extraColliders; ++k)
            visitors[0]->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        w.world.Frame();
        ASSERT_TRUE(mine->FuseLit());
        const float lit = engine::Time::unscaledTime();
        EXPECT_FALSE(mine->sphereCollider->enabled());
        for (size_t i = 0; i < visitors.size(); ++i) visitors[i]->transform()->SetPosition(c.atBlast[i]);

        w.world.Seconds(1.9f);
        for (Target* v : visitors) EXPECT_TRUE(v->hits.empty());
        w.world.Seconds(0.2f);
        for (size_t i = 0; i < visitors.size(); ++i) {
            ASSERT_EQ(visitors[i]->hits.size(), c.hits[i]) << "visitor " << i;
            for (const auto& [time, amount] : visitors[i]->hits) {
                EXPECT_EQ(amount, 30.0f);
                EXPECT_NEAR(time - lit, 2.0f, 0.03f);
            }
        }
        EXPECT_TRUE(mine->gameObject()->activeSelf()) << "the blast shows for 5 s";
        w.world.Seconds(5.1f);
        EXPECT_FALSE(mine->gameObject()->activeSelf());
    }
}

// However many colliders stand in the blast, it hits at most twenty of them.
TEST(Mine, BlastHitsAtMostTwentyColliders) {
    MineWorld w;
    game::Mine* mine = w.Throw({0, 0, 0}, 1);
    w.world.Seconds(0.6f);
    std::vector<Target*> crowd;
    for (int i = 0; i < 25; ++i) {
        const float angle = static_cast<float>(i) * 0.25f;
        crowd.push_back(w.AddTarget("Crowd", {std::cos(angle) * 1.5f, 0.5f, std::sin(angle) * 1.5f}));
    }
    w.world.Seconds(2.2f);
    ASSERT_FALSE(mine->IsArmed());
    size_t total = 0;
    for (Target* t : crowd) total += t->hits.size();
    EXPECT_EQ(total, 20u);
}

// A mine switched off with its fuse burning goes back to its pool with nothing left of that fuse:
// thrown again, it never blows up from the old contact and its skin starts from rest.
TEST(Mine, ReusedMidFuseKeepsNothingOfTheOldFuse) {
    MineWorld w(1);
    game::Mine* mine = w.Throw({0, 0, 0});
    w.world.Seconds(0.6f);
    Target* visitor = w.AddTarget("Visitor", {0, 0.5f, 0.5f});
    w.world.Seconds(1.7f);
    ASSERT_TRUE(mine->FuseLit());
    EXPECT_GT(mine->skin->localScale().x, 1.2f);
    mine->gameObject()->SetActive(false);
    w.world.Frames(2);

    visitor->transform()->SetPosition({20, 0.5f, 20});
    ASSERT_EQ(w.Throw({10, 0, 10}), mine) << "the same pooled mine again";
    EXPECT_EQ(mine->skin->localScale(), engine::Vector3(1.0f));
    EXPECT_FALSE(mine->FuseLit());
    w.world.Seconds(1.0f);
    EXPECT_TRUE(mine->IsArmed());
    EXPECT_TRUE(visitor->hits.empty());
    for (const auto& effect : mine->vfxExplosion_Lv) EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace
