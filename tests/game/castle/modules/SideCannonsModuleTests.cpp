#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/castle/modules/SideCannonsModule.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Broadside.h"
#include "tests/game/castle/modules/ArtilleryWorld.h"

using artillerytest::ArtilleryWorld;
using artillerytest::kEnemyMask;
using artillerytest::kFloorMask;
using artillerytest::Launch;
using game::Location;

namespace {

constexpr float kFrame = 0.021f;

// Walks its object along x at a steady speed.
class Walker : public engine::Behaviour {
public:
    float speed = 2.0f;

protected:
    void Update() override {
        transform()->SetPosition(transform()->position() + engine::Vector3(speed * engine::Time::deltaTime(), 0, 0));
    }
};

// Side cannons with two automatic muzzles, blank-shot points either side, and `cannons` broadside
// cannons per side; left cannon i aims at the ground below (-6, 2, 2i), right cannon i below (6, 2, 2i).
game::SideCannonsModule* MakeCannons(ArtilleryWorld& w, int cannons = 0) {
    auto* m = w.Make<game::SideCannonsModule>(Location::Side);
    m->floorLayer = kFloorMask;
    m->enemyLayer = kEnemyMask;
    m->_detectZone = w.Zone(m, "Zone");
    m->_arrows = {w.Point(m, "MuzzleL", {-1, 2, 0}), w.Point(m, "MuzzleR", {1, 2, 0})};
    m->pointA = w.Point(m, "A", {-4, 2, 0});
    m->pointB = w.Point(m, "B", {4, 2, 0});
    for (int i = 0; i < cannons; ++i) {
        const float z = 2.0f * static_cast<float>(i);
        m->left_Cannons.emplace_back(w.Point(m, "CannonL", {-1, 2, z}));
        m->left_PointsShot.emplace_back(w.Point(m, "AimL", {-6, 2, z}));
        m->right_Cannons.emplace_back(w.Point(m, "CannonR", {1, 2, z}));
        m->right_PointsShot.emplace_back(w.Point(m, "AimR", {6, 2, z}));
    }
    return m;
}

// Launches grouped by real time, in order.
std::vector<std::vector<Launch>> ByTime(const std::vector<Launch>& all) {
    std::map<int, std::vector<Launch>> grouped;
    for (const Launch& l : all) grouped[static_cast<int>(std::lround(l.time * 1000.0f))].push_back(l);
    std::vector<std::vector<Launch>> out;
    for (auto& [t, group] : grouped) out.push_back(group);
    return out;
}

float Dist(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct AutoCase {
    const char* name;
    bool enemy;
    bool blankShot;
    engine::Vector3 pointB;
    std::vector<engine::Vector3> blankTargets;
};

// Three automatic shots 0.4 s apart on real time (the game runs at half speed here), the cooldown
// started at the first: a pair at the walking enemy's position of the moment, else one ball at the
// ground below each blank point, a point without ground in reach of the 20-unit ray skipping its ball.
TEST(SideCannons, AutomaticShotsEveryFourTenthsOfARealSecond) {
    const AutoCase cases[] = {
        {"enemy in range", true, true, {4, 2, 0}, {}},
        {"blank shots at the ground", false, true, {4, 2, 0}, {{-4, 0, 0}, {4, 0, 0}}},
        {"blank shots off", false, false, {4, 2, 0}, {}},
        {"no floor below point B", false, true, {250, 2, 0}, {{-4, 0, 0}}},
        {"floor below point B out of the ray's reach", false, true, {4, 21, 0}, {{-4, 0, 0}}},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArtilleryWorld w;
        engine::Time::SetTimeScale(0.5f);
        if (c.enemy) w.Enemy("Enemy", {3, 0, 6})->gameObject()->AddComponent<Walker>();
        auto* m = MakeCannons(w);
        m->blankShot = c.blankShot;
        m->pointB->SetPosition(c.pointB);
        w.Mount(m, ArtilleryWorld::Stats(10, 10, 3, 1, Location::Side));
        std::vector<float> cooldownStarts;
        m->OnAbilityAuto.Add([&] { cooldownStarts.push_back(engine::Time::unscaledTime()); });
        w.Run(2.0f);
        engine::Time::SetTimeScale(1.0f);

        ASSERT_EQ(cooldownStarts.size(), 1u);
        const size_t perShot = c.enemy ? 2 : c.blankTargets.size();
        if (perShot == 0) {
            EXPECT_TRUE(w.balls.empty());
            continue;
        }
        const auto shots = ByTime(w.balls);
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_NEAR(shots[0][0].time, cooldownStarts[0], kFrame);
        for (size_t k = 0; k < shots.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(shots[k][0].time - shots[0][0].time, 0.4f * static_cast<float>(k), kFrame);
            ASSERT_EQ(shots[k].size(), perShot);
            for (size_t b = 0; b < perShot; ++b) {
                const Launch& l = shots[k][b];
                if (c.enemy) {
                    EXPECT_LT(Dist(l.target, shots[k][0].target), 1e-4f) << "both balls of a pair share the aim";
                    // The enemy walks 2 units a game second, 0.2 between shots at half speed.
                    EXPECT_NEAR(l.target.x - shots[0][0].target.x, 0.4f * static_cast<float>(k), 0.03f);
                } else {
                    const bool known =
                        std::any_of(c.blankTargets.begin(), c.blankTargets.end(),
                                    [&l](const engine::Vector3& t) { return Dist(l.target, t) < 1e-3f; });
                    EXPECT_TRUE(known);
                    // The ball below point A leaves from muzzle 0, the one below point B from muzzle 1.
                    EXPECT_LT(Dist(l.start, {l.target.x < 0 ? -1.0f : 1.0f, 2, 0}), 1e-3f);
                }
            }
        }
        if (c.enemy) {
            const float gap = Dist(shots[0][0].start, shots[0][1].start);
            EXPECT_NEAR(gap, 2.0f, 1e-3f) << "the pair leaves from the two muzzles";
        }
    }
}

// The stagger of one side's cannons by index.
TEST(SideCannons, BroadsideStaggerByCannonIndex) {
    const std::pair<int, float> cases[] = {{0, 0.0f},  {1, 0.05f}, {2, 0.05f}, {3, 0.10f}, {4, 0.10f},
                                           {5, 0.15f}, {6, 0.15f}, {7, 0.20f}, {8, 0.20f}, {15, 0.20f}};
    for (const auto& [index, delay] : cases) EXPECT_FLOAT_EQ(game::Broadside::StaggerDelay(index), delay) << index;
}

// Two broadsides of eight cannons a side, 0.4 s apart, each cannon after its stagger; a cannon whose
// aiming point has no ground in reach stays silent; the ability ends at 0.8 s and a press before
// then does nothing.
TEST(SideCannons, AbilityFiresStaggeredBroadsidesThenEnds) {
    ArtilleryWorld w;
    auto* m = MakeCannons(w, 8);
    m->left_PointsShot[5]->SetPosition({-6, 30, 10});
    auto* visuals = w.world.Create("Visuals", m->transform())->AddComponent<game::VisualAbilities>();
    m->_visualAbilities = visuals;
    int shown = 0, fired = 0, hidden = 0;
    visuals->anim_Showing.AddListener([&] { ++shown; });
    visuals->anim_Ability.AddListener([&] { ++fired; });
    visuals->anim_Hiding.AddListener([&] { ++hidden; });
    w.Mount(m, ArtilleryWorld::Stats(100, 10, 0, 2, Location::Side));
    w.Run(0.1f);
    EXPECT_EQ(shown, 1);

    const float press = engine::Time::unscaledTime();
    m->Action_Ability();
    EXPECT_TRUE(m->actionAbility);
    EXPECT_EQ(m->progressAbilityManual, 0.0f);
    w.Run(0.5f);
    m->Action_Ability();
    w.Run(0.28f);
    EXPECT_TRUE(m->actionAbility);
    w.Run(0.04f);
    EXPECT_FALSE(m->actionAbility);
    EXPECT_EQ(hidden, 1);
    w.Run(0.5f);

    EXPECT_EQ(fired, 2);
    ASSERT_EQ(w.balls.size(), 2u * (7u + 8u));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto broadside = ArtilleryWorld::Between(w.balls, press + 0.4f * static_cast<float>(k), 0.3f);
        ASSERT_EQ(broadside.size(), 15u);
        float first = 1e9f;
        for (const Launch& l : broadside) first = std::min(first, l.time);
        EXPECT_NEAR(first - press, 0.4f * static_cast<float>(k), 2 * kFrame);
        for (const Launch& l : broadside) {
            const int index = static_cast<int>(std::lround(l.target.z / 2.0f));
            SCOPED_TRACE(index);
            EXPECT_NE(l.target.x < 0 ? index : -1, 5) << "the left cannon without ground fired";
            EXPECT_NEAR(std::abs(l.target.x), 6.0f, 1e-3f);
            EXPECT_NEAR(l.time - first, game::Broadside::StaggerDelay(index), kFrame);
            EXPECT_LT(Dist(l.start, {l.target.x < 0 ? -1.0f : 1.0f, 2, l.target.z}), 1e-3f);
        }
    }
}

struct GoneCase {
    const char* name;
    std::function<void(ArtilleryWorld&, game::SideCannonsModule*)> takeAway;
};

// Shots, broadsides and single cannons still waiting when the module is taken off, destroyed or
// switched off never fire; the balls already in the air fly on.
TEST(SideCannons, NothingScheduledFiresOnceTheModuleIsGone) {
    const GoneCase cases[] = {
        {"disassembled", [](ArtilleryWorld&, game::SideCannonsModule* m) { m->Disassembly(); }},
        {"destroyed", [](ArtilleryWorld&, game::SideCannonsModule* m) { engine::Destroy(m->gameObject()); }},
        {"switched off", [](ArtilleryWorld&, game::SideCannonsModule* m) { m->gameObject()->SetActive(false); }},
        {"disabled", [](ArtilleryWorld&, game::SideCannonsModule* m) { m->SetEnabled(false); }},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArtilleryWorld w;
        auto* m = MakeCannons(w, 8);
        w.Mount(m, ArtilleryWorld::Stats(100, 10, 3, 3, Location::Side));
        w.Run(0.06f);
        ASSERT_EQ(w.balls.size(), 2u) << "the first automatic pair";
        m->Action_Ability();
        w.Run(0.08f);
        const size_t fired = w.balls.size();
        ASSERT_GT(fired, 2u);
        ASSERT_LT(fired, 2u + 16u) << "the first broadside is still under way";
        const bool stays = std::string(c.name) != "destroyed";
        c.takeAway(w, m);
        if (stays) {
            EXPECT_EQ(m->PendingShots(), 0);
        }
        w.Run(2.0f);
        EXPECT_EQ(w.balls.size(), fired);
        if (stays && std::string(c.name) != "disassembled") {
            EXPECT_FALSE(m->actionAbility) << "an ability cut short is not left running";
        }
        EXPECT_EQ(w.world.ErrorCount(), 0);
    }
}

// The global pause holds the salvo's remaining shots and pushes the automatic cooldown back by its
// length.
TEST(SideCannons, PauseHoldsTheSalvoAndShiftsTheCooldown) {
    ArtilleryWorld w;
    auto* m = MakeCannons(w);
    w.Mount(m, ArtilleryWorld::Stats(4, 10, 3, 1, Location::Side));
    std::vector<float> cooldownStarts;
    m->OnAbilityAuto.Add([&] { cooldownStarts.push_back(engine::Time::unscaledTime()); });
    w.Run(0.5f);
    ASSERT_EQ(ByTime(w.balls).size(), 2u);
    // What the global pause does that the module sees: castles stop ticking, tweens hold, Pause(true).
    engine::Tween::SetTimeScale(0.0f);
    w.SetPaused(true);
    w.Run(3.0f);
    EXPECT_EQ(ByTime(w.balls).size(), 2u) << "no shot during the pause";
    engine::Tween::SetTimeScale(1.0f);
    w.SetPaused(false);
    w.Run(5.0f);
    const auto shots = ByTime(w.balls);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_NEAR(shots[2][0].time - shots[0][0].time, 0.8f + 3.0f, 2 * kFrame);
    ASSERT_EQ(cooldownStarts.size(), 2u);
    EXPECT_NEAR(cooldownStarts[1] - cooldownStarts[0], 4.0f + 3.0f, 2 * kFrame);
}

// With fewer muzzles or aiming points than the shots need, the shots that have one still fire.
TEST(SideCannons, MissingMuzzlesAndAimingPointsSilenceOnlyTheirShots) {
    ArtilleryWorld w;
    w.Enemy("Enemy", {3, 0, 6});
    auto* m = MakeCannons(w, 4);
    m->_arrows.resize(1);
    m->left_PointsShot.resize(2);
    m->right_PointsShot.clear();
    w.Mount(m, ArtilleryWorld::Stats(100, 10, 1, 1, Location::Side));
    w.Run(0.1f);
    EXPECT_EQ(w.balls.size(), 1u);
    m->Action_Ability();
    w.Run(0.5f);
    EXPECT_EQ(w.balls.size(), 1u + 2u);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

}  // namespace
