/*
 * Exercises an archer's state changes, aiming, shooting, death and way home, and the rule that a
 * newer squad's archers can't be hit before it attacks. Most tests use ArcherWorld, which draws
 * one archer from a pool, binds it to a home without a squad, and notes when arrows leave. They
 * then place the castle at a chosen distance, step time and read the archer's state. Shots are
 * recognised by a rise in the number of arrows out of the pool, so only frames stepped through
 * ArcherWorld::Run are recorded. Table tests build a new world for each row, so nothing carries
 * over between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UnitWorld.h"
#include "engine/core/VectorMath.h"
#include "game/units/ArcherGroupController.h"
#include "game/units/GroupController_New.h"

namespace {

using engine::Vector3;
using game::Archer;
using game::ArcherState;
using unittest::UnitWorld;

// Archers and arrows in pools, and one archer taken out and stood at home.
struct ArcherWorld {
    UnitWorld w;
    Archer* archer = nullptr;
    // Times of the frames in which the number of arrows out went up, in order.
    std::vector<float> shots;

    // The arrow count is passed both as the pool's size and as its limit, so a test can run the
    // pool dry. Pass false for kinematicCastle when the castle has to take a velocity.
    explicit ArcherWorld(int arrows = 8, bool kinematicCastle = true) : w(true, kinematicCastle) {
        w.AddPools({{game::PoolableType::Archer, unittest::ArcherPrefab(), 3},
                    {game::PoolableType::Arrow, unittest::ArrowPrefab(), arrows, arrows}});
        archer = w.pools->Get<Archer>(game::PoolableType::Archer);
        engine::Transform* home = w.world.Create("Home")->transform();
        // The cast gives the null a type, which selects the overload for an ArcherGroupController.
        archer->SetTarget(static_cast<game::ArcherGroupController*>(nullptr), home);
        w.world.Frame();
    }
    int ArrowsOut() { return int(w.Pool(game::PoolableType::Arrow).Active.size()); }
    // Steps frames, noting when an arrow leaves.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. With frames of 0.02 s, for example, 1 s might
        // divide to 49.99, which would otherwise be cut to 49 instead of 50.
        const int frames = int(seconds / w.world.frameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            const int before = ArrowsOut();
            w.world.Frame();
            if (ArrowsOut() > before) shots.push_back(UnitWorld::Now());
        }
    }
};

TEST(Archer, TheRemainingDistanceMovesItThroughItsStatesByTheTable) {
    struct Case {
        ArcherState from;
        float distance;
        ArcherState to;
    };
    // The rows fix the limits: 10 still attacks, 20 still chases and 21 gives up to Idle.
    // MovingToStart ignores the distance, so even 5 away the archer keeps walking home.
    const Case cases[] = {
        {ArcherState::Idle, 8, ArcherState::Attacking},
        {ArcherState::Idle, 15, ArcherState::MovingToTarget},
        {ArcherState::Idle, 25, ArcherState::Idle},
        {ArcherState::MovingToTarget, 10, ArcherState::Attacking},
        {ArcherState::MovingToTarget, 15, ArcherState::MovingToTarget},
        {ArcherState::MovingToTarget, 21, ArcherState::Idle},
        {ArcherState::Attacking, 9, ArcherState::Attacking},
        {ArcherState::Attacking, 20, ArcherState::MovingToTarget},
        {ArcherState::Attacking, 30, ArcherState::Idle},
        {ArcherState::MovingToStart, 5, ArcherState::MovingToStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " at " << c.distance);
        ArcherWorld a;
        // Held still, so the distance remains the one in the row.
        a.archer->AI->canMove = false;
        a.archer->aiDestinationSetter->target = a.w.chassis->transform();
        a.w.PlaceCastle({0, 0, c.distance});
        a.w.world.Frames(2);
        a.archer->EnterState(c.from);
        // Called directly, so the result comes from this one check of the row's starting state.
        a.archer->CheckTargetDistance();
        EXPECT_EQ(a.archer->currentState, c.to);
    }
}

TEST(Archer, ItLeadsAMovingCastleByAtMostThreeAndAimsAtAStandingOneDirectly) {
    struct Case {
        const char* what;
        Vector3 velocity;
        Vector3 lead;
    };
    // The slow row uses the same formula as the fast one: 1.2 * 0.8 * 1 = 0.96, below the cut of
    // 3, so the lead stays whole.
    const Case cases[] = {
        // 12 away, arrows at 15: t = 0.8 s, raw lead 1.2 * 0.8 * 10 = 9.6, cut to 3 along the motion.
        {"fast", {10, 0, 0}, {3, 0, 0}},
        {"slow", {1, 0, 0}, {0.96f, 0, 0}},
        {"standing", {0.05f, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArcherWorld a(8, false);
        // The arrow starts from the origin, which makes the range exactly 12 and the flight time
        // 12 / 15 = 0.8 s.
        a.archer->projectileSpawnPoint->SetPosition({0, 0, 0});
        a.w.PlaceCastle({0, 0, 12});
        a.w.world.Frame();
        a.w.castleBody->SetVelocity(c.velocity);
        // Placed again after the frame and the new velocity, so the range is still exactly 12 when
        // the aim is computed.
        a.w.PlaceCastle({0, 0, 12});
        // Taking away the castle's place and the expected lead leaves just the scatter, which may
        // be 0.3 to either side in x and z, and from -0.1 to 0.2 in height.
        const Vector3 aim = a.archer->CalculateAimPoint() - Vector3(0, 0, 12) - c.lead;
        EXPECT_LE(std::abs(aim.x), 0.3f + 1e-4f);
        EXPECT_LE(std::abs(aim.z), 0.3f + 1e-4f);
        EXPECT_GE(aim.y, -0.1f - 1e-4f);
        EXPECT_LE(aim.y, 0.2f + 1e-4f);
    }
}

TEST(Archer, ItShootsAtItsOwnFixedIntervalOnTheShotTicksAndTheArrowFliesToTheCastle) {
    ArcherWorld a;
    const float cooldown = a.archer->attackCooldown;
    EXPECT_GE(cooldown, 1.2f);
    EXPECT_LE(cooldown, 2.6f);
    a.archer->AI->canMove = false;
    a.w.PlaceCastle({0, 0, 8});
    a.archer->MoveTarget();
    a.w.world.Frames(2);
    a.archer->CheckTargetDistance();
    ASSERT_EQ(a.archer->currentState, ArcherState::Attacking);
    // Room for three shots even at the slowest: a cooldown of 2.6 s plus a wait of 0.3 s for the
    // tick makes gaps of up to 2.9 s, so two gaps take 5.8 s.
    a.Run(8.0f);
    ASSERT_GE(a.shots.size(), 3u);
    for (size_t i = 1; i < a.shots.size(); ++i) {
        const float gap = a.shots[i] - a.shots[i - 1];
        EXPECT_GE(gap, cooldown - 0.03f);
        // The 0.33 is one 0.3 s tick plus the same 0.03 of slack as in the lower bound.
        EXPECT_LE(gap, cooldown + 0.33f) << "taken at the next 0.3 s tick";
    }
    EXPECT_LT(a.w.chassis->basicEntity->lives, 1000.0f) << "the arrows land in the standing castle";
}

TEST(Archer, TheArrowLeavesEvenAfterTheArcherLeftAttackingButNeverFromADespawnedOrReusedArcher) {
    const struct {
        const char* what;
        bool despawn;
        bool reuse;
        int arrows;
    } cases[] = {
        {"left Attacking for MovingToTarget", false, false, 1},
        {"handed back to its pool", true, false, 0},
        {"handed back and out again at once", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArcherWorld a;
        a.w.PlaceCastle({0, 0, 8});
        a.w.world.Frame();
        // Starts the shot, but the arrow leaves later. The five frames after it put the
        // interruption between the two.
        a.archer->Attack();
        a.w.world.Frames(5);
        if (c.despawn) {
            a.archer->gameObject()->SetActive(false);
            // Calling OnSpawn() straight after switching off gives the archer a new life within
            // the same frame. A shot pending from the old life must not count as one of the new.
            if (c.reuse) a.archer->OnSpawn();
        } else {
            a.archer->EnterState(ArcherState::MovingToTarget);
        }
        a.Run(1.0f);
        EXPECT_EQ(int(a.shots.size()), c.arrows);
    }
}

TEST(Archer, AnEmptyArrowPoolShootsNothing) {
    // One arrow, and no room for the pool to grow. The later attacks must cope with getting none,
    // and no second arrow may ever be out.
    ArcherWorld a(1);
    a.w.PlaceCastle({0, 0, 8});
    a.w.world.Frame();
    for (int i = 0; i < 3; ++i) {
        a.archer->Attack();
        a.Run(0.6f);
    }
    EXPECT_EQ(a.ArrowsOut(), 1);
}

TEST(Archer, AnIdleArcherTakesTheCastleUpAgainOnceItComesBackWithinRange) {
    ArcherWorld a;
    a.w.PlaceCastle({0, 0, 15});
    a.archer->MoveTarget();
    a.w.PlaceCastle({0, 0, 60});
    a.Run(1.0f);
    ASSERT_EQ(a.archer->currentState, ArcherState::Idle) << "gave up beyond followRange";
    // Measured from where the archer stands now, since it may have walked during the chase.
    a.w.PlaceCastle(a.archer->transform()->position() + Vector3(0, 0, 15));
    a.Run(1.5f);
    EXPECT_NE(a.archer->currentState, ArcherState::Idle);
    // Sent home by its squad, it stays there.
    a.archer->MoveToStart();
    a.Run(8.0f);
    EXPECT_EQ(a.archer->currentState, ArcherState::Idle);
    // At 8 an Idle archer would normally attack, as the state table shows. Being sent home is
    // therefore different from giving up a chase, although both end in Idle.
    a.w.PlaceCastle(a.archer->transform()->position() + Vector3(0, 0, 8));
    a.Run(1.0f);
    EXPECT_EQ(a.archer->currentState, ArcherState::Idle);
}

TEST(Archer, KilledWhileChasingItStopsShowsDeathPaysHalfASecondLaterSinksAndGoesBack) {
    ArcherWorld a;
    a.w.PlaceCastle({0, 0, 30});
    a.archer->MoveTarget();
    a.w.PlaceCastle({0, 0, 16});
    a.Run(0.6f);
    ASSERT_EQ(a.archer->currentState, ArcherState::MovingToTarget);
    // Negative means not paid yet, so only the first call of the handler sets the time.
    float paidAt = -1;
    a.archer->OnDeath.Add([&](game::BasicEntity*) {
        if (paidAt < 0) paidAt = UnitWorld::Now();
    });
    const float killedAt = UnitWorld::Now();
    a.archer->Damage(1000, game::TypeDamage::Cannonball);
    // State, animation, movement and collider must all change within the Damage() call; only the
    // OnDeath payment waits.
    EXPECT_EQ(a.archer->currentState, ArcherState::Dead);
    EXPECT_TRUE(a.archer->animator->GetBool("Death"));
    EXPECT_FALSE(a.archer->AI->canMove);
    EXPECT_FALSE(a.archer->Collider()->enabled());
    a.Run(0.6f);
    EXPECT_NEAR(paidAt - killedAt, 0.5f, 0.03f);
    // 2.6 s after the kill in total, by which time the archer is back in its pool and reset.
    a.Run(2.0f);
    EXPECT_FALSE(a.archer->gameObject()->activeSelf());
    EXPECT_TRUE(a.archer->Collider()->enabled()) << "ready for its next use";
    EXPECT_EQ(a.archer->currentState, ArcherState::Idle);
}

TEST(Archer, ThePlayersDeathSendsItHome) {
    ArcherWorld a;
    a.w.PlaceCastle({0, 0, 15});
    a.archer->MoveTarget();
    a.Run(1.0f);
    // Set on the class, not on this archer. The checks follow without a frame, so the archer must
    // react during the call.
    game::BasicEntity::SetPlayerIsDead(true);
    EXPECT_EQ(a.archer->currentState, ArcherState::MovingToStart);
    EXPECT_EQ(a.archer->aiDestinationSetter->target.Get(), a.archer->_startPosition.Get());
}

TEST(Archer, ANewerSquadsArcherCannotBeHitUntilItsSquadAttacks) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Archer, unittest::ArcherPrefab(), 3}});
    auto* squad = w.world.Create("Squad")->AddComponent<game::GroupController_New>();
    squad->groupSize = 2;
    // The squad gets a frame before the pool signal, which the test gives by hand.
    w.world.Frame();
    squad->PoolIsInitialized();
    w.world.Frames(2);
    ASSERT_EQ(squad->archers().size(), 2u);
    // Loops over the whole squad, because the rule has to hold for each archer and not just the
    // first.
    for (Archer* archer : squad->archers()) EXPECT_FALSE(archer->Collider()->enabled());
    w.PlaceCastle({0, 0, 15});
    // Has to switch the colliders on and start the chase at once, as no frame runs before the
    // checks.
    squad->AttackPlayer();
    for (Archer* archer : squad->archers()) {
        EXPECT_TRUE(archer->Collider()->enabled());
        EXPECT_EQ(archer->currentState, ArcherState::MovingToTarget);
    }
}

}  // namespace
