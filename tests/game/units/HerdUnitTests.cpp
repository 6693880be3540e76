/*
 * Follows sheep and peasants through grazing, flight, dying and being eaten, and checks what shows
 * from outside: animator flags, sounds, coins, pool membership and position. Most tests bind a
 * unit to a home, let it settle for 0.6 s, trigger an event and then run simulated time to just
 * before or just after a deadline. Both kinds are flee units, and the last test turns on where
 * they differ. A sheep has to be woken with OnDangerDetected before the castle can drive it from
 * wandering or grazing into flight.
 */
#include <gtest/gtest.h>

#include <string>

#include "UnitWorld.h"
#include "engine/core/VectorMath.h"
#include "game/castle/entity/Resource.h"

namespace {

using engine::Vector3;
using game::PeasantState;
using game::SheepState;
using unittest::UnitWorld;

// Member order matters: the step table and Read both fill this by position, as move, eat, death,
// idle.
struct Flags {
    bool move, eat, death, idle;
};

Flags Read(const engine::Animator* a) {
    return {a->GetBool("Move"), a->GetBool("Eat"), a->GetBool("Death"), a->GetBool("Idle")};
}

// A sheep bound at home that has walked there and stands wandering.
game::SheepEnemyAI* HomeSheep(UnitWorld& w, const Vector3& home = {}) {
    auto* sheep = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), home);
    // A newly bound unit starts in ReturningToStart; 0.6 s is enough for an arrival check to find
    // it at home and switch it to Wandering.
    w.Run(0.6f);
    return sheep;
}

TEST(HerdSheep, EachStateShowsItsAnimatorFlags) {
    struct Step {
        const char* what;
        std::function<void(game::SheepEnemyAI&)> act;
        SheepState state;
        Flags flags;
    };
    // The rows are one continuous run on a single sheep, so their order matters: fleeing directly
    // after grazing, for instance, shows that the Eat flag is taken back.
    const Step steps[] = {
        {"wandering", [](game::SheepEnemyAI&) {}, SheepState::Wandering, {true, false, false, false}},
        {"grazing",
         [](game::SheepEnemyAI& s) { s.EnterState(SheepState::EatingGrass); },
         SheepState::EatingGrass,
         {false, true, false, false}},
        {"fleeing from grazing",
         [](game::SheepEnemyAI& s) { s.EnterState(SheepState::RunningAway); },
         SheepState::RunningAway,
         {true, false, false, false}},
        {"recovering",
         [](game::SheepEnemyAI& s) { s.EnterState(SheepState::Recovering); },
         SheepState::Recovering,
         {false, false, false, true}},
        {"walking home",
         [](game::SheepEnemyAI& s) { s.EnterState(SheepState::ReturningToStart); },
         SheepState::ReturningToStart,
         {true, false, false, false}},
        {"wandering again",
         [](game::SheepEnemyAI& s) { s.EnterState(SheepState::Wandering); },
         SheepState::Wandering,
         {true, false, false, false}},
        {"dying", [](game::SheepEnemyAI& s) { s.Death(); }, SheepState::Dead, {false, false, true, false}},
    };
    UnitWorld w;
    game::SheepEnemyAI* sheep = HomeSheep(w);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // No frame runs between the act and the reads, so the flags have to change within the
        // state change itself.
        step.act(*sheep);
        EXPECT_EQ(sheep->currentState, step.state);
        const Flags f = Read(sheep->animator.Get());
        EXPECT_EQ(f.move, step.flags.move);
        EXPECT_EQ(f.eat, step.flags.eat);
        EXPECT_EQ(f.death, step.flags.death);
        EXPECT_EQ(f.idle, step.flags.idle);
    }
}

TEST(HerdSheep, AboutEightyFivePercentOfArrivalsLeadToGrazing) {
    UnitWorld w;
    game::SheepEnemyAI* sheep = HomeSheep(w);
    // Every wander target is home itself, so every wander tick is an arrival.
    sheep->walkRange = 0.0f;
    int grazed = 0;
    // At 85 percent, 170 of 200 arrivals graze; the tolerance of 0.06 accepts roughly 158 to 182.
    constexpr int kArrivals = 200;
    for (int i = 0; i < kArrivals; ++i) {
        sheep->EnterState(SheepState::Wandering);
        w.Run(0.5f);
        grazed += sheep->currentState == SheepState::EatingGrass;
        // An arrival that did not graze leaves the sheep in Wandering, where entering Wandering
        // again would be refused. Passing through Recovering makes the next round a real entry.
        sheep->EnterState(SheepState::Recovering);
    }
    EXPECT_NEAR(double(grazed) / kArrivals, 0.85, 0.06);
}

TEST(HerdSheep, GrazingLastsItsDurationAndAnAwakeSheepBreaksOffToFlee) {
    UnitWorld w;
    game::SheepEnemyAI* sheep = HomeSheep(w);
    sheep->EnterState(SheepState::EatingGrass);
    // 2.9 s and then 0.2 s more put the two reads on either side of the end of grazing, at about 3
    // s.
    w.Run(2.9f);
    EXPECT_EQ(sheep->currentState, SheepState::EatingGrass);
    w.Run(0.2f);
    EXPECT_EQ(sheep->currentState, SheepState::Wandering);

    sheep->EnterState(SheepState::EatingGrass);
    // This wakes the sheep; without it the castle 5 away would leave it grazing.
    sheep->OnDangerDetected(true);
    w.PlaceCastle({0, 0, 5});
    w.Run(0.12f);
    EXPECT_EQ(sheep->currentState, SheepState::RunningAway);
    EXPECT_FALSE(sheep->animator->GetBool("Eat"));
    EXPECT_FALSE(sheep->_isEating);
}

TEST(HerdSheep, ASleepingSheepNeverStartsAFlightFromGrazingOrWanderingButDoesFromItsOwnChecks) {
    const struct {
        SheepState from;
        SheepState after;
    } cases[] = {
        {SheepState::EatingGrass, SheepState::EatingGrass},
        {SheepState::Wandering, SheepState::Wandering},
        {SheepState::Recovering, SheepState::RunningAway},
        {SheepState::ReturningToStart, SheepState::RunningAway},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.from));
        UnitWorld w;
        game::SheepEnemyAI* sheep = HomeSheep(w);
        // OnDangerDetected is not called here, so the sheep stays asleep. Holding the agent keeps
        // it 5 from the castle, inside dangerRange, whichever state the row starts from.
        sheep->AI->canMove = false;
        sheep->EnterState(c.from);
        w.PlaceCastle({0, 0, 5});
        w.Run(0.25f);
        EXPECT_EQ(sheep->currentState, c.after);
    }
}

TEST(HerdSheep, KilledWhileGrazingItShowsDeathAndPaysASecondLaterThenSinksAndGoesBackToItsPool) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 2},
                {game::PoolableType::Gold, engine::Prefab("Coin", [](engine::GameObject& root) {
                     root.AddComponent<game::Resource>()->poolType = game::PoolableType::Gold;
                 })}});
    auto* sheep = w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep);
    auto [start, move] = w.SlotPoints({0, 0, 0});
    sheep->SetStartPosition(nullptr, start, move, 0);
    // The amount is 2, yet a single pickup is expected below: the gold is not spread over several
    // coins.
    sheep->resourceContent = game::CurrencyCost(2, 0, 0);
    w.Run(0.6f);
    sheep->EnterState(SheepState::EatingGrass);
    // -1 stands for not paid yet, and the handler records only the first call, so a later OnDeath
    // could not shift the time.
    float paidAt = -1.0f;
    sheep->OnDeath.Add([&](game::BasicEntity*) {
        if (paidAt < 0.0f) paidAt = UnitWorld::Now();
    });
    const float killedAt = UnitWorld::Now();
    sheep->Damage(1000.0f, game::TypeDamage::Arrow);
    // Read before a frame runs: the killing blow itself switches the animator from Eat to Death.
    EXPECT_FALSE(sheep->animator->GetBool("Eat"));
    EXPECT_TRUE(sheep->animator->GetBool("Death"));
    w.world.Frame();
    EXPECT_EQ(w.Played("sheep.death"), 1);
    const Vector3 at = sheep->transform()->position();
    // Together with the frame above this ends just short of one second, before the payment; the
    // 0.2 s run further down crosses it.
    w.Run(0.9f);
    EXPECT_LT(paidAt, 0.0f);
    EXPECT_EQ(sheep->transform()->position(), at) << "a dying herd sheep stands still";
    w.Run(0.2f);
    EXPECT_NEAR(paidAt - killedAt, 1.0f, 0.03f);
    EXPECT_EQ(w.Pool(game::PoolableType::Gold).Active.size(), 1u) << "one pickup for its gold";
    // About 2.65 s after the kill the body is on its way down. By about 3.15 s it is inactive and
    // its Death flag is cleared, so a sheep reused from the pool does not start out in its death
    // pose.
    w.Run(1.55f);
    EXPECT_LT(sheep->transform()->position().y, at.y) << "sinking";
    w.Run(0.5f);
    EXPECT_FALSE(sheep->gameObject()->activeSelf());
    EXPECT_FALSE(sheep->animator->GetBool("Death"));
    w.Run(0.1f);
    EXPECT_EQ(w.Pool(game::PoolableType::Sheep).Active.size(), 0u);
}

TEST(Peasant, WithoutABindingItEntersNoStateAndRunsNoTimers) {
    UnitWorld w;
    // Make, unlike Placed, gives no home. Wandering is then merely the value the peasant starts
    // with, and a castle only 2 away goes unnoticed because no check is running.
    auto* peasant = w.Make<game::Peasant>(unittest::PeasantPrefab(), {2, 0, 2});
    w.PlaceCastle({2, 0, 4});
    w.Run(1.0f);
    EXPECT_EQ(peasant->currentState, PeasantState::Wandering);
    EXPECT_FALSE(peasant->wanderingCheckTween.IsActive());
    EXPECT_FALSE(peasant->checkDanger.IsActive());
}

TEST(Peasant, SentHomeByThePlayersDeathItFleesWhenTheCastleComesNear) {
    UnitWorld w;
    auto* peasant = w.Placed<game::Peasant>(unittest::PeasantPrefab(), {0, 0, 0});
    w.Run(0.6f);
    // Ten units from home, so that the peasant has a way to walk and is still returning when the
    // castle is placed.
    peasant->transform()->SetPosition({10, 0, 0});
    // The switch reaches the peasant inside this call: its state is read with no frame in between.
    game::BasicEntity::SetPlayerIsDead(true);
    EXPECT_EQ(peasant->currentState, PeasantState::ReturningToStart);
    w.PlaceCastle(peasant->transform()->position() + Vector3(0, 0, 4));
    w.Run(0.12f);
    EXPECT_EQ(peasant->currentState, PeasantState::RunningAway);
}

TEST(Peasant, ADyingPeasantWalksOnWhileADyingSheepStandsAndOnlyTheSheepIsEatenAloud) {
    UnitWorld w;
    auto* peasant = w.Placed<game::Peasant>(unittest::PeasantPrefab(), {0, 0, 0});
    auto* sheep = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {10, 0, 0});
    w.Run(0.6f);
    // Both get a target 20 ahead and the same speed, so a difference after death comes from the
    // kind of unit.
    for (game::FleeUnit* unit : std::initializer_list<game::FleeUnit*>{peasant, sheep}) {
        unit->_movePoint->SetPosition(unit->transform()->position() + Vector3(0, 0, 20));
        unit->AI->maxSpeed = 2.0f;
    }
    w.Run(0.5f);
    const Vector3 peasantAt = peasant->transform()->position();
    const Vector3 sheepAt = sheep->transform()->position();
    peasant->Death();
    sheep->Death();
    w.Run(0.5f);
    // At speed 2 half a second covers about 1 unit, so more than 0.5 means the peasant kept going
    // after its death.
    EXPECT_GT(engine::Distance(peasant->transform()->position(), peasantAt), 0.5f);
    EXPECT_EQ(sheep->transform()->position(), sheepAt);
    // The sink takes it down even though it walked on: its agent lets go of it.
    w.Run(2.3f);
    EXPECT_LT(peasant->transform()->position().y, peasantAt.y - 0.5f);

    auto* quiet = w.Placed<game::Peasant>(unittest::PeasantPrefab(), {20, 0, 0});
    auto* loud = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {25, 0, 0});
    w.world.Frame();
    // Counted after a frame, so sounds from placing the pair during it are already in the number.
    // The peasant eats first, because the sheep's sound would upset the comparison.
    const int before = int(engine::RecordingAudioBackend::Of(w.world.engine())->events().size());
    quiet->Eat();
    w.world.Frame();
    EXPECT_EQ(int(engine::RecordingAudioBackend::Of(w.world.engine())->events().size()), before);
    loud->Eat();
    w.world.Frame();
    EXPECT_EQ(w.Played("sheep.eat"), 1);
}

}  // namespace
