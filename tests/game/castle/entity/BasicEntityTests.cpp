/*
 * Pins down the contract of the base entity: lives, death, eating, rewards, health bars, pushing,
 * upgrade records and tweens. A recording subclass turns each signal into a string in one list, so
 * a test compares both which signals came and in what order. Most tests walk a table of cases;
 * those that count pickups or payments build a new scene per case so that nothing carries over.
 * Death, eating and recovery share the entity's state flags, which is why many tests call the same
 * method twice or mix them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EntityWorld.h"
#include "engine/core/Format.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/healthbar/GPUHealthBarManager.h"

namespace {

using entitytest::EntityWorld;
using game::BasicEntity;
using game::CurrencyCost;
using game::PoolableType;
using game::TypeDamage;

// An entity that writes down, in order, every signal it gives.
class RecordingEntity : public BasicEntity {
public:
    // One list for all signals, so that comparing it also checks their order. Tests clear it when
    // the setup itself raised signals.
    std::vector<std::string> log;

    void Listen() {
        // The float is printed without trailing zeros, so a hit of 30 is logged as "taken 30
        // Cannonball".
        OnDamageTaken.Add([this](float v, TypeDamage t) { log.push_back(engine::Format("taken {0} {1}", v, t)); });
        HealthChanges.Add([this](BasicEntity*) { log.push_back("changes"); });
        OnHeal.Add([this](BasicEntity*) { log.push_back("heal"); });
        OnHealTaken.Add([this](float v) { log.push_back(engine::Format("healTaken {0}", v)); });
        OnDeath.Add([this](BasicEntity*) { log.push_back("death"); });
        OnEat.AddListener([this] { log.push_back("eat"); });
        RecoveryObject.AddListener([this] { log.push_back("recovery"); });
    }
    // Runs after the OnDeath listeners and before experience is paid, as the order "death",
    // "completed", "xp" in the death test shows.
    void OnDeathCompleted() override { log.push_back("completed"); }

    using BasicEntity::KillAllTweens;
    using BasicEntity::SafeTween;
};

// Supplies a scene without pools or managers; a test adds those it needs. Entities made in a loop
// stay in the same scene, so cases sharing it look at their own entity and not at scene totals.
class EntityTest : public ::testing::Test {
protected:
    // Lives are set before the entity's hooks run, and Listen comes after the spawn frame, so
    // signals from starting up do not reach the log. Experience is zeroed so that a death has none
    // to pay.
    RecordingEntity* Make(float livesValue, float maxLivesValue) {
        auto* e = w.Spawn<RecordingEntity>([&](RecordingEntity& r) {
            r.lives = livesValue;
            r.maxLives = maxLivesValue;
            r.experiencePoints = 0;
        });
        e->Listen();
        return e;
    }
    EntityWorld w;
};

// When dying is set, the entity is put through Death before the hit, with its lives left as given.
struct DamageCase {
    const char* name;
    float lives;
    bool dying;
    float damage;
    float livesAfter;
    std::vector<std::string> log;
};

TEST_F(EntityTest, Damage) {
    // Overkill: 50 lives minus 80 stops at 0, but the signal still carries the full 80. The dying
    // row keeps its 40 lives, which shows that the hit is refused because of the death state and
    // not because lives ran out.
    const DamageCase cases[] = {
        {"zero damage", 100, false, 0, 100, {}},
        {"a hit", 100, false, 30, 70, {"taken 30 Cannonball", "changes"}},
        {"overkill reports the requested damage, then dies",
         50,
         false,
         80,
         0,
         {"taken 80 Cannonball", "changes", "death", "completed"}},
        {"already at zero", 0, false, 10, 0, {}},
        {"dying", 40, true, 10, 40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEntity* e = Make(c.lives, 100);
        if (c.dying) {
            e->Death();
            // Drops the signals of Death itself, leaving what the following hit adds, which should
            // be nothing.
            e->log.clear();
        }
        e->Damage(c.damage, TypeDamage::Cannonball);
        EXPECT_FLOAT_EQ(e->LivesValue(), c.livesAfter);
        EXPECT_EQ(e->log, c.log);
    }
}

struct HealCase {
    const char* name;
    float lives;
    float amount;
    float livesAfter;
    std::vector<std::string> log;
};

TEST_F(EntityTest, Heal) {
    // OnHealTaken carries the resulting lives and not the amount: 50 + 10 reports 60, and 95 + 10
    // is cut to the maximum and reports 100. A heal that changes nothing is silent.
    const HealCase cases[] = {
        {"at full lives", 100, 10, 100, {}},
        {"passes the new lives", 50, 10, 60, {"healTaken 60", "heal"}},
        {"capped at the maximum", 95, 10, 100, {"healTaken 100", "heal"}},
        {"nothing healed", 50, 0, 50, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEntity* e = Make(c.lives, 100);
        e->Heal(c.amount);
        EXPECT_FLOAT_EQ(e->LivesValue(), c.livesAfter);
        EXPECT_EQ(e->log, c.log);
    }
}

struct SetHealthCase {
    const char* name;
    int newHealth;
    float livesAfter;
    std::vector<std::string> log;
};

// Starts each case at 50 of 100. The value is clamped to 0..100, so -5 gives 0 and 500 gives 100.
// Reaching 0 this way leaves the entity alive, unlike reaching 0 through Damage, and lowering
// lives raises no signal.
TEST_F(EntityTest, SetHealthRaisesOnlyWhenLivesRiseAndNeverKills) {
    const SetHealthCase cases[] = {
        {"up", 80, 80, {"heal"}},
        {"down", 20, 20, {}},
        {"negative", -5, 0, {}},
        {"above the maximum", 500, 100, {"heal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEntity* e = Make(50, 100);
        e->SetHealth(c.newHealth);
        EXPECT_FLOAT_EQ(e->LivesValue(), c.livesAfter);
        EXPECT_EQ(e->log, c.log);
        EXPECT_FALSE(e->IsDead());
    }
}

TEST_F(EntityTest, DeathRunsOnceThenPaysExperienceAndQuestItem) {
    w.AddManagers();
    RecordingEntity* e = Make(10, 10);
    e->experiencePoints = 7;
    e->questItem = "tree";
    // Writes into the entity's own log, which places the experience payment in the same order as
    // the death signals.
    w.progress->OnProgressChanged.Add([e](int) { e->log.push_back("xp"); });

    e->Death();
    e->Death();
    // A hit on a dead entity must add nothing to the log; the comparison below would show an extra
    // "taken" entry.
    e->Damage(5, TypeDamage::Arrow);

    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(e->log, (std::vector<std::string>{"death", "completed", "xp"}));
    EXPECT_EQ(w.progress->CurrentProgress().currentAmount, 7);
    EXPECT_EQ(w.reported, (std::vector<std::pair<std::string, int>>{{"tree", 1}}));
}

struct EatCase {
    const char* name;
    int experience;
    std::string questItem;
    int progress;
    size_t reports;
};

// The second Eat must be ignored, so progress ends at 5 and not 10. Being eaten sets its own flag
// and does not count as death, and an empty quest id or zero experience leaves the managers
// untouched.
TEST_F(EntityTest, EatPaysOnceAndInvokesTheEatenList) {
    const EatCase cases[] = {
        {"pays experience and quest item", 5, "sheep", 5, 1},
        {"nothing to pay", 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld world;
        world.AddManagers();
        auto* e = world.Spawn<RecordingEntity>([&](RecordingEntity& r) {
            r.experiencePoints = c.experience;
            r.questItem = c.questItem;
        });
        e->Listen();
        e->Eat();
        e->Eat();
        EXPECT_TRUE(e->IsEat());
        EXPECT_FALSE(e->IsDead());
        EXPECT_EQ(e->log, (std::vector<std::string>{"eat"}));
        EXPECT_EQ(world.progress->CurrentProgress().currentAmount, c.progress);
        EXPECT_EQ(world.reported.size(), c.reports);
    }
}

struct DropCase {
    const char* name;
    CurrencyCost content;
    bool eatenFirst;
    int gold, rubies, diamonds;
};

// Each currency with an amount above zero becomes a single pickup holding the whole amount: {15,
// 0, 3} gives one gold pickup worth 15 and one diamond pickup worth 3. An entity that was eaten
// first drops nothing when it later dies.
TEST_F(EntityTest, RewardDrops) {
    const DropCase cases[] = {
        {"gold and diamonds", {15, 0, 3}, false, 15, 0, 3},
        {"all three", {1, 2, 3}, false, 1, 2, 3},
        {"empty content", {0, 0, 0}, false, 0, 0, 0},
        {"eaten, then dead", {15, 0, 3}, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld world;
        world.AddPools();
        auto* e = world.Spawn<BasicEntity>(
            [&](BasicEntity& b) {
                b.resourceContent = c.content;
                b.weightInTank = 4;
            },
            {10, 0, -5});
        if (c.eatenFirst) e->Eat();
        e->Death();

        const std::pair<PoolableType, int> expected[] = {
            {PoolableType::Gold, c.gold}, {PoolableType::Rubies, c.rubies}, {PoolableType::Diamonds, c.diamonds}};
        for (const auto& [type, amount] : expected) {
            SCOPED_TRACE(game::ToString(type));
            const auto pickups = world.ActivePickups(type);
            ASSERT_EQ(pickups.size(), amount > 0 ? 1u : 0u);
            if (amount == 0) continue;
            game::Resource* p = pickups.front();
            // Built with one currency, so the comparison also fails if a pickup carries the
            // entity's other currencies along.
            CurrencyCost only;
            only.SetCost(type == PoolableType::Gold     ? game::ResourceType::Gold
                         : type == PoolableType::Rubies ? game::ResourceType::Rubies
                                                        : game::ResourceType::Diamonds,
                         amount);
            EXPECT_EQ(p->ResourceContent(), only);
            EXPECT_EQ(p->WeightInTank(), 4);
            // No frame has run since Death, so this is the starting position: 2 above the entity's
            // height of 0 and at most 0.5 to each side of (10, -5).
            const engine::Vector3 at = p->transform()->position();
            EXPECT_FLOAT_EQ(at.y, 2.f);
            EXPECT_LE(std::abs(at.x - 10.f), 0.5f);
            EXPECT_LE(std::abs(at.z + 5.f), 0.5f);
        }
    }
}

TEST_F(EntityTest, DroppedPickupsJumpToTheGroundNearTheEntity) {
    w.AddPools();
    // The entity dies at height 7, yet its pickup must end at y = 1, so the landing height does
    // not follow the entity. The 0.6 seconds give the jump time to finish.
    auto* e = w.Spawn<BasicEntity>([](BasicEntity& b) { b.resourceContent = {5, 0, 0}; }, {3, 7, 3});
    e->Death();
    w.world.Seconds(0.6f);
    const auto pickups = w.ActivePickups(PoolableType::Gold);
    ASSERT_EQ(pickups.size(), 1u);
    const engine::Vector3 at = pickups.front()->transform()->position();
    EXPECT_NEAR(at.y, 1.f, 1e-4f);
    EXPECT_LE(std::abs(at.x - 3.f), 1.9f + 1e-4f);
    EXPECT_LE(std::abs(at.z - 3.f), 1.9f + 1e-4f);
}

TEST_F(EntityTest, AReusedPickupCarriesOnlyTheNewReward) {
    // A pool of one pickup makes the three deaths below both reuse the marked pickup and grow the
    // pool.
    w.AddPools(1);
    auto* used = w.pools->Get<game::Resource>(PoolableType::Gold);
    ASSERT_NE(used, nullptr);
    used->resourceContent = {99, 7, 0};
    used->weightInTank = 9;
    // Switching the pickup off sends it back to its pool; the two frames let that return happen
    // before the next request.
    used->gameObject()->SetActive(false);
    w.world.Frames(2);

    for (int i = 0; i < 3; ++i) {
        auto* e = w.Spawn<BasicEntity>([](BasicEntity& b) { b.resourceContent = {15, 0, 0}; });
        e->Death();
    }
    const auto pickups = w.ActivePickups(PoolableType::Gold);
    ASSERT_EQ(pickups.size(), 3u);
    bool reusedSeen = false;
    for (game::Resource* p : pickups) {
        EXPECT_EQ(p->ResourceContent(), CurrencyCost(15, 0, 0));
        EXPECT_EQ(p->WeightInTank(), 0);
        // Records that the marked pickup really was handed out again. Without this the test could
        // pass on new pickups alone and prove nothing about leftovers such as the 99 gold or the
        // weight of 9.
        reusedSeen |= p == used;
    }
    EXPECT_TRUE(reusedSeen);
}

TEST_F(EntityTest, WithoutPoolsADeathDropsNothingButStillPays) {
    // Managers but no pools: the drop has nowhere to come from, and it must be skipped without an
    // error while the 3 experience still arrive.
    w.AddManagers();
    auto* e = w.Spawn<BasicEntity>([](BasicEntity& b) {
        b.resourceContent = {5, 5, 5};
        b.experiencePoints = 3;
    });
    e->Death();
    w.world.Frames(2);
    EXPECT_EQ(w.progress->CurrentProgress().currentAmount, 3);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

TEST_F(EntityTest, StaticFlagsRaiseOnlyOnARealChange) {
    // Pairs a static event with its static setter and getter, so plain function pointers are
    // enough and no entity is needed.
    struct Flag {
        const char* name;
        engine::Event<bool>& event;
        void (*set)(bool);
        bool (*get)();
    };
    const Flag flags[] = {
        {"pause", BasicEntity::OnPause, &BasicEntity::SetIsPause, &BasicEntity::IsPause},
        {"player dead", BasicEntity::OnPlayerDead, &BasicEntity::SetPlayerIsDead, &BasicEntity::PlayerIsDead},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.name);
        std::vector<bool> raised;
        f.event.Add([&](bool v) { raised.push_back(v); });
        // Starting from false, the five calls true, true, false, false, true contain three
        // changes. The flag has to be false at this point, or the first true would raise nothing.
        for (bool v : {true, true, false, false, true}) f.set(v);
        EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
        EXPECT_TRUE(f.get());
    }
}

struct DisableCase {
    const char* name;
    bool barManager;
    int deathSignals;
};

// The OnDeath signal is also sent when an entity is switched off while a bar manager exists. It
// does not mean that the entity died: IsDead stays false, so a listener cannot take the signal
// alone as proof of a death.
TEST_F(EntityTest, DisablingAnnouncesOnDeathOnlyWhileABarManagerExists) {
    const DisableCase cases[] = {{"with manager", true, 1}, {"without manager", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld world;
        if (c.barManager) world.world.Create("Bars")->AddComponent<game::GPUHealthBarManager>();
        auto* e = world.Spawn<RecordingEntity>();
        e->Listen();
        e->gameObject()->SetActive(false);
        EXPECT_EQ(std::count(e->log.begin(), e->log.end(), "death"), c.deathSignals);
        EXPECT_FALSE(e->IsDead());
    }
}

TEST_F(EntityTest, ShownEntitiesRegisterWithTheInstancedBarsWhileEnabled) {
    auto* bars = w.world.Create("Bars")->AddComponent<game::GPUHealthBarManager>();
    // The flag is set before the entity is enabled, because registration happens on enabling.
    auto* shown = w.Spawn<BasicEntity>([](BasicEntity& b) { b.showHealthBar = true; });
    auto* hidden = w.Spawn<BasicEntity>();
    EXPECT_TRUE(bars->IsRegistered(shown));
    EXPECT_FALSE(bars->IsRegistered(hidden));

    shown->gameObject()->SetActive(false);
    EXPECT_FALSE(bars->IsRegistered(shown));
    shown->gameObject()->SetActive(true);
    shown->gameObject()->SetActive(false);
    shown->gameObject()->SetActive(true);
    // The entity has been enabled three times by now. One registration and one HealthChanges
    // listener show that switching off undoes both; otherwise they would pile up with each reuse.
    EXPECT_EQ(bars->RegisteredCount(), 1);
    EXPECT_EQ(shown->HealthChanges.size(), 1u);
}

// An impulse of 12 on a mass of 2 gives a speed of 6 along z, and the earlier 3 along x is gone
// because the old motion is dropped first. A dying entity ignores the push and keeps its 3 along
// x.
TEST_F(EntityTest, PushingReplacesTheMotionWithAnImpulse) {
    struct PushCase {
        const char* name;
        bool body, dying;
        engine::Vector3 expected;
    };
    const PushCase cases[] = {
        {"pushed", true, false, {0, 0, 6}},
        {"dying", true, true, {3, 0, 0}},
        {"no body", false, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld world;
        auto* e = world.Spawn<BasicEntity>([&](BasicEntity& b) {
            // Leaves the rigidbody reference empty; both Pushing and Velocity have to cope with
            // that, the latter by giving zero.
            if (!c.body) return;
            auto* rb = b.gameObject()->AddComponent<engine::Rigidbody>();
            rb->mass = 2.f;
            // Without gravity the frame that applies the impulse adds no fall, so y can be
            // expected to stay 0.
            rb->useGravity = false;
            b.rigidbody = engine::Ref<engine::Rigidbody>(rb);
        });
        if (c.body) e->rigidbody->SetVelocity({3, 0, 0});
        if (c.dying) e->Death();
        e->Pushing(12.f, {0, 0, 1});
        world.world.Frame();
        const engine::Vector3 v = e->Velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
    }
}

// Init copies the record's lives at once, but the maximum follows later through the record's
// Upgrade_Lives event. A second Init must leave the first record before joining the next, so
// raising the old record to 999 changes nothing.
TEST_F(EntityTest, InitFollowsOneRecordAndLetsGoOnDestruction) {
    auto first = std::make_shared<game::UpgradeData_Basic>();
    first->lives = 250;
    auto second = std::make_shared<game::UpgradeData_Basic>();
    second->lives = 40;
    auto* e = w.Spawn<BasicEntity>();

    e->Init(first, 3);
    EXPECT_EQ(e->Level(), 3);
    EXPECT_FLOAT_EQ(e->LivesValue(), 250.f);
    EXPECT_FLOAT_EQ(e->MaxLivesValue(), 100.f) << "the maximum waits for the record's announcement";
    first->Initialize();
    EXPECT_FLOAT_EQ(e->MaxLivesValue(), 250.f);

    e->Init(second, 1);
    first->SetLives(999);
    // Still 250: the first record is no longer heard and the second has not announced its value
    // yet.
    EXPECT_FLOAT_EQ(e->MaxLivesValue(), 250.f);
    EXPECT_EQ(first->Upgrade_Lives.size(), 0u);
    second->SetLives(60);
    EXPECT_FLOAT_EQ(e->MaxLivesValue(), 60.f);

    engine::Destroy(e->gameObject());
    w.world.Frame();
    // The record is shared and outlives the entity, so a listener left behind would call into a
    // destroyed object on the next upgrade.
    EXPECT_EQ(second->Upgrade_Lives.size(), 0u);
}

TEST_F(EntityTest, ALivesUpgradeReinitialisesTheShownBarOnce) {
    auto record = std::make_shared<game::UpgradeData_Basic>();
    auto* e = w.Spawn<BasicEntity>([](BasicEntity& b) {
        b.showHealthBar = true;
        b.healthProgressBar = b.gameObject()->AddComponent<game::HealthProgressBar>();
    });
    e->Init(record, 1);
    record->SetLives(200);
    record->SetLives(300);
    EXPECT_FLOAT_EQ(e->healthProgressBar->maxLives, 300.f);
    // The bar follows the entity through its damage signal. If the two upgrades had left an extra
    // subscription, one hit of 10 would be taken off the bar more than once and the two values
    // would part.
    e->Damage(10, TypeDamage::Arrow);
    EXPECT_FLOAT_EQ(e->healthProgressBar->currentLives, e->LivesValue());
}

TEST_F(EntityTest, RecoveryBringsBackAFullLivingUneatenEntity) {
    RecordingEntity* e = Make(100, 100);
    e->showHealthBar = true;
    e->healthProgressBar = e->gameObject()->AddComponent<game::HealthProgressBar>();
    // The bar was attached after the entity had started, so it is connected by hand here.
    e->healthProgressBar->Init(e, 100, 100);
    e->Eat();
    // An eaten entity can still take damage and die, which puts both flags up before the recovery.
    e->Damage(100, TypeDamage::Laser);
    ASSERT_TRUE(e->IsDead());
    e->log.clear();

    e->Recovery();
    EXPECT_FLOAT_EQ(e->LivesValue(), 100.f);
    EXPECT_FALSE(e->IsDead());
    EXPECT_FALSE(e->IsEat());
    EXPECT_FLOAT_EQ(e->healthProgressBar->currentFill, 1.f);
    EXPECT_EQ(e->log, (std::vector<std::string>{"recovery"}));
    // A hit that lands again shows that the death state is really cleared: 100 - 30 = 70.
    e->Damage(30, TypeDamage::Laser);
    EXPECT_FLOAT_EQ(e->LivesValue(), 70.f);
}

TEST_F(EntityTest, KillAllTweensStopsRecordedTweensWithoutCompletingThem) {
    RecordingEntity* e = Make(100, 100);
    int completed = 0;
    float value = 0;
    for (int i = 0; i < 2; ++i)
        e->SafeTween(engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f).OnComplete([&] {
            ++completed;
        }));
    // An empty tween is accepted but not recorded, so the count stays at the two real ones.
    e->SafeTween({});
    EXPECT_EQ(e->ActiveTweens().size(), 2u);
    w.world.Frame();
    e->KillAllTweens();
    EXPECT_TRUE(e->ActiveTweens().empty());
    // Twice the tweens' length, so a tween that survived would have finished, counted a completion
    // and driven the value to 1. The one frame before the kill leaves it well below 0.5.
    w.world.Seconds(2.f);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(value, 0.5f);
}

}  // namespace
