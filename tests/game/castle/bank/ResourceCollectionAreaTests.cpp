/*
 * Runs gold deliveries from the castle's tank to a collection area in a BankWorld and checks the
 * tank, label, coin timing, castle freeze and camera as simulated time advances. A delivery is
 * started either by calling Animation directly or by moving the area onto the castle, so that
 * contact starts it. The started, stopped and achieved counters in the world show how often each
 * stage was reached. Between those points the tests step time with Run, because gold is deducted
 * at once while coins, label and release follow over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BankWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using banktest::BankWorld;
using game::CurrencyCost;
using game::PoolableType;

// The coins delivered are the smaller of goal and load, and coin i lands at 0.01 + 0.1 * i + 0.2.
// The castle is let go 0.1 s after the last landing: four coins end at 0.51, so release is at
// 0.61. With no coins the release still comes at 0.21.
TEST(Delivery, FliesTheCarriedGoldUpToTheGoalCountsDownAndReleasesTheCastle) {
    struct Case {
        int goal;
        int carried;
        int coins;
        const char* labelAfter;
        int achieved;
        float releaseAt;
    };
    const Case cases[] = {
        {10, 4, 4, "6", 0, 0.41f + 0.2f},
        {10, 15, 10, "0", 1, 1.01f + 0.2f},
        {10, 0, 0, "10", 0, 0.01f + 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carried << " carried for a goal of " << c.goal);
        BankWorld w;
        w.SetGoal(c.goal);
        EXPECT_EQ(w.label->text, std::to_string(c.goal));
        if (c.carried > 0) w.castle->AddResource({c.carried, 0, 0});
        const float start = engine::Time::time();

        w.area->Animation();
        EXPECT_EQ(w.started, 1);
        EXPECT_TRUE(w.CastleFrozen());
        EXPECT_TRUE(w.area->isAnimation);
        // The delivered gold leaves the tank at once; its pieces leave the stack coin by coin.
        EXPECT_EQ(w.tank->AvailableCurrency().gold, c.carried - c.coins);

        // The two runs bracket the release: 0.04 s before it the castle must still be held, and
        // 0.02 s after it must be free.
        w.Run(c.releaseAt - 0.04f);
        EXPECT_TRUE(w.CastleFrozen());
        EXPECT_EQ(w.stopped, 0);
        w.Run(0.06f);
        EXPECT_FALSE(w.CastleFrozen());
        EXPECT_EQ(w.stopped, 1);
        EXPECT_FALSE(w.area->isAnimation);

        const std::vector<float> landed = w.ShotTimes("deliver");
        ASSERT_EQ(landed.size(), size_t(c.coins));
        for (size_t i = 0; i < landed.size(); ++i)
            EXPECT_NEAR(landed[i] - start, 0.01f + 0.1f * float(i) + 0.2f, 0.03f) << i;
        EXPECT_EQ(w.label->text, c.labelAfter);
        EXPECT_EQ(w.area->ResourcesNeeded.gold, c.goal - c.coins);
        EXPECT_EQ(w.achieved, c.achieved);
        EXPECT_EQ(w.tank->resource.size(), size_t(c.carried - c.coins));
        w.Run(0.1f);
        EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 0);
        // The total stays at what AddResource handed in, so the delivery coins have added nothing
        // to it on their flight.
        EXPECT_EQ(w.PaidTotal(), CurrencyCost(c.carried, 0, 0));
    }
}

// Ten of the 15 gold go to the goal, so banking finds 5 gold and the 2 rubies the goal never asked
// for.
TEST(Delivery, BankingAfterADeliveryPaysOnlyWhatWasNotDelivered) {
    BankWorld w;
    w.SetGoal(10);
    w.castle->AddResource({15, 2, 0});
    w.area->Animation();
    w.Run(1.5f);
    w.bank->DumpResources();
    EXPECT_EQ(w.Wallet(), CurrencyCost(5, 2, 0));
}

TEST(Delivery, TheCameraFramesCastleAndAreaAndReturnsToTheCastleAfterwards) {
    BankWorld w;
    w.SetGoal(3);
    w.Run(1.0f);
    engine::Transform* castlePoint = w.castle->CurrentChassis()->PointCastleBody();
    ASSERT_EQ(w.rig->Follow.Get(), castlePoint);
    w.castle->AddResource({2, 0, 0});

    w.area->Animation();
    // Without a far point the camera target sits halfway between the castle and the area.
    EXPECT_EQ(w.cameraPoint->position(), engine::Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(w.rig->Follow.Get(), w.cameraPoint);
    // Two coins put the release at 0.41 s. This check falls at 0.25, while the delivery runs, and
    // the next at 0.45, just after it; the camera gets until 1.15 to be back on the castle.
    w.Run(0.25f);
    EXPECT_EQ(w.rig->Follow.Get(), w.cameraPoint);
    w.Run(0.2f);
    EXPECT_EQ(w.stopped, 1);
    w.Run(0.7f);
    EXPECT_EQ(w.rig->Follow.Get(), castlePoint);
}

// A dead castle delivers nothing, and one that dies while delivering is not let go when it ends.
TEST(Delivery, ADeadCastleStartsNoneAndOneDyingMidwayStaysAsItsDeathLeftIt) {
    {
        BankWorld w;
        w.SetGoal(5);
        w.castle->AddResource({3, 0, 0});
        w.castle->OnDeath(nullptr);
        w.world.Frame();
        // Puts the area on top of the castle, so contact does occur and the missing start is due
        // to the death alone.
        w.area->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        w.Run(0.1f);
        EXPECT_EQ(w.started, 0);
        EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(3, 0, 0));
    }
    {
        BankWorld w;
        w.SetGoal(5);
        w.castle->AddResource({3, 0, 0});
        w.area->Animation();
        w.castle->OnDeath(nullptr);
        w.Run(1.0f);
        // The delivery still runs to its end and reports the stop; what it skips for a dead castle
        // is the unfreezing.
        EXPECT_EQ(w.stopped, 1);
        EXPECT_TRUE(w.CastleFrozen());
    }
}

TEST(Delivery, OnlyThePlayerCastleStartsOneAndNotWhileOneRunsOrOnceTheGoalIsMet) {
    BankWorld w;
    w.SetGoal(2);
    w.castle->AddResource({5, 0, 0});
    game::BasicEntity* creature = w.Creature(1, {}, false, {30.0f, 0.0f, 30.0f});
    creature->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    w.world.Frame();

    w.area->transform()->SetPosition({30.0f, 0.0f, 30.0f});
    w.Run(0.1f);
    EXPECT_EQ(w.started, 0);
    // The log entry proves the creature's contact reached the area, so the zero count above is a
    // refusal and not a missed collision.
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "Creature"));

    w.area->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    w.Run(0.04f);
    EXPECT_EQ(w.started, 1);
    // Two coins keep the delivery running until about 0.41 s, so this call comes in the middle of
    // it and must be ignored.
    w.area->Animation();
    EXPECT_EQ(w.started, 1);

    w.Run(1.0f);
    EXPECT_EQ(w.achieved, 1);
    w.area->Animation();
    EXPECT_EQ(w.started, 1);
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(3, 0, 0));
}

}  // namespace
