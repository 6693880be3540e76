/*
 * Follows sheep through the pool's cycle: drawn, bound to a slot, switched off, taken back and
 * drawn again. Switching the object off is what returns it, and a couple of frames pass before the
 * pool is asked for it again. The tests look at what could leak across that cycle, such as running
 * timers or a unit landing in another kind's pool, and at units that outlive the pool manager. The
 * last test uses the absorb world instead and follows a sheep's reward into the tank.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "engine/core/Debug.h"
#include "game/castle/absorb/AbsorbWorld.h"

namespace {

using engine::Vector3;
using game::SheepState;
using unittest::UnitWorld;

// Binds the sheep to two fresh points with a null group and index 0, so no group hears of its
// loss. Binding comes after the draw, as the pool hands out units without a home.
game::SheepEnemyAI* PooledSheep(UnitWorld& w, const Vector3& home) {
    auto* sheep = w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep);
    auto [start, move] = w.SlotPoints(home);
    sheep->SetStartPosition(nullptr, start, move, 0);
    return sheep;
}

TEST(PooledUnits, AUnitHandedBackAndOutAgainCarriesNoTimerOfItsLastUse) {
    UnitWorld w;
    // Size 1 and ceiling 1 make a pool that cannot grow, so the next draw can only give this same
    // sheep.
    w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 1, 1}});
    game::SheepEnemyAI* sheep = PooledSheep(w, {0, 0, 0});
    w.Run(0.6f);
    // Arms the danger scan and then the recovery timer, so both are live when the sheep is
    // switched off.
    sheep->OnDangerDetected(true);
    sheep->EnterState(SheepState::RunningAway);
    sheep->EnterState(SheepState::Recovering);
    sheep->gameObject()->SetActive(false);
    EXPECT_EQ(sheep->currentState, SheepState::Wandering);
    w.world.Frames(2);
    ASSERT_EQ(w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep), sheep);
    // Its last use's recovery would have sent it home 2 s later, and its danger scan would flee.
    w.PlaceCastle({0, 0, 3});
    // Three seconds outlast the 2 s recovery, and the castle 3 units away is bait for a scan left
    // running. A leftover of either would move the sheep out of Wandering.
    w.Run(3.0f);
    EXPECT_EQ(sheep->currentState, SheepState::Wandering);
    EXPECT_FALSE(sheep->checkDanger.IsActive());
    EXPECT_FALSE(sheep->recoverTween.IsActive());
}

TEST(PooledUnits, ATemplateThatNamesNoUnitKindIsNeverTakenIntoTheCoinPool) {
    UnitWorld w;
    // Unlike SheepPrefab, this template never sets poolType.
    engine::Prefab forgetful("Forgetful",
                             [](engine::GameObject& root) { unittest::WalkingUnit<game::SheepEnemyAI>(root); });
    w.AddPools({{game::PoolableType::Sheep, forgetful, 2},
                {game::PoolableType::Gold,
                 engine::Prefab("Coin", [](engine::GameObject& root) { root.AddComponent<game::Resource>(); })}});
    auto* sheep = w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep);
    ASSERT_NE(sheep, nullptr);
    sheep->gameObject()->SetActive(false);
    w.world.Frames(2);
    EXPECT_TRUE(w.world.Logged(engine::LogType::Error, "names no unit pool kind"));
    // The coin pool starts with the default 6 and may grow to 100, so 12 draws empty the first
    // stock and go beyond it. A sheep wrongly queued among the coins would be drawn on the way.
    for (int i = 0; i < 12; ++i) {
        auto* coin = w.pools->Get<game::Resource>(game::PoolableType::Gold);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->GetComponent<game::SheepEnemyAI>(), nullptr);
    }
}

TEST(PooledUnits, SwitchedOffAfterThePoolsAreGoneAUnitGivesNothingBack) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 2}});
    game::SheepEnemyAI* sheep = PooledSheep(w, {0, 0, 0});
    // As in a scene teardown that takes the manager first; the sheep lives outside its pool's tree.
    sheep->transform()->SetParent(nullptr, true);
    // The immediate form is needed: the manager must be gone, and Instance null, before the next
    // line runs.
    engine::DestroyImmediate(w.pools->gameObject());
    ASSERT_EQ(game::ObjectPoolManager::Instance, nullptr);
    sheep->gameObject()->SetActive(false);
    w.world.Frame();
    EXPECT_FALSE(sheep->gameObject()->activeSelf());
}

TEST(PooledUnits, ASheepTheCastleAbsorbsPaysItsRewardIntoTheTankAndLeavesTheField) {
    absorbtest::AbsorbWorld a(20.0f);
    a.AddPools(20);
    a.AddCastle(1);
    engine::GameObject* go = a.world.Create("Sheep");
    // Kept off while its fields are filled in, so the sheep first wakes with its reward and weight
    // already set.
    go->SetActive(false);
    auto* sheep = unittest::WalkingUnit<game::SheepEnemyAI>(*go);
    sheep->resourceContent = game::CurrencyCost(2, 0, 0);
    sheep->isGetEatCoin = true;
    sheep->weightInTank = 1;
    go->SetActive(true);
    a.world.Frame();
    absorbtest::AbsorbWorld::Enter(a.CreatureZone(), sheep);
    // Read with no frame in between: entering the zone marks the sheep as eaten at once, while the
    // payment needs the seconds run below.
    EXPECT_TRUE(sheep->IsEat());
    EXPECT_FALSE(sheep->AI->canMove) << "the zone carries it; its agent lets go";
    a.Run(5.0f);
    EXPECT_EQ(a.PaidTotal(), game::CurrencyCost(2, 0, 0));
    EXPECT_EQ(a.tank->AvailableCurrency(), game::CurrencyCost(2, 0, 0));
    EXPECT_FALSE(sheep->gameObject()->activeSelf()) << "once the zone is done with it, it is gone";
}

}  // namespace
