#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/VectorMath.h"
#include "game/castle/modules/FrontRam.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/level/LevelHandler.h"
#include "tests/game/castle/modules/WeaponWorld.h"

using weapontest::Target;
using weapontest::TargetOptions;
using weapontest::WeaponWorld;
using Body = weapontest::TargetOptions::Body;

namespace {

constexpr float kAutoDamage = 10.0f;
constexpr float kAbilityDamage = 20.0f;

// A ram at the castle's origin with its trigger sphere around it, its ram model and contact point,
// a level handler at the player level, and the impact pool.
struct RamWorld : WeaponWorld {
    game::FrontRam* ram = nullptr;
    engine::SphereCollider* trigger = nullptr;
    std::shared_ptr<game::UpgradeData_Module> record;
    game::LevelHandler* levels = nullptr;

    explicit RamWorld(float chargesAuto = 3.0f, float cooldownAuto = 10.0f, int playerLevel = 1) {
        AddPools();
        levels = world.Create("Level")->AddComponent<game::LevelHandler>();
        levels->level = playerLevel;
        record = Record(cooldownAuto, 8.0f, game::Location::Front);
        record->damage_Auto = kAutoDamage;
        record->charges_Auto = chargesAuto;
        record->damage_Ability = kAbilityDamage;
        record->charges_Ability = 5.0f;
        ram = Make<game::FrontRam>(game::Location::Front);
        ram->typeDamage = game::TypeDamage::Ram;
        ram->speedBoost_Ability = 0.5f;
        trigger = ram->gameObject()->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.5f;
        trigger->SetEnabled(false);
        ram->_sphereCollider = trigger;
        engine::GameObject* part = world.Create("Ram", ram->model->transform());
        part->transform()->SetLocalScale(ram->inactiveSize);
        part->transform()->SetLocalPosition(ram->inactivePoz);
        ram->_ram = part->transform();
        engine::GameObject* contact = world.Create("Contact", ram->transform());
        contact->transform()->SetLocalPosition({0, 0, 1});
        ram->contactPoint = contact->transform();
    }

    void Fit() {
        ram->Initialize(castle, body, record);
        castle->modulesBase.emplace_back(ram);
    }

    // Frames until the time has passed, noting each frame at which a strike switched the trigger off.
    std::vector<float> RunNotingStrikes(float seconds) {
        std::vector<float> strikes;
        const float end = engine::Time::unscaledTime() + seconds;
        bool was = trigger->enabled();
        while (engine::Time::unscaledTime() < end - 1e-4f) {
            world.Frame();
            if (was && !trigger->enabled()) strikes.push_back(engine::Time::unscaledTime());
            was = trigger->enabled();
        }
        return strikes;
    }
};

std::vector<float> Amounts(const Target& t) {
    std::vector<float> out;
    for (const auto& [time, amount] : t.hits) out.push_back(amount);
    return out;
}

// Armed for three hits, the ram strikes an entity that stays in front of it three times, 1.5 s
// apart; the automatic cooldown restarts only at the third strike, so the HUD reads full until then,
// and the ram arms again one cooldown later.
TEST(FrontRam, StrikesItsAutomaticChargesThenRestartsTheCooldown) {
    RamWorld w(3.0f, 4.0f);
    moduletest::Recording r;
    r.Attach(*w.ram);
    w.Fit();
    Target* target = w.AddTarget("Sheep", {0, 0, 1});

    const std::vector<float> strikes = w.RunNotingStrikes(4.0f);
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_EQ(Amounts(*target), (std::vector<float>{kAutoDamage, kAutoDamage, kAutoDamage}));
    for (size_t i = 1; i < strikes.size(); ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 1.5f - 1e-4f);
        EXPECT_LE(strikes[i] - strikes[i - 1], 1.5f + 0.05f);
    }
    ASSERT_EQ(r.autoActs.size(), 1u);
    EXPECT_NEAR(r.autoActs[0], strikes[2], 0.021f);
    for (const auto& [time, progress] : r.autoProgress) {
        if (time < r.autoActs[0]) {
            EXPECT_EQ(progress, 1.0f) << "at " << time;
        }
    }
    EXPECT_FALSE(w.ram->auto_activ);

    const std::vector<float> later = w.RunNotingStrikes(4.5f);
    ASSERT_EQ(later.size(), 1u) << "re-armed one cooldown after the last strike";
    EXPECT_NEAR(later[0] - r.autoActs[0], 4.0f, 0.06f);
}

// Carried by the castle's moving body, as on a real chassis, the ram strikes an entity that has no
// body of its own.
TEST(FrontRam, StrikesFromAMovingCastleBody) {
    RamWorld w(3.0f, 10.0f);
    auto* chassis = w.castle->gameObject()->AddComponent<engine::Rigidbody>();
    chassis->useGravity = false;
    w.Fit();
    Target* target = w.AddTarget("Sheep", {0, 0, 6}, {.body = Body::None});
    chassis->SetVelocity({0, 0, 5});
    w.world.Seconds(1.2f);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].second, kAutoDamage);
    EXPECT_EQ(w.ram->impactharges_Auto, 2);
}

struct ContactCase {
    const char* name;
    int entityLevel;
    float lives;
    bool hasEntity;
    bool struck;
    bool levelHandler = true;
};

// Only a living entity at or above the player level is struck; anything else touching the ram is
// logged and uses no hit. Without a level holder in the scene no level is refused.
TEST(FrontRam, StrikesOnlyLivingEntitiesAtOrAboveThePlayerLevel) {
    const ContactCase cases[] = {
        {"below the player level", 1, 100.0f, true, false},
        {"at the player level", 2, 100.0f, true, true},
        {"above the player level", 3, 100.0f, true, true},
        {"no lives left", 2, 0.0f, true, false},
        {"a collider without an entity", 2, 100.0f, false, false},
        {"no level holder in the scene", 0, 100.0f, true, true, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        RamWorld w(3.0f, 10.0f, 2);
        if (!c.levelHandler) engine::DestroyImmediate(w.levels->gameObject());
        w.Fit();
        w.world.Frame();
        ASSERT_TRUE(w.trigger->enabled());
        Target* target = nullptr;
        if (c.hasEntity) {
            target = w.AddTarget("Visitor", {0, 0, 1}, {.lives = c.lives, .level = c.entityLevel});
        } else {
            engine::GameObject* go = w.world.Create("Visitor");
            go->transform()->SetPosition({0, 0, 1});
            go->AddComponent<engine::SphereCollider>();
            go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        }
        w.world.Seconds(0.5f);
        EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "Trigger Enter Visitor"));
        EXPECT_EQ(w.ram->impactharges_Auto, c.struck ? 2 : 3);
        EXPECT_EQ(w.trigger->enabled(), !c.struck);
        if (target) {
            EXPECT_EQ(target->hits.size(), c.struck ? 1u : 0u);
        }
    }
}

struct PushCase {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 direction;
};

// The struck entity takes its damage 0.07 s of tween time after the contact (the fourth tween pass,
// counting the contact frame's), with the impact effect at the contact point, and is pushed straight
// away from the ram; one exactly at the ram's position is not pushed.
TEST(FrontRam, DamagesAndPushesAwayShortlyAfterTheContact) {
    const PushCase cases[] = {
        {"straight ahead", {0, 0, 1}, {0, 0, 1}},
        {"ahead and to the right", {1, 0, 1}, engine::Normalize(engine::Vector3(1, 0, 1))},
        {"at the ram's own position", {0, 0, 0}, {0, 0, 0}},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        RamWorld w;
        w.ram->pushImpulse = 5.0f;
        w.Fit();
        Target* target = w.AddTarget("Sheep", c.position, {.body = Body::Dynamic});
        const std::vector<float> strikes = w.RunNotingStrikes(0.2f);
        ASSERT_EQ(strikes.size(), 1u);
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_EQ(target->hits[0].second, kAutoDamage);
        const float wait = target->hits[0].first - strikes[0];
        EXPECT_NEAR(wait, 0.06f, 1e-4f);

        const auto effects = w.InUse<game::VFX_Impact>(game::PoolableType::VFX_Impact_Ram);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->transform()->position(), engine::Vector3(0, 0, 1));

        w.world.Frame();
        const engine::Vector3 v = target->rigidbody->velocity();
        EXPECT_NEAR(v.x, c.direction.x * 5.0f, 1e-3f);
        EXPECT_NEAR(v.y, c.direction.y * 5.0f, 1e-3f);
        EXPECT_NEAR(v.z, c.direction.z * 5.0f, 1e-3f);
    }
}

// The ability arms the ram for charges_Ability seconds and raises the castle's speed extra meanwhile;
// its strikes deal the ability damage and use no automatic hit, a press while it runs changes
// nothing, and when it ends the automatic arming is still in force.
TEST(FrontRam, AbilitySpeedsUpForItsSecondsAndStrikesHarder) {
    RamWorld w(3.0f, 30.0f);
    w.Fit();
    w.world.Frame();
    ASSERT_TRUE(w.ram->auto_activ);
    w.ram->Action_Ability();
    EXPECT_TRUE(w.ram->abil_activ);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.5f);
    Target* target = w.AddTarget("Sheep", {0, 0, 1});

    w.world.Seconds(2.0f);
    w.ram->Action_Ability();
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.5f) << "a second press during the ability adds nothing";
    w.world.Seconds(2.9f);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.5f);
    EXPECT_EQ(w.ram->impactharges_Auto, 3);
    w.world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
    EXPECT_FALSE(w.ram->abil_activ);
    EXPECT_FALSE(w.ram->actionAbility);
    EXPECT_TRUE(w.ram->auto_activ);

    w.world.Seconds(1.5f);
    EXPECT_EQ(Amounts(*target),
              (std::vector<float>{kAbilityDamage, kAbilityDamage, kAbilityDamage, kAbilityDamage, kAutoDamage}));
    EXPECT_EQ(w.ram->impactharges_Auto, 2);
}

// With no automatic hits to arm, the cooldown simply restarts; the ability alone arms the ram and,
// at its end, switches the trigger off and retracts the ram.
TEST(FrontRam, AbilityAloneDisarmsAndRetractsAtItsEnd) {
    RamWorld w(0.0f, 30.0f);
    moduletest::Recording r;
    r.Attach(*w.ram);
    w.Fit();
    w.world.Frame();
    EXPECT_EQ(r.autoActs.size(), 1u);
    EXPECT_FALSE(w.ram->auto_activ);
    EXPECT_FALSE(w.trigger->enabled());

    w.ram->Action_Ability();
    w.world.Seconds(0.4f);
    EXPECT_TRUE(w.trigger->enabled());
    EXPECT_EQ(w.ram->_ram->localScale(), engine::Vector3(1.0f));
    w.world.Seconds(5.0f);
    EXPECT_FALSE(w.trigger->enabled());
    w.world.Seconds(1.0f);
    EXPECT_EQ(w.ram->_ram->localScale(), w.ram->inactiveSize);
    EXPECT_EQ(w.ram->_ram->localPosition(), w.ram->inactivePoz);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
}

// The global pause holds the ability's real-time clock: a 3 s pause in the middle makes the speed
// bonus last 3 s longer.
TEST(FrontRam, PauseHoldsTheAbilityClock) {
    RamWorld w(0.0f, 30.0f);
    w.Fit();
    w.world.Frame();
    w.ram->Action_Ability();
    w.world.Seconds(2.0f);
    w.pause->StartPauseGame();
    w.world.Seconds(3.0f);
    w.pause->StopPauseGame();
    w.world.Seconds(2.9f);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.5f);
    w.world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
}

enum class Removal { Disassembled, Deactivated };

struct RemovalCase {
    const char* name;
    Removal how;
    float after;
};

// Taken off or switched off at any moment, the ram's pending steps never run: a strike under way
// deals no damage, the rest never re-arms the trigger, and a running ability's bonus is withdrawn
// exactly once.
TEST(FrontRam, PendingStepsDieWithTheRam) {
    const RemovalCase cases[] = {
        {"disassembled between contact and damage", Removal::Disassembled, 0.0f},
        {"switched off between contact and damage", Removal::Deactivated, 0.0f},
        {"disassembled while resting", Removal::Disassembled, 0.5f},
        {"switched off while resting", Removal::Deactivated, 0.5f},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        RamWorld w;
        w.Fit();
        w.world.Frame();
        w.ram->Action_Ability();
        Target* target = w.AddTarget("Sheep", {0, 0, 1});
        const std::vector<float> strikes = w.RunNotingStrikes(0.04f);
        ASSERT_EQ(strikes.size(), 1u);
        ASSERT_TRUE(target->hits.empty());
        if (c.after > 0.0f) w.world.Seconds(c.after);
        const size_t hitsBefore = target->hits.size();

        if (c.how == Removal::Disassembled) {
            w.castle->modulesBase.clear();
            w.ram->Disassembly();
        } else {
            w.ram->gameObject()->SetActive(false);
        }
        EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
        w.world.Seconds(7.0f);
        EXPECT_EQ(target->hits.size(), hitsBefore);
        EXPECT_FALSE(w.trigger->isActiveAndEnabled());
        EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
        EXPECT_FALSE(w.ram->abil_activ);
        EXPECT_FALSE(w.ram->actionAbility);
    }
}

}  // namespace
