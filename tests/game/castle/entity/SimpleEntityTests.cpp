/*
 * Covers the small entity kinds built on the base entity, namely pickups, plants, test targets and
 * the player, plus the trigger relay. Each test drives Death, Eat or Damage and then looks at what
 * reached the pools, the castle, the managers and the sound source. Several run with the time
 * scale at 0 to show that a delay counts real time. Pickups return to a pool and are used again,
 * so their tests also check that timers and tweens of one use do not touch the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EntityWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/entity/CastleEnemy.h"
#include "game/castle/entity/Plants.h"
#include "game/castle/entity/Player.h"
#include "game/castle/entity/Resource.h"
#include "game/castle/entity/TestTarget.h"
#include "game/castle/entity/Triger.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/healthbar/GPUHealthBarManager.h"

namespace {

using entitytest::EntityWorld;
using game::CurrencyCost;
using game::PoolableType;
using game::Resource;
using game::TypeDamage;

// A generated tone, so the tests need no sound asset.
std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::Tone(name, 440.f, 0.1f); }

// Starts each test with managers and two pickups per pool.
class PickupTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.AddManagers();
        w.AddPools(2);
    }
    // Content and sound are written after the pickup leaves the pool, so they replace whatever an
    // earlier use left there. The gold pool is used whatever the content holds.
    Resource* Take(CurrencyCost content) {
        Resource* r = w.pools->Get<Resource>(PoolableType::Gold);
        r->resourceContent = content;
        r->_soundShot = Clip("coin");
        return r;
    }
    EntityWorld w;
};

// For a pickup, Death means being collected. The second Death must neither pay nor play again, and
// an empty pickup still plays its sound but sends no payment to the castle.
TEST_F(PickupTest, CollectedItPlaysItsSoundAndPaysItsContentOnce) {
    struct Case {
        const char* name;
        CurrencyCost content;
        size_t payments;
    };
    const Case cases[] = {{"with content", {5, 1, 0}, 1}, {"empty", {0, 0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.paid.clear();
        // The counter runs on across the cases, so each one compares against its own starting
        // value.
        const int shotsBefore = w.sound->oneShotCount();
        Resource* r = Take(c.content);
        r->Death();
        r->Death();
        EXPECT_EQ(w.paid.size(), c.payments);
        if (c.payments) {
            EXPECT_EQ(w.paid.front(), c.content);
        }
        EXPECT_EQ(w.sound->oneShotCount(), shotsBefore + 1);
    }
}

// Dirties collider, rotation and scale first, to show that going back to the pool resets them.
// With the switch-off due after 0.8 seconds, the pickup is still on at 0.7 and off at 0.9.
TEST_F(PickupTest, CollectedItSwitchesOffAfterPointEightRealSecondsAndReturnsReset) {
    Resource* r = Take({1, 0, 0});
    r->Eat();
    EXPECT_FALSE(r->coinCollider->enabled());
    r->transform()->SetRotation(engine::Euler(0, 90, 0));
    r->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    // Scaled time stands still from here on, so a delay counted in scaled time would never end.
    engine::Time::SetTimeScale(0.f);
    r->Death();

    w.world.Seconds(0.7f);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    w.world.Seconds(0.2f);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    w.world.Frame();

    game::PoolData& pool = *w.pools->Pool(PoolableType::Gold);
    // Exactly one entry: an id queued twice could be handed to two users at the same time.
    EXPECT_EQ(std::count(pool.Available.begin(), pool.Available.end(), r->GetInstanceID()), 1);
    EXPECT_TRUE(r->coinCollider->enabled());
    EXPECT_FALSE(r->IsDead());
    EXPECT_FALSE(r->IsEat());
    const engine::Quaternion q = r->transform()->rotation();
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 for no rotation.
    EXPECT_NEAR(std::abs(q.w), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(r->transform()->localScale().x, 1.f);
}

TEST_F(PickupTest, ATimedSwitchOffNeverHitsALaterUseOfThePickup) {
    Resource* r = Take({1, 0, 0});
    r->Death();
    w.world.Seconds(0.2f);
    // Switched off early, with about 0.6 seconds left on the collection timer.
    r->gameObject()->SetActive(false);
    w.world.Frames(2);

    Resource* again = nullptr;
    // The pool may hand out other pickups first, so it is asked a few times until the same one
    // comes back.
    for (int i = 0; i < 6 && again != r; ++i) again = w.pools->Get<Resource>(PoolableType::Gold);
    ASSERT_EQ(again, r);
    // Well past the end of the old timer, which would have switched the pickup off in its new use.
    w.world.Seconds(1.5f);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_FALSE(r->IsDead());
}

TEST_F(PickupTest, ItsSpawnJumpStopsWhenItIsSwitchedOff) {
    Resource* r = Take({1, 0, 0});
    r->transform()->SetPosition({0, 2, 0});
    r->PlaySpawnAnimation({1, 1, 1});
    w.world.Seconds(0.2f);
    r->gameObject()->SetActive(false);
    // Taken in the middle of the jump; the exact comparison below fails if the tween moves the
    // object even slightly afterwards.
    const engine::Vector3 at = r->transform()->position();
    w.world.Seconds(0.5f);
    EXPECT_EQ(r->transform()->position(), at);
}

struct GoneCase {
    const char* name;
    bool eat;
};

// A plant dies from a hit of 0.01, and being eaten also counts as its death, unlike for the base
// entity. Both ways swap the plant for its remains and drop the reward; the eating sound and the
// OnEat list belong to eating alone.
TEST(PlantsTest, AnyHitOrBiteDestroysItAndDropsItsReward) {
    const GoneCase cases[] = {{"hit for 0.01", false}, {"eaten", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld w;
        w.AddManagers();
        w.AddPools();
        engine::GameObject* vfx = w.world.Create("Vfx");
        engine::GameObject* remains = w.world.Create("Remains");
        engine::GameObject* object = w.world.Create("Leaves");
        vfx->SetActive(false);
        remains->SetActive(false);
        int eaten = 0;
        auto* plant = w.Spawn<game::Plants>([&](game::Plants& p) {
            p.resourceContent = {4, 0, 0};
            p.experiencePoints = 2;
            p.questItem = "bush";
            p._soundEat = Clip("munch");
            p._meshRenderer = p.gameObject()->AddComponent<engine::MeshRenderer>();
            p._collider = engine::Ref<engine::Collider>(p.gameObject()->AddComponent<engine::SphereCollider>());
            p._vfx = vfx->transform();
            p._remains = remains->transform();
            p._object = object;
            p.OnEat.AddListener([&] { ++eaten; });
        });
        const int shots = w.sound->oneShotCount();

        if (c.eat)
            plant->Eat();
        else
            plant->Damage(0.01f, TypeDamage::Arrow);
        // Further hits or bites must change nothing: the checks below still expect one pickup, 2
        // experience and one quest report.
        plant->Damage(50, TypeDamage::Arrow);
        if (c.eat) plant->Eat();

        EXPECT_TRUE(plant->IsDead());
        EXPECT_FALSE(plant->_meshRenderer->enabled());
        EXPECT_FALSE(plant->Collider()->enabled());
        EXPECT_TRUE(vfx->activeSelf());
        EXPECT_TRUE(remains->activeSelf());
        EXPECT_FALSE(object->activeSelf());
        ASSERT_EQ(w.ActivePickups(PoolableType::Gold).size(), 1u);
        EXPECT_EQ(w.ActivePickups(PoolableType::Gold).front()->ResourceContent(), CurrencyCost(4, 0, 0));
        EXPECT_EQ(w.progress->CurrentProgress().currentAmount, 2);
        EXPECT_EQ(w.reported.size(), 1u);
        EXPECT_EQ(eaten, c.eat ? 1 : 0);
        EXPECT_EQ(w.sound->oneShotCount(), shots + (c.eat ? 1 : 0));

        // Recovery has to undo each visible change, or a plant that grew back would stay unseen or
        // could not be touched.
        plant->Recovery();
        EXPECT_FALSE(plant->IsDead());
        EXPECT_TRUE(plant->_meshRenderer->enabled());
        EXPECT_TRUE(plant->Collider()->enabled());
        EXPECT_FALSE(vfx->activeSelf());
        EXPECT_FALSE(remains->activeSelf());
        EXPECT_TRUE(object->activeSelf());
    }
}

struct TargetCase {
    const char* name;
    bool useRemains;
    bool eat;
    bool destroyed;
    int deathList;
};

// With remains the object stays in the scene; without them it is destroyed after delayedDestroy,
// here 1 second. Eating takes the same path and drops the same reward, but leaves the death list
// uncalled.
TEST(TestTargetTest, RemainsStayOrTheTargetGoesAfterItsDelayInRealTime) {
    const TargetCase cases[] = {
        {"killed, no remains", false, false, true, 1},
        {"killed, remains", true, false, false, 1},
        {"eaten, no remains", false, true, true, 0},
        {"eaten, remains", true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityWorld w;
        w.AddManagers();
        w.AddPools();
        int deathList = 0;
        auto* target = w.Spawn<game::TestTarget>([&](game::TestTarget& t) {
            t.use_Remains = c.useRemains;
            t.delayedDestroy = 1.f;
            t.resourceContent = {0, 0, 6};
            t._soundOfDeath = Clip("boom");
            t.OnDeath.AddListener([&] { ++deathList; });
        });
        // A Ref tests false once its object is destroyed, so the end of the target can be checked
        // without touching the target pointer.
        engine::Ref<engine::GameObject> go(target->gameObject());
        engine::Time::SetTimeScale(0.f);

        if (c.eat)
            target->Eat();
        else
            target->Damage(500, TypeDamage::Mine);

        EXPECT_EQ(deathList, c.deathList);
        EXPECT_EQ(w.ActivePickups(PoolableType::Diamonds).size(), 1u);
        // 0.9 seconds is just short of the delay, and the 0.2 that follow bring the total to 1.1,
        // just past it.
        w.world.Seconds(0.9f);
        EXPECT_TRUE(go);
        w.world.Seconds(0.2f);
        EXPECT_EQ(!go, c.destroyed);
    }
}

// The player raises OnDamageTaken with the full amount but keeps its own lives: neither 1000
// damage, Heal nor SetHealth changes them. It also stays out of the instanced bars even with
// showHealthBar set.
TEST(PlayerEntityTest, HitsOnlyPassOnToTheCastle) {
    EntityWorld w;
    // With a bar manager present, switching off a base entity sends OnDeath. It is needed here for
    // the check of zero deaths to mean something.
    w.world.Create("Bars")->AddComponent<game::GPUHealthBarManager>();
    auto record = std::make_shared<game::UpgradeData_Basic>();
    auto* player = w.Spawn<game::Player>([](game::Player& p) { p.showHealthBar = true; });
    player->Init(record, 2);
    record->SetLives(300);
    std::vector<float> taken;
    int deaths = 0;
    player->OnDamageTaken.Add([&](float v, TypeDamage) { taken.push_back(v); });
    player->OnDeath.Add([&](game::BasicEntity*) { ++deaths; });
    // Read after the upgrade to 300, so the comparison covers the hits and heals alone.
    const float lives = player->LivesValue();

    player->Damage(40, TypeDamage::Ram);
    player->Damage(1000, TypeDamage::Ram);
    player->Heal(10);
    player->SetHealth(5);
    EXPECT_EQ(taken, (std::vector<float>{40, 1000}));
    EXPECT_FLOAT_EQ(player->LivesValue(), lives);
    EXPECT_FALSE(player->IsDead());
    EXPECT_FALSE(game::GPUHealthBarManager::Instance->IsRegistered(player));

    player->gameObject()->SetActive(false);
    engine::Destroy(player->gameObject());
    w.world.Frame();
    EXPECT_EQ(deaths, 0) << "a chassis swap is not a death";
    EXPECT_EQ(record->Upgrade_Lives.size(), 0u);
}

TEST(TrigerTest, RelaysEnterAndExitWithTheOtherCollider) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Trigger");
    auto* triger = go->AddComponent<game::Triger>();
    auto* other = world.Create("Other")->AddComponent<engine::SphereCollider>();
    std::vector<std::string> seen;
    triger->TriggerEnter.Add([&](engine::Collider* c) { seen.push_back("enter " + c->gameObject()->name); });
    triger->TriggerExit.Add([&](engine::Collider* c) { seen.push_back("exit " + c->gameObject()->name); });
    // The contacts are dispatched by hand, so no overlap or physics step is needed. Stay is sent
    // as well to show that it is not relayed.
    engine::Engine::DispatchTrigger(go, engine::ContactPhase::Enter, other);
    engine::Engine::DispatchTrigger(go, engine::ContactPhase::Stay, other);
    engine::Engine::DispatchTrigger(go, engine::ContactPhase::Exit, other);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Other", "exit Other"}));
}

}  // namespace
