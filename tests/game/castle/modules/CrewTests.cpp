#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/CrewArchers.h"
#include "game/castle/modules/CrewCarpenters.h"
#include "game/castle/modules/CrewMarchants.h"
#include "game/castle/modules/DetectZone.h"
#include "tests/game/castle/modules/WeaponWorld.h"

using weapontest::Target;
using weapontest::TargetOptions;
using weapontest::WeaponWorld;

namespace {

constexpr float kArrowDamage = 7.0f;

// An archer crew at the castle's origin with its zone, three archers a little above it, a cue list
// per archer, the arrow pool and a floor.
struct ArcherWorld : WeaponWorld {
    game::CrewArchers* crew = nullptr;
    std::shared_ptr<game::UpgradeData_Module> record;
    std::vector<std::pair<float, int>> cues;
    std::vector<std::pair<float, engine::Vector3>> launches;
    std::vector<game::Arrow*> seen;

    explicit ArcherWorld(float charges = 5.0f, float cooldown = 10.0f) {
        AddPools();
        Floor();
        record = Record(cooldown, 10.0f, game::Location::Crew);
        record->damage_Auto = kArrowDamage;
        record->charges_Auto = charges;
        crew = Make<game::CrewArchers>(game::Location::Crew);
        auto* zone = world.Create("Zone", crew->transform())->AddComponent<game::DetectZone>();
        zone->layerEnemy = 1 << weapontest::kEnemyLayer;
        crew->_detectZone = zone;
        crew->floorLayer = 1 << weapontest::kFloorLayer;
        crew->eventsArray.resize(3);
        for (int a = 0; a < 3; ++a) {
            engine::GameObject* archer = world.Create("Archer", crew->transform());
            archer->transform()->SetLocalPosition({static_cast<float>(a - 1), 2.0f, 0.0f});
            crew->_archers.emplace_back(archer->transform());
            crew->eventsArray[static_cast<size_t>(a)].AddListener(
                [this, a] { cues.emplace_back(engine::Time::unscaledTime(), a); });
        }
    }

    // Fits the crew; listed, the castle ticks it, otherwise the test drives it by hand.
    void Fit(bool listed = true) {
        crew->Initialize(castle, body, record);
        if (listed) {
            castle->currentCrew = crew;
            castle->currentUpgradeCrewDate = record;
        }
    }

    // Steps frames, noting each arrow the moment it is handed out, with where it starts.
    void Run(float seconds) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end - 1e-4f) {
            world.Frame();
            for (game::Arrow* arrow : InUse<game::Arrow>(game::PoolableType::Arrow)) {
                if (std::find(seen.begin(), seen.end(), arrow) != seen.end()) continue;
                seen.push_back(arrow);
                launches.emplace_back(engine::Time::unscaledTime(), arrow->transform()->position());
            }
        }
    }
};

// Three archers, five charges and two enemies in range: arrows from archers 0, 1, 2, 0, 1 at enemies
// 0, 1, 0, 1, 0, leaving 0.3 s after the volley starts and 0.2 s apart, each archer's cue 0.3 s
// before its arrow; the cooldown restarts 1.3 s after the start.
TEST(CrewArchers, VolleyCyclesArchersAndTargetsOnTime) {
    ArcherWorld w;
    moduletest::Recording r;
    r.Attach(*w.crew);
    Target* nearer = w.AddTarget("Near", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
    Target* farther = w.AddTarget("Far", {0, 0.5f, 5}, {.body = TargetOptions::Body::None});
    w.Fit();
    w.world.Frame();
    const float start = engine::Time::unscaledTime();
    ASSERT_TRUE(w.crew->auto_activ);
    w.Run(2.5f);

    ASSERT_EQ(w.launches.size(), 5u);
    const float archerX[] = {-1, 0, 1, -1, 0};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(w.launches[i].first - start, 0.3f + 0.2f * static_cast<float>(i), 0.021f);
        EXPECT_NEAR(w.launches[i].second.x, archerX[i], 1e-4f);
        EXPECT_NEAR(w.launches[i].second.y, 2.0f, 1e-4f);
    }
    ASSERT_EQ(w.cues.size(), 5u);
    const int cueArcher[] = {0, 1, 2, 0, 1};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(w.cues[i].second, cueArcher[i]);
        EXPECT_NEAR(w.launches[i].first - w.cues[i].first, 0.3f, 0.021f);
    }
    EXPECT_EQ(nearer->hits.size(), 3u);
    EXPECT_EQ(farther->hits.size(), 2u);
    for (const Target* t : {nearer, farther})
        for (const auto& [time, amount] : t->hits) EXPECT_EQ(amount, kArrowDamage);
    ASSERT_EQ(r.autoActs.size(), 1u);
    EXPECT_NEAR(r.autoActs[0] - start, 1.3f, 0.021f);
    EXPECT_FALSE(w.crew->auto_activ);
}

struct DueCase {
    const char* name;
    // When the enemy turns unusable: never, right after the volley starts, or between cue and arrow.
    enum class When { Never, AtStart, BeforeArrow } when;
    bool eaten;
    size_t cues;
    size_t arrows;
};

// An enemy dying or eaten when its arrow is due gets no arrow; already so at its cue, the archer's
// cue does not run either.
TEST(CrewArchers, NoArrowForAnEnemyGoneWhenItIsDue) {
    const DueCase cases[] = {
        {"alive throughout", DueCase::When::Never, false, 1, 1},
        {"dying by the time its arrow is due", DueCase::When::BeforeArrow, false, 1, 0},
        {"eaten by the time its arrow is due", DueCase::When::BeforeArrow, true, 1, 0},
        {"dying already at its cue", DueCase::When::AtStart, false, 0, 0},
        {"eaten already at its cue", DueCase::When::AtStart, true, 0, 0},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArcherWorld w(1.0f);
        Target* enemy = w.AddTarget("Enemy", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
        w.Fit(false);
        w.world.Frame();
        w.crew->Action_Auto();
        if (c.when == DueCase::When::AtStart) enemy->Mark(!c.eaten, c.eaten);
        w.Run(0.15f);
        if (c.when == DueCase::When::BeforeArrow) enemy->Mark(!c.eaten, c.eaten);
        w.Run(1.0f);
        EXPECT_EQ(w.cues.size(), c.cues);
        EXPECT_EQ(w.launches.size(), c.arrows);
    }
}

// With nobody in range the crew looks again every 0.5 s and its progress stays full; an enemy that
// turns up is shot at from the next look.
TEST(CrewArchers, WaitsForEnemiesWithItsProgressFull) {
    ArcherWorld w(1.0f);
    moduletest::Recording r;
    r.Attach(*w.crew);
    w.Fit();
    w.Run(1.2f);
    EXPECT_TRUE(w.crew->auto_activ);
    EXPECT_TRUE(r.autoActs.empty());
    EXPECT_TRUE(w.launches.empty());
    for (const auto& [time, progress] : r.autoProgress) EXPECT_EQ(progress, 1.0f);

    w.AddTarget("Late", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
    const float arrived = engine::Time::unscaledTime();
    w.Run(1.5f);
    ASSERT_EQ(w.launches.size(), 1u);
    EXPECT_LE(w.launches[0].first - arrived, 0.5f + 0.3f + 0.03f);
    EXPECT_EQ(r.autoActs.size(), 1u);
}

struct EdgeCase {
    const char* name;
    int archers;
    float charges;
    // The volley is asked for straight after fitting, before the crew's first frame.
    bool beforeFirstFrame;
    size_t arrows;
    float volleyTime;
};

// Asked for before its first frame, without archers or without charges, a volley still ends on time
// and restarts the cooldown; only archers with charges shoot.
TEST(CrewArchers, UnusualVolleysStillEndOnTime) {
    const EdgeCase cases[] = {
        {"before the crew's first frame", 3, 2.0f, true, 2, 0.7f},
        {"no archers", 0, 2.0f, false, 0, 0.7f},
        {"no charges", 3, 0.0f, false, 0, 0.3f},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArcherWorld w(c.charges);
        w.crew->_archers.resize(static_cast<size_t>(c.archers));
        moduletest::Recording r;
        r.Attach(*w.crew);
        // Beyond the zone's own default radius: only the crew's set-up makes it reach that far.
        w.AddTarget("Enemy", {0, 0.5f, 10}, {.body = TargetOptions::Body::None});
        if (!c.beforeFirstFrame) w.world.Frame();
        w.Fit(false);
        const float start = engine::Time::unscaledTime();
        w.crew->Action_Auto();
        w.Run(1.5f);
        EXPECT_EQ(w.launches.size(), c.arrows);
        ASSERT_EQ(r.autoActs.size(), 1u);
        EXPECT_NEAR(r.autoActs[0] - start, c.volleyTime, 0.03f);
    }
}

// A dead castle ends the waiting crew's volley check and restarts its cooldown.
TEST(CrewArchers, DeadCastleEndsTheWait) {
    ArcherWorld w(1.0f);
    moduletest::Recording r;
    r.Attach(*w.crew);
    w.Fit();
    w.Run(0.3f);
    ASSERT_TRUE(w.crew->auto_activ);
    w.castle->isDead = true;
    w.Run(0.6f);
    EXPECT_FALSE(w.crew->auto_activ);
    EXPECT_EQ(r.autoActs.size(), 1u);
    EXPECT_TRUE(w.launches.empty());
}

// Revival ends the volley under way and restarts the cooldown; that volley's end, still pending,
// never cuts short the next volley.
TEST(CrewArchers, RevivalEndsTheVolleyWithoutCuttingTheNextShort) {
    ArcherWorld w(5.0f, 0.4f);
    moduletest::Recording r;
    r.Attach(*w.crew);
    w.AddTarget("Enemy", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
    w.Fit();
    w.world.Frame();
    const float start = engine::Time::unscaledTime();
    w.Run(0.5f);
    w.crew->Recovery();
    EXPECT_FALSE(w.crew->auto_activ);
    ASSERT_EQ(r.autoActs.size(), 1u);
    w.Run(1.0f);
    ASSERT_TRUE(w.crew->auto_activ) << "the next volley, started one cooldown after the revival";
    EXPECT_EQ(r.autoActs.size(), 1u) << "the old volley's end passed at " << start + 1.3f;
    w.Run(1.2f);
    EXPECT_EQ(r.autoActs.size(), 2u);
}

// Taken off or switched off mid-volley, the crew shoots no further arrow, runs no further cue and
// never restarts its cooldown from that volley.
TEST(CrewArchers, PendingShotsDieWithTheCrew) {
    for (bool disassembled : {true, false}) {
        SCOPED_TRACE(disassembled ? "disassembled" : "switched off");
        ArcherWorld w;
        moduletest::Recording r;
        r.Attach(*w.crew);
        w.AddTarget("Enemy", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
        w.Fit();
        w.world.Frame();
        w.Run(0.55f);
        const size_t launched = w.launches.size();
        const size_t cued = w.cues.size();
        ASSERT_EQ(launched, 2u);
        w.castle->currentCrew.Reset();
        if (disassembled) {
            w.crew->Disassembly();
        } else {
            w.crew->gameObject()->SetActive(false);
        }
        w.Run(2.0f);
        EXPECT_EQ(w.launches.size(), launched);
        EXPECT_EQ(w.cues.size(), cued);
        EXPECT_TRUE(r.autoActs.empty());
    }
}

// With neither kind of flight chosen no arrow leaves the pool; with the ballistic one only, arrows fly.
TEST(CrewArchers, TakesArrowsOnlyForAChosenFlight) {
    for (bool ballistic : {false, true}) {
        SCOPED_TRACE(ballistic ? "ballistic" : "no flight chosen");
        ArcherWorld w(2.0f);
        w.crew->IsAccurateShot = false;
        w.crew->IsInaccurateShot = ballistic;
        w.AddTarget("Enemy", {0, 0.5f, 3}, {.body = TargetOptions::Body::None});
        w.Fit();
        w.Run(1.0f);
        EXPECT_EQ(w.launches.size(), ballistic ? 2u : 0u);
    }
}

struct AimCase {
    const char* name;
    engine::Vector3 velocity;
    bool floor;
    engine::Vector3 expected;
};

// A ballistic aim leads an enemy moving faster than 0.1 units per second by 1.2 x velocity x 2 s,
// spreads by up to 0.4 sideways and lands on the ground below, or stays in the air without ground.
TEST(CrewArchers, AimLeadsMovingEnemiesOntoTheGround) {
    const AimCase cases[] = {
        {"standing", {0, 0, 0}, true, {0, 0, 0}},
        {"creeping at 0.05", {0.05f, 0, 0}, true, {0, 0, 0}},
        {"walking at 1", {1, 0, 0}, true, {2.4f, 0, 0}},
        {"walking, no ground", {0, 0, 1}, false, {0, 0.5f, 2.4f}},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        if (c.floor) {
            engine::GameObject* floor = world.Create("Floor");
            floor->SetLayer(weapontest::kFloorLayer);
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
        }
        engine::GameObject* go = world.Create("Enemy");
        go->transform()->SetPosition({0, 0.5f, 0});
        auto* enemy = go->AddComponent<Target>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        enemy->rigidbody = body;
        body->SetVelocity(c.velocity);
        auto* crew = world.Create("Crew")->AddComponent<game::CrewArchers>();
        crew->floorLayer = 1 << weapontest::kFloorLayer;
        for (int i = 0; i < 20; ++i) {
            const engine::Vector3 aim = crew->CalculateAimPoint({5, 5, 5}, enemy, 2.0f);
            EXPECT_NEAR(aim.x, c.expected.x, 0.4f + 1e-4f);
            EXPECT_NEAR(aim.y, c.expected.y, 5e-3f);
            EXPECT_NEAR(aim.z, c.expected.z, 0.4f + 1e-4f);
        }
    }
}

// A castle whose health and chassis entity both stand at `current` of 100, and a crew fitted and
// ticked by it.
struct CrewWorld : moduletest::ModuleWorld {
    std::vector<std::pair<float, float>> heals;
    game::BasicEntity* entity = nullptr;

    CrewWorld(float current) {
        castle->healthSystem.SetMaxHealth(100.0f);
        castle->healthSystem.SetHealth(current);
        entity = world.Create("Chassis", castle->transform())->AddComponent<game::BasicEntity>();
        entity->maxLives = 100.0f;
        entity->lives = current;
        castle->basicEntity = entity;
        castle->OnAddExtra.Add([this](float value, game::BonusType type) {
            if (type == game::BonusType::Health) heals.emplace_back(engine::Time::time(), value);
        });
    }
};

struct HealCase {
    const char* name;
    float current;
    float damage;
    float expected;
};

// Every cooldown the carpenters heal the castle and its chassis entity by their automatic damage,
// never above the maximum, and never wound them with a value that is not positive.
TEST(CrewCarpenters, HealTheCastleEveryCooldownUpToItsMaximum) {
    const HealCase cases[] = {
        {"three heals of 5 from 50", 50.0f, 5.0f, 65.0f},
        {"from 98, capped", 98.0f, 5.0f, 100.0f},
        {"a negative value heals nothing", 50.0f, -5.0f, 50.0f},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        CrewWorld w(c.current);
        auto record = moduletest::ModuleWorld::Record(4.0f, 10.0f, game::Location::Crew);
        record->damage_Auto = c.damage;
        w.Fit<game::CrewCarpenters>(record, game::Location::Crew);
        w.world.Seconds(8.1f);
        EXPECT_FLOAT_EQ(w.castle->healthSystem.currentHealth, c.expected);
        EXPECT_LE(w.castle->healthSystem.currentHealth, w.castle->healthSystem.maxHealth);
        EXPECT_FLOAT_EQ(w.entity->lives, c.expected);
    }
}

// A 3 s pause in the middle of the carpenters' 4 s cooldown puts their next heal 3 s later.
TEST(CrewCarpenters, PauseShiftsTheNextHeal) {
    CrewWorld w(10.0f);
    auto record = moduletest::ModuleWorld::Record(4.0f, 10.0f, game::Location::Crew);
    record->damage_Auto = 5.0f;
    w.Fit<game::CrewCarpenters>(record, game::Location::Crew);
    w.world.Frame();
    ASSERT_EQ(w.heals.size(), 1u);
    w.world.Seconds(1.0f);
    w.pause->StartPauseGame();
    w.world.Seconds(3.0f);
    w.pause->StopPauseGame();
    w.world.Seconds(3.1f);
    ASSERT_EQ(w.heals.size(), 2u);
    EXPECT_NEAR(w.heals[1].first - w.heals[0].first, 7.0f, 0.03f);
}

struct GoldCase {
    const char* name;
    float charges;
    std::vector<int32_t> paid;
};

// Every cooldown the merchants pay exactly their charges in gold to the player castle, which the
// tank takes; an amount beyond the 32-bit range pays the most there is, and no charges pay nothing.
TEST(CrewMarchants, PayTheirChargesInGoldEveryCooldown) {
    const GoldCase cases[] = {
        {"three a time", 3.0f, {3, 3}},
        {"beyond the 32-bit range", 3e9f, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}},
        {"no charges", 0.0f, {}},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::GameObject* castleObject = world.Create("PlayerCastle");
        auto* castle = castleObject->AddComponent<game::PlayerCastle>();
        auto* tank = castleObject->AddComponent<game::ResourceAssemblyVisualizer>();
        tank->playerCastle = castle;
        tank->animate = false;
        std::vector<int32_t> paid;
        castle->AddResources.Add([&paid](const game::CurrencyCost& cost) {
            EXPECT_EQ(cost.rubies, 0);
            EXPECT_EQ(cost.diamonds, 0);
            paid.push_back(cost.gold);
        });
        engine::GameObject* bodyObject = world.Create("Body", castle->transform());
        auto* body = bodyObject->AddComponent<moduletest::TestBody>();
        body->slot_Crew = world.Create("Crew", bodyObject->transform());
        world.Frame();

        engine::GameObject* crewObject = world.Create("Merchants", castle->transform());
        auto* crew = crewObject->AddComponent<game::CrewMarchants>();
        crew->date = moduletest::ModuleWorld::Data(game::Location::Crew);
        crew->model = world.Create("Model", crewObject->transform());
        auto record = moduletest::ModuleWorld::Record(4.0f, 10.0f, game::Location::Crew);
        record->charges_Auto = c.charges;
        crew->Initialize(castle, body, record);
        castle->currentCrew = crew;
        world.Seconds(4.1f);
        EXPECT_EQ(paid, c.paid);
        if (c.charges == 3.0f) {
            EXPECT_EQ(tank->availableCurrency.gold, 6);
        }
    }
}

}  // namespace
