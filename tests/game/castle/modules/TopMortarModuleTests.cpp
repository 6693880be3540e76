#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/modules/TopMortarModule.h"
#include "game/castle/weapon/AttackZone.h"
#include "game/castle/weapon/MortarCore.h"
#include "tests/game/castle/modules/ArtilleryWorld.h"

using artillerytest::ArtilleryWorld;
using artillerytest::Foe;
using artillerytest::kEnemyMask;
using artillerytest::kFloorMask;
using artillerytest::Launch;
using game::Location;

namespace {

constexpr float kFrame = 0.021f;

// A mortar whose muzzle stands 3 units above the module, scanning 10 units around, with ability
// circles of radius 4, 6 and 8 by level.
game::TopMortarModule* MakeMortar(ArtilleryWorld& w) {
    auto* m = w.Make<game::TopMortarModule>(Location::Top);
    m->_detectZone = w.Zone(m, "Zone");
    m->_detectRadius = 10.0f;
    m->_pointMortar = w.Point(m, "Muzzle", {0, 3, 0});
    m->flightTime = 1.0f;
    m->arcHeight = 2.0f;
    m->floorLayer = kFloorMask;
    m->explosionLayer = kEnemyMask;
    m->_radiusZoneAbil = {4.0f, 6.0f, 8.0f};
    return m;
}

float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::vector<game::AttackZone*> ShownCircles(ArtilleryWorld& w) {
    std::vector<game::AttackZone*> out;
    for (game::AttackZone* z : w.Pooled<game::AttackZone>(game::PoolableType::AttackZone))
        if (z->gameObject()->activeSelf()) out.push_back(z);
    return out;
}

// The automatic shell goes to the enemy with the most lives, wherever it stands, and restarts the
// cooldown when it leaves.
TEST(TopMortar, AutomaticShellGoesToTheStrongest) {
    ArtilleryWorld w;
    w.Enemy("Weak", {2, 0, 0}, 30.0f);
    w.Enemy("Strong", {-8, 0, 3}, 50.0f);
    auto* m = MakeMortar(w);
    w.Mount(m, ArtilleryWorld::Stats(10, 10, 1, 1, Location::Top));
    moduletest::Recording r;
    r.Attach(*m);
    w.Run(0.1f);
    ASSERT_EQ(w.shells.size(), 1u);
    EXPECT_EQ(w.shells[0].target, engine::Vector3(-8, 0, 3));
    EXPECT_EQ(w.shells[0].start, engine::Vector3(0, 3, 0));
    EXPECT_EQ(r.autoActs.size(), 1u);
}

// With nothing in range the mortar retries every half second with its fill full, fires as soon as
// an enemy is in range at a retry, and its cooldown starts at that shot. A revival during the wait
// leaves one retry chain, not two.
TEST(TopMortar, RetriesUntilAnEnemyIsInRange) {
    for (bool revived : {false, true}) {
        SCOPED_TRACE(revived ? "revived while waiting" : "waiting");
        ArtilleryWorld w;
        auto* m = MakeMortar(w);
        w.Mount(m, ArtilleryWorld::Stats(10, 10, 1, 1, Location::Top));
        std::vector<float> cooldownStarts;
        m->OnAbilityAuto.Add([&] { cooldownStarts.push_back(engine::Time::unscaledTime()); });
        std::vector<float> fills;
        m->OnProgressAbilityAuto.Add([&](float p) { fills.push_back(p); });
        w.Run(0.02f);
        const float waitFrom = engine::Time::unscaledTime();
        w.Run(0.6f);
        if (revived) m->Recovery();
        w.Run(0.6f);
        EXPECT_TRUE(w.shells.empty());
        for (float f : fills) EXPECT_EQ(f, 1.0f);
        w.Enemy("Late", {4, 0, 4});
        w.Run(2.0f);
        ASSERT_EQ(w.shells.size(), 1u);
        if (!revived) {
            EXPECT_NEAR(w.shells[0].time - waitFrom, 1.5f, kFrame);
        }
        ASSERT_EQ(cooldownStarts.size(), 1u);
        EXPECT_NEAR(cooldownStarts[0], w.shells[0].time, 1e-4f);
    }
}

// Five ability shells 0.15 s apart, every one inside 0.9 of the level's circle around the ground
// below the muzzle at the press, wherever the castle goes afterwards; the circle shows until the
// ability ends at 2.75 s. With no ground below, there is neither circle nor shell.
TEST(TopMortar, AbilityRainsShellsInsideTheCircle) {
    for (bool ground : {true, false}) {
        SCOPED_TRACE(ground ? "over the floor" : "over nothing");
        ArtilleryWorld w;
        if (!ground) w.floor->SetActive(false);
        auto* m = MakeMortar(w);
        auto record = ArtilleryWorld::Stats(100, 10, 1, 5, Location::Top);
        record->level_Ability = 1;
        w.Mount(m, record);
        w.Run(0.1f);
        const float press = engine::Time::unscaledTime();
        m->Action_Ability();
        ASSERT_TRUE(m->actionAbility);
        w.castle->transform()->SetPosition({20, 0, 0});
        w.Run(2.7f);
        EXPECT_TRUE(m->actionAbility);
        EXPECT_EQ(ShownCircles(w).size(), ground ? 1u : 0u);
        w.Run(0.1f);
        EXPECT_FALSE(m->actionAbility);
        EXPECT_TRUE(ShownCircles(w).empty());

        if (!ground) {
            EXPECT_TRUE(w.shells.empty());
            continue;
        }
        ASSERT_EQ(w.shells.size(), 5u);
        for (size_t k = 0; k < w.shells.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(w.shells[k].time - w.shells[0].time, 0.15f * static_cast<float>(k), kFrame);
            EXPECT_LE(Flat(w.shells[k].target, {0, 0, 0}), 0.9f * 6.0f + 1e-4f);
            EXPECT_NEAR(w.shells[k].target.y, 0.0f, 0.01f);
        }
        EXPECT_NEAR(w.shells[0].time - press, 0.0f, 2 * kFrame);
    }
}

// Over many draws the rain covers the whole disc evenly: as many shells in the inner half of the
// area as in the outer.
TEST(TopMortar, RainSpreadsEvenlyOverTheDisc) {
    ArtilleryWorld w;
    auto* m = MakeMortar(w);
    w.Mount(m, ArtilleryWorld::Stats(100, 10, 1, 400, Location::Top));
    w.Run(0.1f);
    m->Action_Ability();
    w.Run(61.0f);
    ASSERT_EQ(w.shells.size(), 400u);
    const float radius = 0.9f * 4.0f;
    int inner = 0;
    for (const Launch& s : w.shells) {
        const float d = Flat(s.target, {0, 0, 0});
        EXPECT_LE(d, radius + 1e-4f);
        inner += d < radius / std::sqrt(2.0f) ? 1 : 0;
    }
    EXPECT_NEAR(inner, 200, 40);
}

// A shell that touches an enemy in flight explodes there without a crater; a landing shell shows
// its level's crater; the explosion hurts every collider's entity within its level's radius, an
// entity with two colliders twice. Five real seconds later the shell is reset and switched off.
TEST(TopMortar, ShellExplodesOnContactOrLanding) {
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "touches an enemy" : "lands");
        ArtilleryWorld w;
        Foe* blocker = blocked ? w.Enemy("Blocker", {5, 0.5f, 0}, 100.0f, 1.0f) : nullptr;
        Foe* twice = w.Enemy("TwoColliders", {10, 0, 2.9f}, 100.0f, 0.05f, {{0, 0, 0.04f}});
        engine::GameObject* muzzle = w.world.Create("Muzzle");
        muzzle->transform()->SetPosition({0, 1, 0});
        auto* shell = w.pools->Get<game::MortarCore>(game::PoolableType::MortarCore);
        ASSERT_NE(shell, nullptr);
        shell->Shot(kEnemyMask, muzzle->transform(), {10, 0, 0}, 10.0f, 1.0f, 0.0f, 1);
        EXPECT_TRUE(shell->core_LV[1]->gameObject()->activeSelf());
        EXPECT_TRUE(shell->skin_LV[1]->gameObject()->activeSelf());
        EXPECT_TRUE(shell->meshRenderer_pointer[1]->enabled());
        EXPECT_FALSE(shell->meshRenderer_pointer[0]->enabled());
        w.Run(1.2f);

        EXPECT_FALSE(shell->IsFlying());
        EXPECT_FALSE(shell->core_LV[1]->gameObject()->activeSelf());
        EXPECT_TRUE(shell->vfxExplosion_Lv[1]->gameObject()->activeSelf());
        EXPECT_FALSE(shell->meshRenderer_pointer[1]->enabled());
        EXPECT_EQ(shell->meshRenderer_Crater[1]->enabled(), !blocked);
        if (blocked) {
            EXPECT_LT(shell->transform()->position().x, 7.0f);
            EXPECT_LT(blocker->lives, 100.0f);
            EXPECT_EQ(twice->lives, 100.0f);
        } else {
            EXPECT_EQ(twice->lives, 80.0f);
        }
        w.Run(5.0f);
        EXPECT_FALSE(shell->gameObject()->activeSelf());
        for (int lv = 0; lv < artillerytest::kLevels; ++lv) {
            EXPECT_FALSE(shell->core_LV[lv]->gameObject()->activeSelf());
            EXPECT_FALSE(shell->skin_LV[lv]->gameObject()->activeSelf());
            EXPECT_FALSE(shell->vfxExplosion_Lv[lv]->gameObject()->activeSelf());
            EXPECT_FALSE(shell->meshRenderer_pointer[lv]->enabled());
            EXPECT_FALSE(shell->meshRenderer_Crater[lv]->enabled());
        }
    }
}

// Levels past a template's lists fly as its highest level, and an ability level past the circle
// list uses the largest circle; nothing breaks.
TEST(TopMortar, LevelsPastTheTemplatesListsUseTheLastEntry) {
    ArtilleryWorld w;
    auto* m = MakeMortar(w);
    auto record = ArtilleryWorld::Stats(100, 10, 1, 30, Location::Top);
    record->level_Ability = 9;
    record->level_Automatic = 7;
    w.Mount(m, record);
    w.Run(0.1f);
    m->Action_Ability();
    w.Run(5.0f);
    ASSERT_EQ(w.shells.size(), 30u);
    float farthest = 0.0f;
    for (const Launch& s : w.shells) farthest = std::max(farthest, Flat(s.target, {0, 0, 0}));
    EXPECT_LE(farthest, 0.9f * 8.0f + 1e-4f);
    EXPECT_GT(farthest, 0.9f * 6.0f);
    for (game::MortarCore* s : w.Pooled<game::MortarCore>(game::PoolableType::MortarCore)) {
        if (s->gameObject()->activeSelf()) {
            EXPECT_EQ(s->curentLvMine, artillerytest::kLevels - 1);
        }
    }
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

struct StopCase {
    const char* name;
    std::function<void(game::TopMortarModule*)> stop;
};

// Taken off or switched off during the rain, no more shells fall and the circle goes at once;
// switched back on, the ability is not left running.
TEST(TopMortar, NothingScheduledFallsOnceTakenOffOrSwitchedOff) {
    const StopCase cases[] = {
        {"disassembled", [](auto* m) { m->Disassembly(); }},
        {"switched off", [](auto* m) { m->gameObject()->SetActive(false); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArtilleryWorld w;
        auto* m = MakeMortar(w);
        w.Mount(m, ArtilleryWorld::Stats(100, 10, 1, 5, Location::Top));
        w.Run(0.1f);
        m->Action_Ability();
        w.Run(0.2f);
        const size_t fallen = w.shells.size();
        ASSERT_EQ(fallen, 2u);
        ASSERT_EQ(ShownCircles(w).size(), 1u);
        c.stop(m);
        EXPECT_TRUE(ShownCircles(w).empty());
        EXPECT_EQ(m->PendingShots(), 0);
        w.Run(3.0f);
        EXPECT_EQ(w.shells.size(), fallen);
        if (std::string(c.name) == "switched off") {
            m->gameObject()->SetActive(true);
            EXPECT_FALSE(m->actionAbility);
        }
    }
}

}  // namespace
