/*
 * Drives the castle's two magnetic zones, one for creatures and one for coin pickups, and follows
 * what they take until it is paid. A test builds its own AbsorbWorld, adds the pools and then the
 * castle, offers entities through Enter or by moving them into the trigger, and steps simulated
 * time with Run or Frame. Results are read from the zone events, the coin pools, the tank and
 * w.paid, which pairs the time of a payment with its amount. The expected times add up from the
 * start of a test, so changing one Run shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AbsorbWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {

using absorbtest::AbsorbWorld;
using game::BasicEntity;
using game::CurrencyCost;
using game::PoolableType;
using game::Resource;

// Walks a table of offers through one zone each. An offer is taken when its kind suits the zone,
// its level is at most the castle's, it is not eaten yet, it is not the castle itself and the
// castle is alive; the refused rows each break one of these.
TEST(ZoneGate, TakesWhatTheCastleOutranksOrMatchesAndLeavesTheRest) {
    enum class Offer { Creature, Pickup, Own, Eaten };
    struct Case {
        const char* what;
        bool coinZone;
        Offer offer;
        int ownerLevel;
        int level;
        bool taken;
        bool castleDead = false;
    };
    const Case cases[] = {
        {"lower creature", false, Offer::Creature, 2, 1, true},
        {"equal creature", false, Offer::Creature, 2, 2, true},
        {"higher creature", false, Offer::Creature, 2, 3, false},
        {"the castle's own entity", false, Offer::Own, 2, 2, false},
        {"a creature eaten already", false, Offer::Eaten, 2, 1, false},
        {"a pickup in the creature zone", false, Offer::Pickup, 2, 1, false},
        {"a creature in the coin zone", true, Offer::Creature, 2, 1, false},
        {"a pickup in the coin zone", true, Offer::Pickup, 2, 1, true},
        {"a higher pickup in the coin zone", true, Offer::Pickup, 2, 3, false},
        {"a creature, the castle dead", false, Offer::Creature, 2, 1, false, true},
        {"a pickup, the castle dead", true, Offer::Pickup, 2, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsorbWorld w;
        w.AddPools();
        w.AddCastle(c.ownerLevel);
        // The castle dies before the offer, so the last two rows differ from accepted rows in
        // nothing but this.
        if (c.castleDead) w.castle->OnDeath(nullptr);
        game::MagneticZone* zone = c.coinZone ? w.CoinZone() : w.CreatureZone();
        int absorbed = 0;
        int absorptions = 0;
        zone->OnAbsorptionEnemy.Add([&](BasicEntity*) { ++absorbed; });
        zone->Absorption.AddListener([&] { ++absorptions; });

        BasicEntity* offered = nullptr;
        switch (c.offer) {
            case Offer::Creature: offered = w.Creature(c.level); break;
            case Offer::Eaten:
                offered = w.Creature(c.level);
                offered->Eat();
                break;
            case Offer::Pickup:
                offered = w.GroundCoin({2, 0, 0});
                offered->level = c.level;
                break;
            case Offer::Own:
                offered = w.owner;
                // The owner is not built by a helper here, so it gets a collider by hand before
                // being offered. The level column of the table is not read for this offer.
                offered->_collider = offered->gameObject()->AddComponent<engine::SphereCollider>();
                break;
        }
        // Sampled before the offer, because the creature eaten already is refused and yet still
        // reports IsEat afterwards.
        const bool eatenBefore = offered->IsEat();
        AbsorbWorld::Enter(zone, offered);

        // Both events fire exactly once for a taken entity and not at all for a refused one.
        EXPECT_EQ(absorbed, c.taken ? 1 : 0);
        EXPECT_EQ(absorptions, c.taken ? 1 : 0);
        EXPECT_EQ(offered->IsEat(), c.taken || eatenBefore);
    }
}

// The tank holds 10 and starts filled to 8. The coin of weight 2 brings it to exactly 10 and is
// taken; the coin of weight 1 then finds no room.
TEST(ZoneGate, ARefusedPickupStaysOnTheGroundAndAnAcceptedOneFillsTheTank) {
    AbsorbWorld w(10.0f);
    w.AddPools();
    w.AddCastle();
    int overflows = 0;
    w.tank->OnTankOverflow.Add([&] { ++overflows; });
    w.tank->TankCapacity = 8;

    Resource* fits = w.GroundCoin({4, 0, 0}, 2);
    Resource* tooMuch = w.GroundCoin({1, 0, 0}, 1, {1.0f, 0.0f, 2.0f});
    AbsorbWorld::Enter(w.CoinZone(), fits);
    AbsorbWorld::Enter(w.CoinZone(), tooMuch);

    EXPECT_EQ(w.tank->TankCapacity, 10);
    // One signal comes from the coin that fills the tank to 10, the second from the coin refused
    // afterwards.
    EXPECT_EQ(overflows, 2);
    EXPECT_TRUE(fits->IsEat());
    EXPECT_FALSE(fits->coinCollider->enabled());
    EXPECT_FALSE(tooMuch->IsEat());
    // A refused coin keeps its collider and its place, so it stays an ordinary pickup; the
    // accepted one loses its collider at once.
    EXPECT_TRUE(tooMuch->coinCollider->enabled());
    EXPECT_EQ(tooMuch->transform()->position(), engine::Vector3(1.0f, 0.0f, 2.0f));

    // A lone pickup flies for 3 s without delay, so 3.5 s covers its arrival. The total of 4 gold
    // shows that the refused coin paid nothing.
    w.Run(3.5f);
    EXPECT_EQ(w.PaidTotal(), CurrencyCost(4, 0, 0));
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(4, 0, 0));
    EXPECT_FALSE(tooMuch->IsEat());
}

// Goes through the physics step instead of calling Enter, which checks that the trigger itself
// reports to the zone.
TEST(ZoneGate, AnEntityEnteringTheTriggerIsAbsorbedInThatPhysicsStep) {
    AbsorbWorld w;
    w.AddPools();
    w.AddCastle(2);
    int absorbed = 0;
    w.CreatureZone()->OnAbsorptionEnemy.Add([&](BasicEntity*) { ++absorbed; });
    // Both start 8 units away, out of the trigger's reach, so the first frame must absorb nothing.
    BasicEntity* near = w.Creature(2, {}, false, {0.0f, 0.0f, 8.0f});
    BasicEntity* strong = w.Creature(3, {}, false, {0.0f, 0.0f, 8.0f});
    w.world.Frame();
    EXPECT_EQ(absorbed, 0);

    // Both are moved inside before the same frame. The castle has level 2, so the level 2 creature
    // goes and the level 3 one stays, although both are within reach.
    near->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    strong->transform()->SetPosition({0.5f, 0.0f, 1.0f});
    w.world.Frame();
    EXPECT_EQ(absorbed, 1);
    EXPECT_TRUE(near->IsEat());
    EXPECT_FALSE(strong->IsEat());
}

// Checks the path by elapsed time: the entity is at the first point (height 2) after 0.2 s and at
// the second (height 1) after 0.4 s. It is then switched off if it carries nothing, and stays
// active if it has content, whether or not that is paid by coins.
TEST(CreatureLegs, TheEntityHomesInOnBothPointsAndLeavesOnlyWhenItCarriesNothing) {
    struct Case {
        const char* what;
        CurrencyCost content;
        bool eatCoin;
        bool useScale;
        // Seconds from entry to the end of the path, shrinking included. It is read only in the
        // shrinking case.
        float endsAt;
        bool switchedOff;
    };
    const Case cases[] = {
        {"empty", {}, false, false, 0.4f, true},
        {"empty, shrinking", {}, false, true, 1.0f, true},
        {"carrying content without coins", {2, 0, 0}, false, false, 0.4f, false},
        {"paying by coins", {1, 0, 0}, true, false, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsorbWorld w;
        w.AddPools();
        w.AddCastle();
        w.CreatureZone()->useScale = c.useScale;
        BasicEntity* entity = w.Creature(1, c.content, c.eatCoin, {0.0f, 0.0f, 6.0f});
        AbsorbWorld::Enter(w.CreatureZone(), entity);

        w.Run(0.2f);
        EXPECT_NEAR(entity->transform()->position().y, 2.0f, 1e-3f);
        EXPECT_NEAR(entity->transform()->position().z, 0.0f, 1e-3f);
        // This reaches 0.36 s, just short of the second point, where even an empty entity must
        // still be active.
        w.Run(0.16f);
        EXPECT_TRUE(entity->gameObject()->activeSelf());
        w.Run(0.04f);
        EXPECT_NEAR(entity->transform()->position().y, 1.0f, 1e-3f);
        if (c.useScale) {
            // From 0.4 s this runs 0.54 s more, to 0.94 s: the entity is almost gone in size but
            // still active. The next 0.06 s bring it to 1.0 s.
            w.Run(c.endsAt - 0.46f);
            EXPECT_TRUE(entity->gameObject()->activeSelf());
            EXPECT_LT(entity->transform()->localScale().x, 0.05f);
            w.Run(0.06f);
        }
        // A small margin past the end, 0.44 s or 1.04 s in total, so that frame rounding cannot
        // decide the result.
        w.Run(0.04f);
        EXPECT_EQ(entity->gameObject()->activeSelf(), !c.switchedOff);
    }
}

// Coins leave 0.1 s apart, ordered by currency and not by the order of the CurrencyCost fields,
// which is gold, rubies, diamonds. For {3, 1, 2} the ruby therefore leaves last, at 0.7 s.
TEST(CoinFlights, RewardsLeaveGoldThenDiamondsThenRubiesAndEachPaysOnArrival) {
    struct Case {
        const char* what;
        std::function<void(AbsorbWorld&)> start;
        std::vector<CurrencyCost> payments;
        std::vector<float> leaves;
    };
    // An extra's coins fly the same way but pay nothing: the extra was paid when it was granted.
    const Case cases[] = {
        {"a creature worth 3 gold, 1 ruby and 2 diamonds",
         [](AbsorbWorld& w) {
             AbsorbWorld::Enter(w.CreatureZone(), w.Creature(1, {3, 1, 2}, true));
         },
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
         {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {"an extra of 3 gold",
         [](AbsorbWorld& w) { w.CreatureZone()->AddExtraResource(game::ResourceType::Gold, 3); },
         {},
         {0.2f, 0.3f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsorbWorld w;
        w.AddPools();
        w.AddCastle();
        int arrivals = 0;
        w.CreatureZone()->Absorption.AddListener([&] { ++arrivals; });
        const float start = engine::Time::time();
        c.start(w);
        // An absorbed creature raises Absorption itself on entry. Taking the count here leaves the
        // coin arrivals alone in the later difference.
        const int absorbed = arrivals;

        // The first coin is taken at its delay and rests on the middle point as long again.
        w.Run(c.leaves[0] + 0.05f);
        EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 1);
        w.Run(0.1f);
        // At 0.35 s the coins due at 0.2 s and 0.3 s are out and the one due at 0.4 s is not.
        ASSERT_EQ(w.CreatureZone()->CoinsInFlight(), 2);

        // The last ruby pays at 2 * 0.7 + 3 = 4.4 s, and this run ends at 5.35 s.
        w.Run(5.0f);
        ASSERT_EQ(w.paid.size(), c.payments.size());
        for (size_t i = 0; i < c.payments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(w.paid[i].second, c.payments[i]);
            // Taken after its delay, flying after the same delay again, for 3 s.
            EXPECT_NEAR(w.paid[i].first - start, 2.0f * c.leaves[i] + 3.0f, 0.03f);
        }
        // Arrivals are counted against the departures, not the payments, so the extra's three
        // coins must arrive too although w.paid stays empty.
        EXPECT_EQ(arrivals - absorbed, int(c.leaves.size()));

        w.Run(1.0f);
        EXPECT_EQ(
            w.CoinsOut(PoolableType::Gold) + w.CoinsOut(PoolableType::Rubies) + w.CoinsOut(PoolableType::Diamonds), 0);
    }
}

// A single coin is taken at 0.2 s and starts flying at 0.4 s. The checks at 0.3 s and 0.5 s fall
// on either side of that start.
TEST(CoinFlights, ACoinRestsOnTheMiddlePointUntilItsFlightStarts) {
    AbsorbWorld w;
    w.AddPools();
    w.AddCastle();
    w.CreatureZone()->AddExtraResource(game::ResourceType::Gold, 1);
    w.Run(0.3f);
    ASSERT_EQ(w.CoinsOut(PoolableType::Gold), 1);
    game::PoolData* pool = w.pools->Pool(PoolableType::Gold);
    auto* coin = dynamic_cast<Resource*>(pool->Find(*pool->Active.begin())->poolable);
    const engine::Vector3 middle = w.CreatureZone()->_point_middle->position();
    EXPECT_EQ(coin->transform()->position(), middle);
    // With its collider off, a reward coin cannot be picked up like a coin on the ground.
    EXPECT_FALSE(coin->coinCollider->enabled());
    w.Run(0.2f);
    EXPECT_NE(coin->transform()->position(), middle);
}

TEST(CoinFlights, PickupsTakenTogetherAreStaggeredByAtMostTwoTenths) {
    // A tank of 50 has room for all four coins, so capacity plays no part in the timing.
    AbsorbWorld w(50.0f);
    w.AddPools();
    w.AddCastle();
    const float start = engine::Time::time();
    std::vector<float> stagger;
    for (int i = 0; i < 4; ++i) {
        AbsorbWorld::Enter(w.CoinZone(), w.GroundCoin({i + 1, 0, 0}, 1, {float(i), 0.0f, 2.0f}));
        // This is the value after the pickup, meaning the delay the next one will get. A pickup
        // itself uses the value before its own increase: 0, 0.1, 0.2 and 0.2.
        stagger.push_back(w.CoinZone()->dalayEating);
    }
    EXPECT_NEAR(stagger[0], 0.1f, 1e-5f);
    EXPECT_NEAR(stagger[1], 0.2f, 1e-5f);
    EXPECT_NEAR(stagger[2], 0.2f, 1e-5f);
    EXPECT_NEAR(stagger[3], 0.2f, 1e-5f);

    w.Run(3.5f);
    ASSERT_EQ(w.paid.size(), 4u);
    const float delays[] = {0.0f, 0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        // The amounts 1 to 4 identify the coins, so this also fixes the order of payment, even for
        // the last two, which share a delay.
        EXPECT_EQ(w.paid[size_t(i)].second, CurrencyCost(i + 1, 0, 0));
        EXPECT_NEAR(w.paid[size_t(i)].first - start, 3.0f + delays[i], 0.03f);
    }
    // The stagger has dropped back to zero, so a later pickup starts without delay again.
    EXPECT_FLOAT_EQ(w.CoinZone()->dalayEating, 0.0f);
    EXPECT_EQ(w.tank->TankCapacity, 4);
}

// The sum paid must equal the reward even when the pool has far fewer coins than the reward has
// units, such as 1000 gold through 3 coins.
TEST(CoinPayment, AbsorbedRewardsPayExactlyTheirWorthWhateverThePoolHolds) {
    struct Case {
        CurrencyCost reward;
        int poolSize;
        bool expandable;
    };
    const Case cases[] = {
        {{7, 0, 0}, 2, false},
        {{2, 3, 4}, 1, false},
        {{1000, 0, 0}, 3, false},
        {{45, 1, 0}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reward << " through a pool of " << c.poolSize);
        AbsorbWorld w;
        w.AddPools(c.poolSize, c.expandable);
        w.AddCastle();
        // Earlier uses left a large amount in every pooled coin.
        for (auto type : {PoolableType::Gold, PoolableType::Rubies, PoolableType::Diamonds}) {
            // The coins are held until all are drawn and then switched off together. Releasing
            // each at once could hand out the same coin again and leave others without the old
            // amount.
            std::vector<Resource*> taken;
            for (int i = 0; i < c.poolSize; ++i)
                if (Resource* coin = w.pools->Get<Resource>(type)) {
                    coin->resourceContent = {50, 50, 50};
                    taken.push_back(coin);
                }
            for (Resource* coin : taken) coin->gameObject()->SetActive(false);
        }
        w.Run(0.1f);
        const int owned = w.CoinsOwned(PoolableType::Gold);

        AbsorbWorld::Enter(w.CreatureZone(), w.Creature(1, c.reward, true));
        w.Run(12.0f);

        EXPECT_EQ(w.PaidTotal(), c.reward);
        EXPECT_EQ(w.tank->AvailableCurrency(), c.reward);
        // At most 20 payments per currency are allowed for, so large rewards must travel in bigger
        // portions: 1000 gold in 60 payments or fewer means over 16 gold in some of them.
        EXPECT_LE(w.paid.size(), 3u * 20u);
        EXPECT_EQ(w.CoinsOut(PoolableType::Gold), 0);
        // A pool that may not expand must own as many coins as before; the expandable one is free
        // to grow.
        if (!c.expandable) {
            EXPECT_EQ(w.CoinsOwned(PoolableType::Gold), owned);
        }
    }
}

TEST(CoinPayment, ACoinSwitchedOffMidFlightStillPaysAndIsNotMovedAgain) {
    AbsorbWorld w;
    w.AddPools();
    w.AddCastle();
    AbsorbWorld::Enter(w.CreatureZone(), w.Creature(1, {1, 0, 0}, true));
    // The coin is in the air now: it started at 0.4 s and would land at 3.4 s.
    w.Run(1.0f);
    game::PoolData* pool = w.pools->Pool(PoolableType::Gold);
    ASSERT_EQ(pool->Active.size(), 1u);
    auto* coin = dynamic_cast<Resource*>(pool->Find(*pool->Active.begin())->poolable);
    coin->gameObject()->SetActive(false);
    w.Run(0.1f);
    // The payment is made within 0.1 s of switching off, not at the planned landing time.
    EXPECT_EQ(w.PaidTotal(), CurrencyCost(1, 0, 0));

    // Handed out again, it is the new user's: the old flight neither moves nor collects it.
    Resource* again = w.pools->Get<Resource>(PoolableType::Gold);
    while (again && again != coin) again = w.pools->Get<Resource>(PoolableType::Gold);
    // The draw stops at this coin or when the pool gives none, so a coin that never returns fails
    // here instead of looping forever.
    ASSERT_EQ(again, coin);
    // Detached from any parent, the coin can only change its world position if something moves the
    // coin itself.
    coin->transform()->SetParent(nullptr, true);
    coin->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    coin->resourceContent = {9, 0, 0};
    // This runs past the old landing time of 3.4 s. If the old flight still held the coin, it
    // would shift it or add the 9 gold to the total.
    w.Run(4.0f);
    EXPECT_EQ(coin->transform()->position(), engine::Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(w.PaidTotal(), CurrencyCost(1, 0, 0));
}

}  // namespace
