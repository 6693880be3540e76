/*
 * Checks that banking moves the whole tank into the wallet at once while a fixed handful of coins
 * flies in purely for show. DumpResources is called directly where amounts and timing matter, and
 * contact is used where the question is who may trigger it. Coin landings are read back from the
 * recorded sound times, so a sound stands for an arrival.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BankWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using banktest::BankWorld;
using game::CurrencyCost;
using game::PoolableType;

// The 0.03 s tolerance absorbs the rounding of events to whole frames. A wrong count ends just
// this helper, not the calling test, but it still keeps the loop from reading past the shorter
// vector.
void ExpectTimes(const std::vector<float>& times, const std::vector<float>& expected, float start) {
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - start, expected[i], 0.03f) << i;
}

TEST(Banking, TheWholeTankGoesToTheWalletAndThreeCoinsOfEachCurrencyFlyIn) {
    BankWorld w;
    w.castle->AddResource({5, 2, 0});
    // Set by hand to a value other than zero, so the reset to 0 asserted below is visible.
    w.tank->TankCapacity = 6;
    // Counted after AddResource, so a later entry could come just from the show coins.
    const size_t paidBefore = w.paid.size();
    const float start = engine::Time::time();

    w.bank->DumpResources();

    EXPECT_EQ(w.Wallet(), CurrencyCost(5, 2, 0));
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost());
    EXPECT_EQ(w.tank->TankCapacity, 0);
    EXPECT_TRUE(w.tank->resource.empty());
    // The number of coins does not follow the amount: 5 gold and 2 rubies both send three, and a
    // currency with nothing banked sends none.
    EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 3);
    EXPECT_EQ(w.CoinsOut(PoolableType::Rubies), 3);
    EXPECT_EQ(w.CoinsOut(PoolableType::Diamonds), 0);

    w.Run(2.0f);
    EXPECT_EQ(w.ShotTimes("bank").size(), 1u);
    // Each coin lands (and sounds) a second after its delay: gold first, then rubies, 0.1 s apart.
    ExpectTimes(w.ShotTimes("coin.Gold"), {1.0f, 1.1f, 1.2f}, start);
    ExpectTimes(w.ShotTimes("coin.Rubies"), {1.3f, 1.4f, 1.5f}, start);
    // Show coins carry nothing: the wallet got the tank, the castle got nothing more.
    EXPECT_EQ(w.paid.size(), paidBefore);
    EXPECT_EQ(w.Wallet(), CurrencyCost(5, 2, 0));
    w.Run(1.0f);
    EXPECT_EQ(w.CoinsOut(PoolableType::Gold) + w.CoinsOut(PoolableType::Rubies), 0);
}

TEST(Banking, AnEmptyTankBanksNothingSilently) {
    BankWorld w;
    w.bank->DumpResources();
    w.Run(1.5f);
    EXPECT_EQ(w.Wallet(), CurrencyCost());
    EXPECT_TRUE(w.ShotTimes("bank").empty());
    EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 0);
}

TEST(Banking, OnlyThePlayerCastleTouchingThePointBanks) {
    struct Case {
        const char* who;
        bool castle;
        bool banks;
    };
    for (const Case& c : {Case{"a creature", false, false}, Case{"the player castle", true, true},
                          Case{"the dead player castle", true, false}}) {
        SCOPED_TRACE(c.who);
        BankWorld w;
        w.castle->AddResource({4, 0, 1});
        // The dead castle keeps its load, so the case tells a refused banking from an empty tank.
        if (c.castle && !c.banks) w.castle->OnDeath(nullptr);
        engine::Vector3 at(0.0f);
        if (!c.castle) {
            game::BasicEntity* creature = w.Creature(1, {}, false, {30.0f, 0.0f, 30.0f});
            creature->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
            at = creature->transform()->position();
        }
        w.world.Frame();
        // Moves the point to the visitor instead of the reverse: to the castle at the origin, or
        // to the creature 30 units off on both axes, where the castle can't touch it as well.
        w.bank->transform()->SetPosition(at);
        w.Run(0.1f);
        EXPECT_EQ(w.Wallet(), c.banks ? CurrencyCost(4, 0, 1) : CurrencyCost());
        EXPECT_EQ(w.tank->AvailableCurrency(), c.banks ? CurrencyCost() : CurrencyCost(4, 0, 1));
    }
}

}  // namespace
