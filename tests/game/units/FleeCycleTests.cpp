/*
 * Steps sheep and peasants through wandering, fleeing, recovering and walking home in a simulated
 * world, and checks what moves them from one state to the next. A test builds a UnitWorld, gets a
 * unit from it, sets its state or places the castle, then runs simulated time so that the unit's
 * own timed checks make the transition. A castle takes effect at the unit's next check and not
 * when it is placed, which is why a short run comes before the state is read. Durations are
 * measured with UnitWorld::Now.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "engine/core/VectorMath.h"
#include "game/core/gamecore/GameCicle.h"

namespace {

using engine::Vector3;
using game::PeasantState;
using game::SheepState;
using unittest::UnitWorld;

// A herd sheep bound at the origin whose agent never moves it, so distances are exactly as placed.
game::SheepEnemyAI* StillSheep(UnitWorld& w) {
    auto* sheep = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {0, 0, 0});
    sheep->AI->canMove = false;
    w.world.Frame();
    return sheep;
}

TEST(FleeCycle, DangerAndSafeRangesAreInclusiveBoundaries) {
    struct Case {
        const char* what;
        float castleAt;
        SheepState from;
        SheepState expected;
    };
    const Case cases[] = {
        {"a castle exactly at dangerRange is a danger", 10.0f, SheepState::Wandering, SheepState::RunningAway},
        {"just beyond dangerRange is not", 10.01f, SheepState::Wandering, SheepState::Wandering},
        {"a flight ends exactly at safeRange", 15.0f, SheepState::RunningAway, SheepState::Recovering},
        {"just inside safeRange it goes on", 14.99f, SheepState::RunningAway, SheepState::RunningAway},
        {"recovering, a castle at dangerRange starts a new flight", 10.0f, SheepState::Recovering,
         SheepState::RunningAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitWorld w;
        game::SheepEnemyAI* sheep = StillSheep(w);
        w.Run(0.1f);
        sheep->EnterState(SheepState::Wandering);
        if (c.from == SheepState::Wandering) {
            // A wandering sheep reacts to the castle only after OnDangerDetected(true). Without
            // this call the row with the castle at 10.0 would stay in Wandering, while running and
            // recovering sheep check for themselves.
            sheep->OnDangerDetected(true);
        } else {
            // Recovering is reached through RunningAway, as in the normal cycle. The ASSERT below
            // stops the test if the set-up ended in another state, since the expected state would
            // then prove nothing.
            sheep->EnterState(SheepState::RunningAway);
            if (c.from == SheepState::Recovering) sheep->EnterState(SheepState::Recovering);
        }
        ASSERT_EQ(sheep->currentState, c.from);
        // The sheep stands at the origin, so a castle at z = castleAt is exactly castleAt away:
        // 10.0 equals dangerRange and 10.01 lies outside it.
        w.PlaceCastle({0, 0, c.castleAt});
        w.Run(0.12f);
        EXPECT_EQ(sheep->currentState, c.expected);
    }
}

TEST(FleeCycle, AFullCycleRunsOnItsTimersAndEndsWhereItBegan) {
    UnitWorld w;
    auto* sheep = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {20, 0, 20});
    EXPECT_EQ(sheep->currentState, SheepState::ReturningToStart) << "a bound unit first walks home";
    w.Run(0.6f);
    ASSERT_EQ(sheep->currentState, SheepState::Wandering) << "teleported home, it is there at the first check";
    sheep->OnDangerDetected(true);

    // Six units is inside dangerRange, and the castle stands on the +z side, so the flight has to
    // point towards -z.
    w.PlaceCastle(sheep->transform()->position() + Vector3(0, 0, 6));
    w.Run(0.12f);
    EXPECT_EQ(sheep->currentState, SheepState::RunningAway);
    EXPECT_FLOAT_EQ(sheep->AI->maxSpeed, sheep->runSpeed);
    // The move point lies safeRange away from the sheep, straight away from the castle.
    const Vector3 away = sheep->_movePoint->position() - sheep->transform()->position();
    // safeRange is 15, so a point about 15 away with at least 14 of that along -z leaves little
    // room for sideways drift. The slack of 0.6 allows for steps the sheep can take during the
    // run.
    EXPECT_NEAR(engine::Magnitude(away), sheep->safeRange, 0.6f);
    EXPECT_LT(away.z, -14.0f);

    w.PlaceCastle({0, 0, 500});
    // At z = 500 the castle is beyond safeRange, so the next check ends the flight. The cap of 10
    // frames turns a flight that goes on into a failed expectation, not a hang.
    for (int i = 0; i < 10 && sheep->currentState == SheepState::RunningAway; ++i) w.world.Frame();
    EXPECT_EQ(sheep->currentState, SheepState::Recovering);
    EXPECT_FLOAT_EQ(sheep->AI->maxSpeed, sheep->walkSpeed);
    const float recoveredAt = UnitWorld::Now();
    while (sheep->currentState == SheepState::Recovering && UnitWorld::Now() < recoveredAt + 3.0f) w.world.Frame();
    EXPECT_EQ(sheep->currentState, SheepState::ReturningToStart);
    // Both moments are seen only between frames, so the measured time can miss recoverDuration
    // slightly.
    EXPECT_NEAR(UnitWorld::Now() - recoveredAt, sheep->recoverDuration, 0.03f);
    EXPECT_EQ(sheep->_movePoint->position(), sheep->_startPosition->position());

    // The walk takes as many frames as the distance needs; 2000 is only a limit. The state that
    // follows is left open, and being within 1 of home is what proves the arrival.
    for (int i = 0; i < 2000 && sheep->currentState == SheepState::ReturningToStart; ++i) w.world.Frame();
    EXPECT_NE(sheep->currentState, SheepState::ReturningToStart);
    EXPECT_LT(engine::Distance(sheep->transform()->position(), {20, 0, 20}), 1.0f);
}

TEST(FleeCycle, WithoutACastleNothingIsADangerAndAFlightEndsAtOnce) {
    UnitWorld w(false);
    game::SheepEnemyAI* sheep = StillSheep(w);
    // Once woken, the sheep would react to a castle, so staying in Wandering shows that a missing
    // one counts as no danger and not as a distance of zero.
    sheep->OnDangerDetected(true);
    w.Run(0.5f);
    EXPECT_EQ(sheep->currentState, SheepState::Wandering);
    sheep->EnterState(SheepState::RunningAway);
    w.Run(0.12f);
    EXPECT_EQ(sheep->currentState, SheepState::Recovering);
}

TEST(FleeCycle, AUnitWithoutAHomeWandersOnTheSpotAndLeavesItsMovePointAlone) {
    UnitWorld w;
    auto* peasant = w.Make<game::Peasant>(unittest::PeasantPrefab(), {3, 0, 3});
    engine::Transform* move = w.world.Create("Move")->transform();
    move->SetPosition({7, 0, 7});
    // Only the move point is set. With no start position there is no home to return to, so
    // ReturningToStart turns into Wandering inside the EnterState call, before a frame has run.
    peasant->_movePoint = move;
    peasant->EnterState(PeasantState::ReturningToStart);
    EXPECT_EQ(peasant->currentState, PeasantState::Wandering);
    peasant->SetRandomWalkTarget();
    EXPECT_EQ(move->position(), Vector3(7, 0, 7));
}

TEST(FleeCycle, AUnitThatStoodStillForOneWanderTickGetsANewTarget) {
    UnitWorld w;
    game::SheepEnemyAI* sheep = StillSheep(w);
    w.Run(0.1f);
    sheep->EnterState(SheepState::Wandering);
    // Nothing pending and nowhere reached: only the stuck test acts. The first tick compares with the
    // origin, where the sheep stands, so it is stuck at once.
    const Vector3 before = sheep->_movePoint->position();
    w.Run(0.52f);
    EXPECT_NE(sheep->_movePoint->position(), before);
}

TEST(FleeCycle, StateChangesAreRefusedForTheCurrentStateAndAfterBeingEaten) {
    UnitWorld w;
    game::SheepEnemyAI* sheep = StillSheep(w);
    sheep->EnterState(SheepState::RunningAway);
    // The point is kept because the state alone can't tell whether a second entry ran: it would
    // read RunningAway either way.
    const Vector3 flight = sheep->_movePoint->position();
    sheep->EnterState(SheepState::RunningAway);
    EXPECT_EQ(sheep->_movePoint->position(), flight) << "re-entering would have drawn a new point";
    sheep->Eat();
    // None of these is the current state, so the refusal comes from having been eaten and not from
    // the rule against re-entry. Even Dead is turned away.
    for (SheepState s : {SheepState::Wandering, SheepState::Recovering, SheepState::Dead}) {
        sheep->EnterState(s);
        EXPECT_EQ(sheep->currentState, SheepState::RunningAway);
    }
}

TEST(FleeCycle, PauseHoldsTheAgentAndResumeGivesBackWhatItWas) {
    UnitWorld w;
    auto* moving = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {0, 0, 0});
    auto* held = w.Placed<game::SheepEnemyAI>(unittest::SheepPrefab(), {5, 0, 0});
    w.world.Frame();
    // Set before the pause, so that the pause meets an agent that is already held. A resume that
    // simply released both agents would set this one walking.
    held->AI->canMove = false;
    held->AI->isStopped = true;
    game::BasicEntity::SetIsPause(true);
    for (auto* s : {moving, held}) {
        EXPECT_FALSE(s->AI->canMove);
        EXPECT_TRUE(s->AI->isStopped);
    }
    game::BasicEntity::SetIsPause(false);
    EXPECT_TRUE(moving->AI->canMove);
    EXPECT_FALSE(moving->AI->isStopped);
    EXPECT_FALSE(held->AI->canMove) << "an agent that could not move before the pause stays stopped";
    EXPECT_TRUE(held->AI->isStopped);
}

TEST(FleeCycle, AUnitSpawnedOrStartedDuringThePauseMovesAgainAfterIt) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 2}});
    game::BasicEntity::SetIsPause(true);
    // Handed out while paused, before its first frame: neither the spawn nor the first frame may
    // leave it stuck once the pause ends.
    auto* sheep = w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep);
    auto [start, move] = w.SlotPoints({4, 0, 4});
    sheep->SetStartPosition(nullptr, start, move, 0);
    // Read after SetStartPosition, which may itself move the sheep to its slot; only movement
    // during the paused second counts.
    const Vector3 at = sheep->transform()->position();
    w.Run(1.0f);
    EXPECT_EQ(sheep->transform()->position(), at) << "stood still through the pause";
    game::BasicEntity::SetIsPause(false);
    EXPECT_TRUE(sheep->AI->canMove);
    EXPECT_FALSE(sheep->AI->isStopped);
}

TEST(FleeCycle, APooledUnitNotYetPlacedRunsNoTimers) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 2}});
    // Get hands the sheep out without a home, and SetStartPosition, not called here, is what binds
    // it. A timer active before that would act on a unit with no place to return to.
    auto* sheep = w.pools->Get<game::SheepEnemyAI>(game::PoolableType::Sheep);
    for (const engine::TweenHandle* t : {&sheep->wanderingCheckTween, &sheep->runningCheckTween,
                                         &sheep->recoveringCheckTween, &sheep->returningCheckTween, &sheep->eatTween,
                                         &sheep->checkDanger, &sheep->recoverTween, &sheep->checkDanger_2})
        EXPECT_FALSE(t->IsActive());
}

}  // namespace
