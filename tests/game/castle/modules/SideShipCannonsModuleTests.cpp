#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/castle/modules/SideShipCannonsModule.h"
#include "tests/game/castle/modules/ArtilleryWorld.h"

using artillerytest::ArtilleryWorld;
using artillerytest::kEnemyMask;
using artillerytest::kFloorMask;
using artillerytest::Launch;
using game::Location;

namespace {

constexpr float kFrame = 0.021f;

// Ship cannons whose two zones watch 4 units around (-6, 0, 0) and (6, 0, 0), with two cannons a
// side aiming at the ground below (-6, 2, 2i) and (6, 2, 2i).
game::SideShipCannonsModule* MakeShip(ArtilleryWorld& w) {
    auto* m = w.Make<game::SideShipCannonsModule>(Location::Side);
    m->floorLayer = kFloorMask;
    m->enemyLayer = kEnemyMask;
    m->_damageRadius = 4.0f;
    m->_detectZone_Left = w.Zone(m, "ZoneL", {-6, 0, 0});
    m->_detectZone_Right = w.Zone(m, "ZoneR", {6, 0, 0});
    for (int i = 0; i < 2; ++i) {
        const float z = 2.0f * static_cast<float>(i);
        m->left_Cannons.emplace_back(w.Point(m, "CannonL", {-1, 2, z}));
        m->left_PointsShot.emplace_back(w.Point(m, "AimL", {-6, 2, z}));
        m->right_Cannons.emplace_back(w.Point(m, "CannonR", {1, 2, z}));
        m->right_PointsShot.emplace_back(w.Point(m, "AimR", {6, 2, z}));
    }
    return m;
}

struct Cycle {
    std::vector<float> cooldownStarts;
    std::vector<float> fills;

    void Attach(game::ModuleBase& m) {
        m.OnAbilityAuto.Add([this] { cooldownStarts.push_back(engine::Time::unscaledTime()); });
        m.OnProgressAbilityAuto.Add([this](float p) { fills.push_back(p); });
    }
};

// With nobody near, the module checks every half second and keeps its fill full; an enemy on the
// right alone starts, at the next check, two broadsides from both sides 0.4 s apart, and the
// cooldown starts when the salvo ends.
TEST(SideShipCannons, WaitsFullForAnEnemyThenFiresBothSides) {
    ArtilleryWorld w;
    auto* m = MakeShip(w);
    w.Mount(m, ArtilleryWorld::Stats(3, 10, 2, 1, Location::Side));
    Cycle cycle;
    cycle.Attach(*m);
    w.Run(0.02f);
    const float waitFrom = engine::Time::unscaledTime();
    ASSERT_TRUE(m->auto_activ);
    w.Run(1.2f);
    EXPECT_TRUE(w.balls.empty());
    EXPECT_TRUE(cycle.cooldownStarts.empty());
    for (float fill : cycle.fills) EXPECT_EQ(fill, 1.0f);

    w.Enemy("Right", {7, 0, 1});
    w.Run(2.0f);
    ASSERT_EQ(w.balls.size(), 2u * 4u);
    const float first = w.balls.front().time;
    EXPECT_NEAR(first - waitFrom, 1.5f, 2 * kFrame) << "picked up at the third check";
    const auto second = ArtilleryWorld::Between(w.balls, first + 0.4f - kFrame, 0.2f);
    ASSERT_EQ(second.size(), 4u);
    int left = 0;
    for (const Launch& l : w.balls) {
        left += l.target.x < 0 ? 1 : 0;
        EXPECT_EQ(l.damage, 10.0f) << "the salvo is the automatic action and deals its damage";
    }
    EXPECT_EQ(left, 4);
    ASSERT_EQ(cycle.cooldownStarts.size(), 1u);
    EXPECT_NEAR(cycle.cooldownStarts[0] - first, 0.8f, 2 * kFrame);
    EXPECT_FALSE(m->auto_activ);
}

// A dead castle ends the wait at the next check and restarts the cooldown; the revival clears the
// salvo and restarts it once more, and the module waits again when it is full.
TEST(SideShipCannons, DeathEndsTheWaitAndRevivalRestartsTheCooldown) {
    ArtilleryWorld w;
    auto* m = MakeShip(w);
    w.Mount(m, ArtilleryWorld::Stats(1, 10, 2, 1, Location::Side));
    Cycle cycle;
    cycle.Attach(*m);
    w.Run(0.3f);
    ASSERT_TRUE(m->auto_activ);
    w.castle->isDead = true;
    w.Run(0.3f);
    EXPECT_FALSE(m->auto_activ);
    ASSERT_EQ(cycle.cooldownStarts.size(), 1u);
    w.Run(2.0f);
    EXPECT_EQ(cycle.cooldownStarts.size(), 1u);

    w.castle->isDead = false;
    m->Recovery();
    EXPECT_EQ(cycle.cooldownStarts.size(), 2u);
    EXPECT_EQ(m->progressAbilityAuto, 0.0f);
    w.Run(1.1f);
    EXPECT_TRUE(m->auto_activ) << "waiting again once the cooldown is full";
    EXPECT_TRUE(w.balls.empty());
}

struct StopCase {
    const char* name;
    float enemyAt;
    std::function<void(game::SideShipCannonsModule*)> stop;
    bool backOn;
};

// Taken off or switched off while waiting or mid-salvo, nothing scheduled fires; switched back on,
// the module is not left stuck in its old salvo and fires at the next enemy.
TEST(SideShipCannons, NothingScheduledFiresOnceTakenOffOrSwitchedOff) {
    const StopCase cases[] = {
        {"disassembled while waiting", -1.0f, [](auto* m) { m->Disassembly(); }, false},
        {"disassembled mid-salvo", 0.0f, [](auto* m) { m->Disassembly(); }, false},
        {"switched off while waiting", -1.0f, [](auto* m) { m->gameObject()->SetActive(false); }, true},
        {"switched off mid-salvo", 0.0f, [](auto* m) { m->gameObject()->SetActive(false); }, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArtilleryWorld w;
        auto* m = MakeShip(w);
        w.Mount(m, ArtilleryWorld::Stats(1, 10, 3, 1, Location::Side));
        artillerytest::Foe* enemy = c.enemyAt >= 0.0f ? w.Enemy("Left", {-6, 0, 0}) : nullptr;
        w.Run(0.3f);
        const size_t fired = w.balls.size();
        EXPECT_EQ(fired > 0, enemy != nullptr);
        c.stop(m);
        if (!enemy) w.Enemy("Left", {-6, 0, 0});
        w.Run(2.0f);
        EXPECT_EQ(w.balls.size(), fired);
        EXPECT_EQ(m->PendingShots(), 0);
        if (!c.backOn) continue;
        m->gameObject()->SetActive(true);
        w.Run(0.5f);
        EXPECT_GT(w.balls.size(), fired) << "fires again once back on";
    }
}

// The manual ability has no effect of its own: a full press only starts it, and with nothing to end
// it, later presses are ignored.
TEST(SideShipCannons, AbilityOnlyStartsAndNeverEnds) {
    ArtilleryWorld w;
    auto* m = MakeShip(w);
    w.Mount(m, ArtilleryWorld::Stats(100, 0.5f, 0, 1, Location::Side));
    w.Run(0.1f);
    m->Action_Ability();
    EXPECT_TRUE(m->actionAbility);
    EXPECT_EQ(m->progressAbilityManual, 0.0f);
    w.Run(1.0f);
    EXPECT_TRUE(m->availableAbility);
    m->Action_Ability();
    EXPECT_EQ(m->progressAbilityManual, 1.0f);
    EXPECT_TRUE(w.balls.empty());
}

}  // namespace
