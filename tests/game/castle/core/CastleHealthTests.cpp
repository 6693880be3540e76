/*
 * Tests the health record on its own and then inside an assembled castle. The HealthSystem tests
 * set a starting state, act, and compare the numbers and, where Record is attached, the exact
 * order of events. The CastleHealth tests use HealthWorld, strike the castle's entity or call the
 * castle directly, and follow the effect into its health, its parts and its listeners. The maximum
 * comes from an upgrade record that the health listens to, so several checks are about not
 * listening twice and letting go in time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/HealthSystem.h"

namespace castletest {
namespace {

using game::HealthSystem;
using Events = std::vector<std::string>;

// Writes every event of a health record into a list, in order.
void Record(HealthSystem& health, Events& events) {
    health.OnHealthChanged.Add(
        [&](float current, float max) { events.push_back(engine::Format("changed {0}/{1}", current, max)); });
    health.OnDamage.Add([&] { events.push_back("damage"); });
    health.OnHeal.Add([&] { events.push_back("heal"); });
    // Tells a null entity from a given one; a health record used by itself dies with null.
    health.OnDeath.Add([&](game::BasicEntity* entity) { events.push_back(entity ? "death with entity" : "death"); });
}

std::shared_ptr<game::UpgradeData_Basic> Lives(float lives) {
    auto record = std::make_shared<game::UpgradeData_Basic>();
    // Zero stands for a record without lives, which Restart treats as nothing to restore.
    record->lives = lives;
    return record;
}

// The first hit leaves 70; the 500 lands at 0, not at -430, and the change is announced twice,
// before the damage and again before the death. The hit and heal after that find it dead and raise
// nothing.
TEST(HealthSystem, OverkillDiesOnceWithEventsInOrder) {
    HealthSystem health;
    health.Init(Lives(100.0f));
    health.Damage(30.0f);
    Events events;
    Record(health, events);

    health.Damage(500.0f);
    health.Damage(10.0f);
    health.Heal(10.0f);

    EXPECT_EQ(events, (Events{"changed 0/100", "damage", "changed 0/100", "death"}));
    EXPECT_TRUE(health.IsDead());
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.0f);
}

TEST(HealthSystem, OperationsFollowTheirRules) {
    // NaN compares false with every number, so a test such as amount <= 0 does not catch it, and
    // subtracting it would turn the health into NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float startCurrent;  // a negative value leaves the record dead at 0
        std::function<void(HealthSystem&)> act;
        float current;
        float max;
        bool dead;
        Events events;
    };
    // Every case starts from a maximum of 100. A fatal SetHealth announces the change twice like a
    // fatal hit, but without a damage event. Upgrade_Lives(60) on 80 leaves 80 of 60. Revive(3.0)
    // is clamped to the whole maximum, 100 and not 300. IncreaseMaxHealth(20, true) gives 120 of
    // 120 with no heal event.
    const Case cases[] = {
        {"a heal on full health announces but does not heal",
         100,
         [](HealthSystem& h) { h.Heal(5); },
         100,
         100,
         false,
         {"changed 100/100"}},
        {"a heal is capped at the maximum",
         90,
         [](HealthSystem& h) { h.Heal(50); },
         100,
         100,
         false,
         {"changed 100/100", "heal"}},
        {"zero, negative and NaN damage do nothing",
         50,
         [nan](HealthSystem& h) {
             h.Damage(0);
             h.Damage(-5);
             h.Damage(nan);
         },
         50,
         100,
         false,
         {}},
        {"zero, negative and NaN heals do nothing",
         50,
         [nan](HealthSystem& h) {
             h.Heal(0);
             h.Heal(-5);
             h.Heal(nan);
         },
         50,
         100,
         false,
         {}},
        {"lives lowered below the current leave it above until the next change",
         80,
         [](HealthSystem& h) { h.Upgrade_Lives(60); },
         80,
         60,
         false,
         {"changed 80/60"}},
        {"SetHealth to zero dies",
         40,
         [](HealthSystem& h) { h.SetHealth(-3); },
         0,
         100,
         true,
         {"changed 0/100", "changed 0/100", "death"}},
        {"SetHealth upward heals, capped",
         40,
         [](HealthSystem& h) { h.SetHealth(500); },
         100,
         100,
         false,
         {"changed 100/100", "heal"}},
        {"SetMaxHealth of zero is ignored", 40, [](HealthSystem& h) { h.SetMaxHealth(0); }, 40, 100, false, {}},
        {"SetMaxHealth revives at full",
         -1,
         [](HealthSystem& h) { h.SetMaxHealth(70); },
         70,
         70,
         false,
         {"changed 70/70"}},
        {"Revive only brings back the dead", 40, [](HealthSystem& h) { h.Revive(0.5f); }, 40, 100, false, {}},
        {"Revive clamps the fraction",
         -1,
         [](HealthSystem& h) { h.Revive(3.0f); },
         100,
         100,
         false,
         {"changed 100/100", "heal"}},
        {"IncreaseMaxHealth can heal to full",
         40,
         [](HealthSystem& h) { h.IncreaseMaxHealth(20, true); },
         120,
         120,
         false,
         {"changed 120/120"}},
        {"a dead record takes no damage", -1, [](HealthSystem& h) { h.Damage(5); }, 0, 100, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HealthSystem health;
        health.Init(Lives(100.0f));
        // Die also marks the record dead, which writing 0 into currentHealth would not do by
        // itself; Revive and SetMaxHealth depend on the difference.
        if (c.startCurrent < 0)
            health.Die();
        else
            health.currentHealth = c.startCurrent;
        Events events;
        // Attached only now, so that events from the set-up are not in the list.
        Record(health, events);
        c.act(health);
        EXPECT_FLOAT_EQ(health.CurrentHealth(), c.current);
        EXPECT_FLOAT_EQ(health.MaxHealth(), c.max);
        EXPECT_EQ(health.IsDead(), c.dead);
        EXPECT_EQ(events, c.events);
    }
}

TEST(HealthSystem, ReadingsAndTextStayFiniteWithoutLives) {
    HealthSystem health;
    // Before Init the maximum is 0, and 0 divided by 0 would be NaN; the reading has to be 0
    // instead, and 0 of 0 counts as full.
    EXPECT_FLOAT_EQ(health.HealthPercentage(), 0.0f);
    EXPECT_TRUE(health.IsFullHealth());
    EXPECT_EQ(health.ToString(), "0.0/0.0 (0.0%)");

    health.Init(Lives(200.0f));
    health.Damage(50.0f);
    // The reading is a fraction, 150 of 200 giving 0.75; only the text turns it into 75.0 percent.
    EXPECT_FLOAT_EQ(health.HealthPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(health.GetMissingHealth(), 50.0f);
    EXPECT_FALSE(health.IsFullHealth());
    EXPECT_TRUE(health.CanHeal(1.0f));
    EXPECT_TRUE(health.CanTakeDamage(1.0f));
    EXPECT_EQ(health.ToString(), "150.0/200.0 (75.0%)");
}

TEST(HealthSystem, FollowsOneRecordAndLetsGoWhenReplacedOrDestroyed) {
    auto first = Lives(100.0f);
    auto second = Lives(50.0f);
    // On the heap, so that the test can destroy it while the record lives on.
    auto health = std::make_unique<HealthSystem>();
    int changes = 0;
    health->OnHealthChanged.Add([&](float, float) { ++changes; });

    health->Init(first);
    health->Init(first);
    changes = 0;
    first->SetLives(150.0f);
    EXPECT_EQ(changes, 1) << "a repeated Init must not double the lives listener";
    EXPECT_FLOAT_EQ(health->MaxHealth(), 150.0f);

    health->Init(second);
    changes = 0;
    first->SetLives(300.0f);
    // The replaced record still changes, but its listener has to be gone: the maximum stays at the
    // second record's 50.
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 50.0f);

    health.reset();
    second->SetLives(80.0f);
    // A listener left here would have been called on a destroyed object by the line above.
    EXPECT_TRUE(second->Upgrade_Lives.empty());

    HealthSystem restarted;
    restarted.Init(Lives(0.0f));
    restarted.Die();
    restarted.Restart(Lives(0.0f));
    EXPECT_TRUE(restarted.IsDead()) << "a record without lives leaves the health as it was";
    restarted.Restart(Lives(40.0f));
    EXPECT_FALSE(restarted.IsDead());
    EXPECT_FLOAT_EQ(restarted.CurrentHealth(), 40.0f);
}

// A castle with chassis, crew and one module, assembled at level 0.
struct HealthWorld {
    engine::testing::World world;
    std::shared_ptr<game::ChassisData> chassisLine = ChassisLine();
    std::shared_ptr<game::ModuleData> crewData = ModuleRecord("Crew", game::Location::Crew, 1);
    std::shared_ptr<game::ModuleData> topData = ModuleRecord("Top", game::Location::Top, 1);
    TestCastle* castle = nullptr;

    HealthWorld() {
        castle = world.Create("Castle")->AddComponent<TestCastle>();
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = BodyLine();
        configuration->chassisData = chassisLine;
        configuration->crewData = crewData;
        configuration->moduleData = {topData};
        castle->AssemblyCastle(configuration, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
        world.Frame();
    }
    // Hits are given to this entity, which passes them on to the castle's health.
    game::BasicEntity* Entity() const { return castle->BasicEntity(); }
};

TEST(CastleHealth, AHitRunsThroughTheCastleIntoItsHealth) {
    HealthWorld w;
    Events events;
    // Health is read inside the listener to show the order: the castle announces a hit before
    // taking it, hence 30 at 100.
    w.castle->OnDamage.Add([&](float amount, game::TypeDamage type) {
        events.push_back(
            engine::Format("castle damage {0} {1} at {2}", amount, type, w.castle->Health().CurrentHealth()));
    });
    w.castle->OnCastleDamage.Add([&](game::CastleBase*) { events.push_back("castle changed"); });
    w.castle->OnCastleDeath.Add([&](game::CastleBase*) { events.push_back("castle death"); });

    w.Entity()->Damage(30.0f, game::TypeDamage::Arrow);
    EXPECT_EQ(events, (Events{"castle damage 30 Arrow at 100", "castle changed"}));
    EXPECT_FLOAT_EQ(w.castle->Health().CurrentHealth(), 70.0f);

    // The entity keeps its own lives here, so it dies too: the castle still dies once.
    events.clear();
    w.Entity()->Damage(200.0f, game::TypeDamage::Cannonball);
    // 200 against the remaining 70 is fatal, and the health announces two changes on dying, which
    // the castle passes on as two castle changes before its death.
    EXPECT_EQ(events,
              (Events{"castle damage 200 Cannonball at 70", "castle changed", "castle changed", "castle death"}));
    EXPECT_TRUE(w.castle->IsDead());
    // A direct repeat on a dead castle must not announce another death.
    w.castle->OnDeath(nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "castle death"), 1);
}

TEST(CastleHealth, ExtrasByKind) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, game::BonusType>> grants;
        std::vector<game::CurrencyCost> paid;
        float boostSpeed;
        float healthAfter;  // from 50 of 100
    };
    // Gold is cut toward zero, so 2.9 pays 2 and -2.9 pays -2, not -3; a grant and its withdrawal
    // cancel out. Speed adds up to 0.1 + 0.1 - 0.1 = 0.1.
    const Case cases[] = {
        {"gold truncates toward zero",
         {{2.9f, game::BonusType::Gold}, {-2.9f, game::BonusType::Gold}},
         {game::CurrencyCost(2, 0, 0), game::CurrencyCost(-2, 0, 0)},
         0.0f,
         50.0f},
        {"speed sums up and can be withdrawn",
         {{0.1f, game::BonusType::Speed}, {0.1f, game::BonusType::Speed}, {-0.1f, game::BonusType::Speed}},
         {},
         0.1f,
         50.0f},
        {"health heals the castle", {{20.0f, game::BonusType::Health}}, {}, 0.0f, 70.0f},
        {"a negative health extra heals nothing", {{-20.0f, game::BonusType::Health}}, {}, 0.0f, 50.0f},
        {"damage, power and cooldown only announce",
         {{1.0f, game::BonusType::Damage}, {1.0f, game::BonusType::EffectPower}, {1.0f, game::BonusType::Cooldown}},
         {},
         0.0f,
         50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HealthWorld w;
        w.castle->Health().currentHealth = 50.0f;
        std::vector<std::pair<float, game::BonusType>> announced;
        w.castle->OnAddExtra.Add([&](float value, game::BonusType type) { announced.emplace_back(value, type); });
        for (const auto& [value, type] : c.grants) w.castle->AddExtra(value, type);
        EXPECT_EQ(w.castle->paid, c.paid);
        EXPECT_NEAR(w.castle->boostSpeed, c.boostSpeed, 1e-6f);
        EXPECT_NEAR(w.castle->CurrentChassis()->extraSpeed, c.boostSpeed, 1e-6f);
        EXPECT_FLOAT_EQ(w.castle->Health().CurrentHealth(), c.healthAfter);
        // Each grant is announced with its full value, 2.9 and not the 2 that was paid.
        EXPECT_EQ(announced, c.grants);
    }
}

TEST(CastleHealth, DamageAndCooldownBonusesReadZeroUntilGranted) {
    HealthWorld w;
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(game::TypeDamage::Laser), 0.0f);
    EXPECT_FLOAT_EQ(w.castle->GetExtraCooldown(game::TypeModule::Crew), 0.0f);
    w.castle->AddExtraDamage(0.5f, game::TypeDamage::Cannonball);
    w.castle->AddExtraDamage(0.25f, game::TypeDamage::Cannonball);
    w.castle->AddExtraCooldown(-0.2f, game::TypeModule::Module);
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(game::TypeDamage::Cannonball), 0.75f);
    EXPECT_FLOAT_EQ(w.castle->GetExtraCooldown(game::TypeModule::Module), -0.2f);
    // Withdrawing 0.5 + 0.25 brings the sum to exactly 0, since these values have no rounding
    // error in binary, yet the entry stays in the map.
    w.castle->AddExtraDamage(-0.75f, game::TypeDamage::Cannonball);
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(game::TypeDamage::Cannonball), 0.0f);
    EXPECT_EQ(w.castle->extraDamage.count(game::TypeDamage::Cannonball), 1u);
}

TEST(CastleHealth, RestartRevivesInPlaceAndRecoversTheParts) {
    HealthWorld w;
    w.castle->AddExtra(0.3f, game::BonusType::Speed);
    w.Entity()->Damage(500.0f, game::TypeDamage::Ram);
    ASSERT_TRUE(w.castle->IsDead());
    auto* crew = static_cast<ProbeModule*>(w.castle->currentCrew.Get());
    auto* top = static_cast<ProbeModule*>(w.castle->modulesBase[0].Get());

    // Revives castle, health and entity in place: the crew and module pointers taken above stay
    // valid and each part is recovered once. The speed bonus is kept.
    w.castle->Restart();

    EXPECT_FALSE(w.castle->IsDead());
    EXPECT_FALSE(w.castle->Health().IsDead());
    EXPECT_FLOAT_EQ(w.castle->Health().CurrentHealth(), 100.0f);
    EXPECT_FALSE(w.Entity()->IsDead());
    EXPECT_EQ(crew->recoveries, 1);
    EXPECT_EQ(top->recoveries, 1);
    EXPECT_NEAR(w.castle->boostSpeed, 0.3f, 1e-6f);

    int deaths = 0;
    w.castle->OnCastleDeath.Add([&](game::CastleBase*) { ++deaths; });
    w.Entity()->Damage(500.0f, game::TypeDamage::Ram);
    EXPECT_EQ(deaths, 1) << "a restarted castle can die again";

    // Without lives the record stays dead while the castle itself is revived.
    w.castle->upgradeData_Basic->lives = 0.0f;
    w.castle->Restart();
    EXPECT_FALSE(w.castle->IsDead());
    EXPECT_TRUE(w.castle->Health().IsDead());
}

TEST(CastleHealth, ADestroyedCastleIsNeverCalledByItsRecordOrEntity) {
    HealthWorld w;
    // Keeps the record alive beyond the castle, so its listener list can still be inspected.
    std::shared_ptr<game::UpgradeData_Basic> record = w.castle->upgradeData_Basic;
    w.castle->RemoveChassis();
    engine::Destroy(w.castle->gameObject());
    w.world.Frame();
    EXPECT_TRUE(record->Upgrade_Lives.empty());
    // Both calls would reach the destroyed castle if a listener were left on the record.
    record->SetLives(400.0f);
    record->Initialize();
}

}  // namespace
}  // namespace castletest
