#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSystem.h"
#include "game/castle/enemy/EnemyCastle_ArcherTower.h"
#include "game/castle/enemy/EnemyCastle_Bell.h"
#include "game/castle/enemy/EnemyCastle_Bell_Nav.h"
#include "game/castle/enemy/EnemyCastle_House.h"
#include "game/castle/enemy/EnemySteering.h"
#include "game/castle/enemy/EnemyWorld.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace {

using enemytest::EnemyWorld;
using engine::Vector3;

float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(EnemySteering, SteeringIsTheSignedAngleOver45AndThrottleFollowsTheDistanceBands) {
    const game::EnemySteering s;
    const Vector3 forward{0, 0, 1};
    struct Turn {
        float degrees;
        float steering;
    };
    for (const Turn& t : {Turn{90, 1}, Turn{22.5f, 0.5f}, Turn{-22.5f, -0.5f}, Turn{-135, -1}, Turn{0, 0}}) {
        const float r = t.degrees * engine::Mathf::Deg2Rad;
        EXPECT_NEAR(s.SteeringTowards(forward, {std::sin(r), 0, std::cos(r)}), t.steering, 1e-4f) << t.degrees;
    }
    EXPECT_FLOAT_EQ(s.SteeringTowards(forward, Vector3(0.0f)), 0.0f);
    game::EnemySteering sharp;
    sharp.steeringSensitivity = 2.0f;
    EXPECT_NEAR(sharp.SteeringTowards(forward, {std::sin(0.3927f), 0, std::cos(0.3927f)}), 1.0f, 1e-3f);

    struct Band {
        float distance;
        float throttle;
    };
    for (const Band& b : {Band{2, 0}, Band{5, 0}, Band{7.5f, 0.2f}, Band{10, 0.3f}, Band{12.5f, 0.75f * 0.8f},
                          Band{15, 0.8f}, Band{40, 0.8f}})
        EXPECT_NEAR(s.ThrottleFor(b.distance, 0.8f), b.throttle, 1e-5f) << b.distance;

    EXPECT_EQ(game::FlatDirection({0, 0, 0}, {0, 5, 0}), Vector3(0.0f));
    EXPECT_NEAR(game::FlatDirection({0, 0, 0}, {3, 7, 4}).x, 0.6f, 1e-5f);
}

// The bell castle's agent waits 7 ahead, and from 12 away is pulled back 10 towards the chassis.
TEST(EnemyCastleBell, TheLeashStopsAnAgentAheadAndPullsBackOneTooFar) {
    EnemyWorld w;
    auto bell = w.Enemy<game::EnemyCastle_Bell>({0, 0, 0}, true, [](auto& m) {
        m.castle->entityPoint = m.agent->transform();
        m.castle->aiDestinationSetter = m.agent->template GetComponent<engine::DestinationSetter>();
        m.agent->Teleport({0, 0, 7});
    });
    EXPECT_EQ(bell.castle->ai.Get(), bell.agent);
    EXPECT_TRUE(bell.agent->isStopped);

    bell.agent->Teleport({0, 0, 12});
    w.Run(0.95f);
    EXPECT_NEAR(Across(bell.agent->transform()->position(), {0, 0, 0}), 2.0f, 0.05f);
    // Near again, it walks on at the next turn of the leash.
    w.Run(0.9f);
    EXPECT_FALSE(bell.agent->isStopped);
}

// Aimed at the player's chassis when the player castle comes up, the agent walks off and the
// castle steers after it: standing while the agent is near, at full throttle beyond the
// slow-down band.
TEST(EnemyCastleBell, ItChasesThePlayerBehindItsAgent) {
    EnemyWorld w;
    w.PlaceCastle({30, 0, 0});
    auto bell = w.Enemy<game::EnemyCastle_Bell>({0, 0, 0}, true, [](auto& m) {
        m.castle->entityPoint = m.agent->transform();
        m.castle->aiDestinationSetter = m.agent->template GetComponent<engine::DestinationSetter>();
        m.castle->maxSpeed = 0.8f;
    });
    game::PlayerCastle::ChangingState.Invoke(false, w.castle);
    EXPECT_EQ(bell.castle->aiDestinationSetter->target.Get(), w.chassis->transform());
    bell.castle->aiDestinationSetter->target.Reset();
    game::PlayerCastle::ChangingState.Invoke(true, w.castle);
    EXPECT_EQ(bell.castle->aiDestinationSetter->target.Get(), w.chassis->transform());
    w.Run(0.5f);
    EXPECT_GT(bell.agent->transform()->position().x, 1.0f);
    EXPECT_NEAR(bell.chassis->steering, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bell.chassis->throttle, 0.0f);

    // Facing the agent far ahead: straight on at full throttle.
    bell.chassis->transform()->SetPositionAndRotation({-40, 0, 0}, engine::Euler(0, 90, 0));
    bell.agent->Teleport({-20, 0, 0});
    w.world.Frame();
    EXPECT_FLOAT_EQ(bell.chassis->throttle, 0.8f);
    EXPECT_NEAR(bell.chassis->steering, 0.0f, 1e-3f);
}

// A castle made after the player castle came up still finds it.
TEST(EnemyCastleBell, ACastleMadeLaterAimsAtThePlayerAtOnce) {
    EnemyWorld w;
    w.PlaceCastle({10, 0, 0});
    auto bell = w.Enemy<game::EnemyCastle_Bell>({0, 0, 0}, true, [](auto& m) {
        m.castle->entityPoint = m.agent->transform();
        m.castle->aiDestinationSetter = m.agent->template GetComponent<engine::DestinationSetter>();
    });
    EXPECT_EQ(bell.castle->aiDestinationSetter->target.Get(), w.chassis->transform());
}

struct WalledWorld : EnemyWorld {
    WalledWorld() {
        engine::NavMeshBuildInput floor;
        floor.AddBox({0, -0.5f, 0}, {120, 1, 120}, engine::Quaternion(1, 0, 0, 0), true);
        // A wall across the straight way from (0, 0, -20) to (0, 0, 20).
        floor.AddBox({0, 1, 0}, {20, 2, 2}, engine::Quaternion(1, 0, 0, 0), false);
        world.engine().GetSystem<engine::NavMeshSystem>()->Build(floor);
    }
};

// The requested route leads round the wall: the castle steers for its waypoints, passing each one
// it reaches, and once the route is used up drives straight at the player.
TEST(EnemyCastleBellNav, ItFollowsTheWaypointsOfItsRouteToThePlayer) {
    WalledWorld w;
    w.PlaceCastle({0, 0, 20});
    auto nav = w.Enemy<game::EnemyCastle_Bell_Nav>({0, 0, -20}, false, [](auto& m) {
        m.castle->seeker = m.castle->gameObject()->template AddComponent<engine::Seeker>();
    });
    EXPECT_EQ(nav.castle->targetPosition, Vector3(0, 0, 20));
    w.world.Frames(3);
    ASSERT_NE(nav.castle->currentPath, nullptr);
    ASSERT_GE(nav.castle->currentPath->vectorPath.size(), 3u);
    EXPECT_TRUE(nav.castle->usePathfinding);
    // The first waypoint is where the castle stands: passed at once, the next one lies off the wall.
    const Vector3 direction = nav.castle->GetDesiredDirection();
    EXPECT_EQ(nav.castle->currentWaypoint, 1);
    EXPECT_GT(std::abs(direction.x), 0.3f);
    EXPECT_GT(std::abs(nav.chassis->steering), 0.2f);

    // At the last waypoint the route is dropped: straight at the target from then on.
    const Vector3 last = nav.castle->currentPath->vectorPath.back();
    nav.castle->currentWaypoint = int(nav.castle->currentPath->vectorPath.size()) - 1;
    nav.chassis->transform()->SetPosition(last + Vector3(0.5f, 0, 0));
    nav.castle->targetPosition = {0, 0, 30};
    const Vector3 straight = nav.castle->GetDesiredDirection();
    EXPECT_EQ(nav.castle->currentPath, nullptr);
    EXPECT_NEAR(engine::Dot(straight, engine::Normalize(Vector3(0, 0, 30) - nav.chassis->transform()->position())),
                1.0f, 1e-4f);
}

// Within the stop distance it backs off; a fast chassis runs flat out beyond it; a failed request
// warns and leaves it driving straight at the target.
TEST(EnemyCastleBellNav, ThrottleBacksOffCloseAndAFailedRouteFallsBackToTheStraightWay) {
    EnemyWorld w;
    w.PlaceCastle({0, 0, 8});
    auto nav = w.Enemy<game::EnemyCastle_Bell_Nav>({0, 0, 0}, false, [](auto& m) {
        m.castle->seeker = m.castle->gameObject()->template AddComponent<engine::Seeker>();
    });
    EXPECT_FLOAT_EQ(nav.castle->CalculateThrottle(4.0f), -0.5f);
    nav.chassis->initSpeed = 10.0f;
    for (float d : {5.5f, 8.0f, 12.0f, 30.0f}) {
        w.PlaceCastle({0, 0, d});
        nav.castle->targetPosition = {0, 0, d};
        nav.castle->CalculateAIInput();
        EXPECT_FLOAT_EQ(nav.chassis->throttle, 1.0f) << d;
    }

    engine::Path failed;
    failed.error = true;
    failed.errorLog = "no floor";
    nav.castle->OnPathComplete(failed);
    EXPECT_TRUE(w.world.Logged(engine::LogType::Warning, "Pathfinding error: no floor"));
    EXPECT_FALSE(nav.castle->usePathfinding);
    nav.castle->targetPosition = {10, 0, 0};
    EXPECT_NEAR(nav.castle->GetDesiredDirection().x, 1.0f, 1e-5f);

    // The player's chassis off the floor: the request fails and is asked again at most every interval.
    w.PlaceCastle({0, 0, 500});
    w.Run(2.0f);
    EXPECT_FALSE(nav.castle->usePathfinding);
    EXPECT_NEAR(nav.castle->targetPosition.z, 500.0f, 1e-3f);
}

// A house fitted with the agent and an escape point.
EnemyWorld::Made<game::EnemyCastle_House> House(EnemyWorld& w, const Vector3& at) {
    return w.Enemy<game::EnemyCastle_House>(at, true, [&w, at](auto& m) {
        m.castle->entityPoint = m.agent->transform();
        m.castle->aiDestinationSetter = m.agent->template GetComponent<engine::DestinationSetter>();
        m.castle->targetPoint = w.world.Create("Escape")->transform();
        m.castle->targetPoint->SetPosition(at);
        m.castle->steeringSettings = {.pursuitDistance = 2.5f, .stopDistance = 1.5f, .slowDownDistance = 4.0f};
    });
}

// Moves the house's chassis to `behind` short of its agent, as a castle driving after it would be.
void Follow(EnemyWorld::Made<game::EnemyCastle_House>& house, float behind) {
    const Vector3 agent = house.agent->transform()->position();
    const Vector3 away = house.chassis->transform()->position() - agent;
    const float d = engine::Magnitude(away);
    house.chassis->transform()->SetPosition(d > behind && d > 0.0f ? agent + away * (behind / d) : agent);
}

// The player stops far off; frames with the chassis following 3 behind its agent, until the run
// is over (at most 12 s).
void FollowToTheEnd(EnemyWorld& w, EnemyWorld::Made<game::EnemyCastle_House>& house) {
    w.castleBody->SetVelocity({0, 0, 0});
    w.PlaceCastle({0, 0, -70});
    for (int i = 0; i < 600 && house.castle->isRun; ++i) {
        w.world.Frame();
        Follow(house, 3.0f);
    }
}

// Alarm distance 15 whatever the player's level until the next level change; then by the table,
// and the last entry for levels beyond it.
TEST(EnemyCastleHouse, TheAlarmDistanceStartsAt15AndFollowsThePlayersLevelChanges) {
    EnemyWorld w;
    w.castle->castleLevel = 3;
    auto house = House(w, {0, 0, 0});
    EXPECT_FLOAT_EQ(house.castle->curentMinDistance, 15.0f);
    struct Case {
        int level;
        float alarm;
    };
    for (const Case& c : {Case{2, 40}, Case{0, 15}, Case{3, 55}, Case{4, 55}, Case{9, 55}, Case{-1, 15}}) {
        w.castle->castleLevel = c.level;
        game::PlayerCastle::OnCastleLevelUp.Invoke(w.castle);
        EXPECT_FLOAT_EQ(house.castle->curentMinDistance, c.alarm) << c.level;
    }
}

// Fastened and idle; the player driving at it within the alarm distance sends it running sideways
// to the side it stands on; at the escape point it stops, and settles fastened once still.
TEST(EnemyCastleHouse, ItRunsAsideFromAPlayerDrivingAtItThenStopsAndFastens) {
    EnemyWorld w(false);
    w.PlaceCastle({0, 0, -30});
    auto house = House(w, {2, 0, 10});
    w.Run(1.2f);
    EXPECT_TRUE(house.castle->IsStop);
    EXPECT_TRUE(house.castle->isFasten);
    EXPECT_TRUE(house.chassis->stateFasten);
    EXPECT_FALSE(house.castle->isRun);

    // The player drives straight up the z axis; the house stands a little to its right. Startled
    // at the next check, it runs once the check after that finds its agent on the way.
    w.castleBody->SetVelocity({0, 0, 8});
    w.PlaceCastle({0, 0, -3});
    w.Run(1.2f);
    ASSERT_TRUE(house.castle->isRun);
    EXPECT_FALSE(house.agent->isStopped);
    w.Run(2.2f);
    EXPECT_FALSE(house.castle->IsStop);
    EXPECT_FALSE(house.castle->isFasten);
    EXPECT_FALSE(house.chassis->stateFasten);
    EXPECT_GT(house.chassis->throttle, 0.0f);
    const Vector3 escape = house.castle->targetPoint->position();
    // Sideways, away from the player's line on the side the house stands: x grows by 10..25.
    EXPECT_GE(escape.x - 2.0f, 10.0f - 0.01f);
    EXPECT_LE(escape.x - 2.0f, 25.0f + 0.01f);
    EXPECT_NEAR(escape.z, 10.0f, 0.01f);

    // The castle follows 3 behind its agent (moved by hand: the test chassis does not drive); the
    // run ends with the agent at the escape point, and the castle stops once it catches up.
    FollowToTheEnd(w, house);
    EXPECT_FALSE(house.castle->isRun);
    Follow(house, 0.0f);
    w.Run(2.5f);
    EXPECT_TRUE(house.castle->IsStop);
    EXPECT_TRUE(house.castle->isFasten);
    EXPECT_FLOAT_EQ(house.chassis->throttle, 0.0f);
}

// An escape point beyond the navmesh's edge is brought onto it, so the agent gets there and the run
// ends rather than going on for ever.
TEST(EnemyCastleHouse, AnEscapePointOffTheNavmeshIsBroughtOntoItAndTheRunEnds) {
    EnemyWorld w(false);
    w.PlaceCastle({55, 0, -30});
    auto house = House(w, {55, 0, 0});
    w.Run(1.2f);
    // Driving up the edge at the house: the side away from the line is off the floor (x > 60).
    w.castleBody->SetVelocity({0, 0, 8});
    w.PlaceCastle({55, 0, -10});
    for (int i = 0; i < 75 && !house.castle->isRun; ++i) w.world.Frame();
    ASSERT_TRUE(house.castle->isRun);
    EXPECT_GT(house.castle->targetPoint->position().x, 56.0f);
    EXPECT_LE(house.castle->targetPoint->position().x, 60.5f);
    FollowToTheEnd(w, house);
    EXPECT_FALSE(house.castle->isRun);
}

// Without a player castle the house settles and stands.
TEST(EnemyCastleHouse, WithoutAPlayerCastleItSettles) {
    EnemyWorld w;
    engine::Destroy(w.castle->gameObject());
    w.world.Frame();
    auto house = House(w, {0, 0, 0});
    house.castle->isFasten = false;
    w.world.Frame();
    EXPECT_TRUE(house.castle->IsStop);
    EXPECT_TRUE(house.castle->isFasten);
    EXPECT_TRUE(house.agent->isStopped);
}

// Eaten while running, the house stops its agent at once, dies once and is gone 2 s later; the
// experience of the eaten entity is paid once, even when a shot finishes it off afterwards.
TEST(EnemyCastleHouse, EatenWhileRunningItStopsAtOnceAndDisappearsTwoSecondsLater) {
    EnemyWorld w(false);
    auto house = House(w, {2, 0, 10});
    w.Wire(house, 40.0f);
    house.entity->experiencePoints = 10;
    house.entity->resourceContent = game::CurrencyCost(25, 0, 0);
    int deaths = 0;
    house.castle->OnCastleDeath.Add([&deaths](game::CastleBase*) { ++deaths; });
    w.castleBody->SetVelocity({0, 0, 8});
    w.PlaceCastle({0, 0, -3});
    w.Run(1.2f);
    ASSERT_TRUE(house.castle->isRun);

    house.entity->Eat();
    EXPECT_TRUE(house.castle->IsDead());
    EXPECT_TRUE(house.agent->isStopped);
    EXPECT_EQ(deaths, 1);
    house.entity->Damage(100.0f, game::TypeDamage::Cannonball);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(w.Experience(), 10);
    // Eaten, it drops no pickups.
    EXPECT_TRUE(w.Pool(game::PoolableType::Gold).Active.empty());
    w.Run(1.8f);
    EXPECT_TRUE(house.castle->gameObject()->activeSelf());
    w.Run(0.4f);
    EXPECT_FALSE(house.castle->gameObject()->activeSelf());
    EXPECT_EQ(deaths, 1);
}

// Shot down, an enemy castle dies once and pays its pickups and experience once, however many hits
// follow and whether or not something then tries to eat the wreck.
TEST(EnemyCastleReward, ADestroyedCastlePaysItsRewardOnce) {
    EnemyWorld w;
    auto bell = w.Enemy<game::EnemyCastle_Bell>({0, 0, 10}, true, [](auto& m) {
        m.castle->entityPoint = m.agent->transform();
        m.castle->aiDestinationSetter = m.agent->template GetComponent<engine::DestinationSetter>();
    });
    w.Wire(bell, 60.0f);
    bell.entity->experiencePoints = 10;
    bell.entity->resourceContent = game::CurrencyCost(30, 0, 0);
    int deaths = 0;
    bell.castle->OnCastleDeath.Add([&deaths](game::CastleBase*) { ++deaths; });
    for (int i = 0; i < 5; ++i) bell.entity->Damage(25.0f, game::TypeDamage::Cannonball);
    bell.entity->Eat();
    w.world.Frame();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bell.castle->IsDead());
    EXPECT_FLOAT_EQ(bell.castle->Health().CurrentHealth(), 0.0f);
    EXPECT_EQ(w.Experience(), 10);
    ASSERT_EQ(w.Pool(game::PoolableType::Gold).Active.size(), 1u);
    // Dead, it neither steers nor leashes its agent any more.
    bell.chassis->steering = 0.5f;
    w.Run(1.0f);
    EXPECT_FLOAT_EQ(bell.chassis->steering, 0.5f);
}

}  // namespace

namespace {

class CountingModule final : public game::ModuleBase {};

// While the player castle lies dead the enemy castles' crews and modules hold their fire, and take
// it up again once the run restarts.
TEST(EnemyCastleFire, ModulesHoldWhileThePlayerIsDead) {
    EnemyWorld w;
    auto tower = w.Enemy<game::EnemyCastle_ArcherTower>({0, 0, 10}, false);
    auto* module = w.world.Create("Module", tower.castle->transform())->AddComponent<CountingModule>();
    module->upgradeDate = std::make_shared<game::UpgradeData_Module>();
    int ticks = 0;
    module->OnProgressAbilityAuto.Add([&ticks](float) { ++ticks; });
    tower.castle->modulesBase.emplace_back(module);
    w.world.Frames(3);
    EXPECT_EQ(ticks, 3);
    game::BasicEntity::SetPlayerIsDead(true);
    w.world.Frames(3);
    EXPECT_EQ(ticks, 3);
    game::BasicEntity::SetPlayerIsDead(false);
    w.world.Frames(2);
    EXPECT_EQ(ticks, 5);
}

}  // namespace
