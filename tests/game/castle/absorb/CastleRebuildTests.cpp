#include <gtest/gtest.h>

#include <memory>

#include "AbsorbWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using absorbtest::AbsorbWorld;
using game::CurrencyCost;
using game::PoolableType;

// The assembled player castle, with pools that never grow.
struct RebuildWorld : AbsorbWorld {
    RebuildWorld() {
        AddPools(10, false);
        AssembleCastle();
    }

    // Every stack piece alive and hung on the current body's captain slot.
    bool StackOnCurrentBody() const {
        engine::GameObject* slot = castle->CastleBody()->GetLocation(game::Location::Captain);
        for (const auto& piece : tank->resource)
            if (!piece || piece->transform()->parent() != slot->transform()) return false;
        return true;
    }
};

// Coins in flight carry over to the new level's body and pay as they would have; the stack starts
// again on it, the carried money staying.
TEST(CastleRebuild, CoinsInFlightCarryOverToTheNewBodyAndTheStackStartsAgain) {
    RebuildWorld w;
    ASSERT_NE(w.body, nullptr);
    const int owned = w.CoinsOwned(PoolableType::Gold);
    w.castle->AddResource({4, 0, 0});
    ASSERT_EQ(w.tank->resource.size(), 4u);

    // Five coins leave at 0.2 .. 0.6 s; the rebuild comes after the third has been taken.
    const float start = engine::Time::time();
    AbsorbWorld::Enter(w.body->magneticZoneEnemy.Get(), w.Creature(1, {5, 0, 0}, true));
    w.Run(0.45f);
    ASSERT_EQ(w.body->magneticZoneEnemy->CoinsInFlight(), 3);
    engine::Ref<game::CastleBodyBase> oldBody(w.body);

    w.castle->ChangeLevel(1);
    w.world.Frame();

    ASSERT_FALSE(oldBody);
    auto* newBody = dynamic_cast<game::PlayerCastleBody*>(w.castle->CastleBody());
    ASSERT_NE(newBody, nullptr);
    EXPECT_EQ(newBody->magneticZoneEnemy->CoinsInFlight(), 3);
    EXPECT_TRUE(w.tank->resource.empty());
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(4, 0, 0));
    EXPECT_EQ(w.CoinsOwned(PoolableType::Gold), owned);

    w.Run(6.0f);
    EXPECT_EQ(w.PaidTotal(), CurrencyCost(9, 0, 0));
    // Each coin arrives when it would have without the rebuild: twice its delay plus the flight.
    ASSERT_EQ(w.paid.size(), 6u);
    for (size_t i = 1; i < 6; ++i) EXPECT_NEAR(w.paid[i].first - start, 2.0f * (0.1f + 0.1f * float(i)) + 3.0f, 0.05f);
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(9, 0, 0));
    EXPECT_EQ(w.tank->resource.size(), 5u);
    EXPECT_TRUE(w.StackOnCurrentBody());
    EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 0);
    EXPECT_EQ(w.CoinsOwned(PoolableType::Gold), owned);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

TEST(CastleRebuild, ABodyRemovedWithNoSuccessorStillPaysEveryCoinAndKeepsThePoolWhole) {
    RebuildWorld w;
    const int owned = w.CoinsOwned(PoolableType::Gold);
    w.castle->AddResource({2, 0, 0});
    AbsorbWorld::Enter(w.body->magneticZoneEnemy.Get(), w.Creature(1, {5, 0, 0}, true));
    w.Run(1.0f);

    w.castle->RemoveBody(w.castle->CastleBody());
    w.castle->castleBody.Reset();
    w.world.Frame();
    EXPECT_TRUE(w.tank->resource.empty());

    w.Run(4.0f);
    EXPECT_EQ(w.PaidTotal(), CurrencyCost(7, 0, 0));
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(7, 0, 0));
    EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 0);
    EXPECT_EQ(w.CoinsOwned(PoolableType::Gold), owned);
}

}  // namespace
