/*
 * Exercises the shared behaviour of a castle module: the cooldowns of its automatic and manual
 * lines, stats scaled by castle bonuses, fitting and taking off, and presses of the ability.
 * ModuleWorld supplies a castle, a body with mounts and the pause object. Initialize ties a module
 * to a record, and the castle then ticks the modules listed with it after the frame's updates.
 * Recording listens to the module's events and stamps them with game time, so tests that count
 * acts attach it before the module's first tick. Table-driven tests build a fresh world for each
 * case, which keeps bonuses and listeners from carrying over.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "tests/game/castle/modules/ModuleWorld.h"

using game::Location;
using game::TypeDamage;
using game::TypeModule;
using moduletest::ModuleWorld;
using moduletest::ProbeModule;
using moduletest::Recording;

namespace {

// Presses a module's manual button in every frame's update, before the castle's tick of that frame.
class Presser : public engine::Behaviour {
public:
    // Checked on each update, so an unset target or one that no longer resolves makes the press a
    // no-op.
    engine::Ref<game::ModuleBase> target;

protected:
    // Runs in the update phase while the castle ticks modules after the frame, so the tick sees a
    // press made at the same game time, with no time elapsed in between.
    void Update() override {
        if (game::ModuleBase* module = target.Get()) module->Action_Ability();
    }
};

// Times are in seconds. pauseFor of 0 skips the pause block altogether, and pauseStartedTwice
// needs pauseFor above 1, because the repeat comes one second into the pause.
struct CycleCase {
    const char* name;
    float pauseAt;
    float pauseFor;
    bool pauseStartedTwice;
    int fittings;
};

// A 10 s cooldown on both lines: a pause pushes the completion back by exactly its length, the HUD
// reads 0 while it lasts, and neither a repeated pause start nor a repeated fitting changes that.
TEST(ModuleCooldown, CyclesCompleteAfterTheCooldownPlusAnyPause) {
    const CycleCase cases[] = {
        {"no pause", 0.0f, 0.0f, false, 1},
        {"3 s pause in the middle", 5.0f, 3.0f, false, 1},
        {"pause started again while paused", 5.0f, 3.0f, true, 1},
        {"module fitted twice", 5.0f, 3.0f, false, 2},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        auto record = ModuleWorld::Record(10.0f, 10.0f);
        ProbeModule* module = w.Make();
        Recording r;
        r.Attach(*module);
        // Fitting again with the same record must not add a second pause listener: a 3 s pause
        // counted twice would move completion from 13 s to 16 s.
        for (int i = 0; i < c.fittings; ++i) module->Initialize(w.castle, w.body, record);
        // Make and Initialize do not list the module with the castle. Without this entry the
        // castle would not tick it and no act would be recorded.
        w.castle->modulesBase.emplace_back(module);

        w.world.Frame();
        ASSERT_EQ(r.autoActs.size(), 1u) << "a fitted module acts on its first tick";
        ASSERT_EQ(module->available, 1);
        // Both lines are measured from this moment. The press below comes before another frame
        // runs, so the manual cooldown starts at the same game time as the automatic one.
        const float start = r.autoActs[0];
        module->Action_Ability();
        EXPECT_EQ(module->progressAbilityManual, 0.0f);

        if (c.pauseFor > 0.0f) {
            w.world.Seconds(c.pauseAt);
            // The marks are taken before the pause starts, so values announced by the pause call
            // itself are among those checked for 0, while progress from the running cooldown is
            // left out.
            const size_t autoMark = r.autoProgress.size();
            const size_t manualMark = r.manualProgress.size();
            w.SetPaused(true);
            // The repeat splits a 3 s pause into 1 s and 2 s. If the second start reset the
            // pause's beginning, only 2 s would be given back and completion would come at 12 s
            // instead of 13 s.
            if (c.pauseStartedTwice) {
                w.world.Seconds(1.0f);
                w.SetPaused(true);
                w.world.Seconds(c.pauseFor - 1.0f);
            } else {
                w.world.Seconds(c.pauseFor);
            }
            // These two checks keep the loops below from passing on empty ranges: at least one
            // announcement per line must have arrived since the marks.
            ASSERT_GT(r.autoProgress.size(), autoMark);
            ASSERT_GT(r.manualProgress.size(), manualMark);
            for (size_t i = autoMark; i < r.autoProgress.size(); ++i) EXPECT_EQ(r.autoProgress[i].second, 0.0f);
            for (size_t i = manualMark; i < r.manualProgress.size(); ++i) EXPECT_EQ(r.manualProgress[i].second, 0.0f);
            w.SetPaused(false);
        }
        // Fills the run up to 20 s in total, for example 5 + 3 + 12. That covers a completion at
        // 10 s or 13 s, and a third automatic act may land right at the end, hence the check for
        // at least two.
        w.world.Seconds(20.0f - c.pauseAt - c.pauseFor);

        ASSERT_GE(r.autoActs.size(), 2u);
        EXPECT_NEAR(r.autoActs[1] - start, 10.0f + c.pauseFor, 0.03f);
        // The first tick already announced a full manual line at the start time. ManualFullAfter
        // skips it by looking strictly later, and its -1 for no match is caught by the next check.
        const float manualFull = r.ManualFullAfter(start);
        ASSERT_GT(manualFull, 0.0f);
        EXPECT_NEAR(manualFull - start, 10.0f + c.pauseFor, 0.03f);
        // One call for the first readiness and one after the pressed cooldown. With no further
        // press the line stays ready and is not reported again.
        EXPECT_EQ(module->available, 2);
    }
}

// A timeScale of 0 stops game time while frames still run, so ticks happen with no time passing
// between them.
struct NoWaitCase {
    const char* name;
    float cooldown;
    float extraCooldown;
    float timeScale;
};

// A record without a cooldown fills on every tick, even with a press in the same frame or a
// stopped clock, and never leaves the progress at NaN.
TEST(ModuleCooldown, NoCooldownFillsOnEveryTickWithoutNaN) {
    const NoWaitCase cases[] = {
        {"no cooldown", 0.0f, 0.0f, 1.0f},
        {"no cooldown, clock stopped", 0.0f, 0.0f, 0.0f},
        {"no cooldown and a bonus", 0.0f, -1.0f, 1.0f},
    };
    for (const NoWaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        w.castle->AddExtraCooldown(c.extraCooldown, TypeModule::Module);
        engine::Time::SetTimeScale(c.timeScale);
        ProbeModule* module = w.Fit(ModuleWorld::Record(c.cooldown, c.cooldown));
        Recording r;
        r.Attach(*module);
        // The presser joins before the first frame, so its press also comes ahead of the module's
        // first tick.
        w.world.Create("Presser")->AddComponent<Presser>()->target = module;

        w.world.Frames(5);

        EXPECT_EQ(module->Cooldown_Auto(), 0.0f);
        EXPECT_EQ(module->Cooldown_Ability(), 0.0f);
        EXPECT_EQ(r.autoActs.size(), 5u);
        EXPECT_EQ(module->available, 5) << "pressed and ready again in each frame";
        // Elapsed time divided by a zero cooldown would be 0/0 when no time has passed, which is
        // NaN. Checking the whole recording catches a bad value that a later tick would overwrite.
        EXPECT_TRUE(r.AllFinite());
        // The two lines end a frame differently: acting puts the automatic progress back to 0,
        // while the manual line stays full until the next press.
        EXPECT_EQ(module->progressAbilityAuto, 0.0f);
        EXPECT_EQ(module->progressAbilityManual, 1.0f);
    }
}

// Cooldown bonuses of -100% or beyond leave a tenth of the cooldown: a 6 s module then acts every
// 0.6 s instead of on every frame.
TEST(ModuleCooldown, StackedBonusesLeaveATenthOfTheCooldown) {
    // The plain factors would be 0.05, 0 and -0.5. Each is held at 0.1, so 6 s becomes 0.6 s.
    for (float extra : {-0.95f, -1.0f, -1.5f}) {
        SCOPED_TRACE(extra);
        ModuleWorld w;
        w.castle->AddExtraCooldown(extra, TypeModule::Module);
        ProbeModule* module = w.Fit(ModuleWorld::Record(6.0f, 6.0f));
        Recording r;
        r.Attach(*module);
        w.world.Seconds(1.0f);
        EXPECT_FLOAT_EQ(module->Cooldown_Auto(), 0.6f);
        // One second has room for the act on the first tick and the one 0.6 s later. The third
        // would be due at 1.2 s.
        ASSERT_EQ(r.autoActs.size(), 2u);
        EXPECT_NEAR(r.autoActs[1] - r.autoActs[0], 0.6f, 0.03f);
    }
}

// A press and a tick in one frame with a real cooldown starts it from that frame.
TEST(ModuleCooldown, PressAndTickInOneFrameStartsTheCooldown) {
    ModuleWorld w;
    // The lines get different lengths, 1 s and 2 s, so a manual line timed with the automatic
    // cooldown would miss the 2 s expected below.
    ProbeModule* module = w.Fit(ModuleWorld::Record(1.0f, 2.0f));
    Recording r;
    r.Attach(*module);
    // This frame runs without a presser so that the ability is already ready when the press comes.
    w.world.Frame();
    auto* presser = w.world.Create("Presser")->AddComponent<Presser>();
    presser->target = module;
    w.world.Frame();
    const float pressed = engine::Time::time();
    // Limits the presser to a single press. Left enabled, it would press again in each frame of
    // the 3 s wait.
    presser->SetEnabled(false);
    ASSERT_FALSE(r.manualProgress.empty());
    // The last value comes after both the press and the tick of that frame, so a tick that still
    // counted from before the press would show up here as something above 0.
    EXPECT_EQ(r.manualProgress.back().second, 0.0f);
    EXPECT_FALSE(module->availableAbility);

    w.world.Seconds(3.0f);
    // If the line never fills, ManualFullAfter gives -1 and the difference is negative, far from
    // 2, so a missing completion fails too.
    EXPECT_NEAR(r.ManualFullAfter(pressed) - pressed, 2.0f, 0.03f);
    EXPECT_TRUE(r.AllFinite());
}

// The bonus columns say what the castle grants and for which kind. The last four are the expected
// results for a record with damage 10 and 20 and cooldowns 10 s and 5 s.
struct ExtrasCase {
    const char* name;
    TypeDamage moduleHit;
    TypeDamage bonusHit;
    float extraDamage;
    TypeModule bonusKind;
    float extraCooldown;
    float damageAuto, damageAbility, cooldownAuto, cooldownAbility;
};

// The castle's extras of the module's own hit kind and part kind scale what the record announces.
TEST(ModuleStats, CastleExtrasScaleTheAnnouncedStats) {
    // Bonuses are fractions added to 1: +0.5 turns damage 10 and 20 into 15 and 30, and -0.2 turns
    // cooldowns 10 and 5 into 8 and 4. At -1.5 the tenth applies, giving 1 and 0.5.
    const ExtrasCase cases[] = {
        {"none", TypeDamage::Cannonball, TypeDamage::Cannonball, 0.0f, TypeModule::Module, 0.0f, 10, 20, 10, 5},
        {"+50% cannonball damage", TypeDamage::Cannonball, TypeDamage::Cannonball, 0.5f, TypeModule::Module, 0.0f, 15,
         30, 10, 5},
        {"damage bonus of another kind", TypeDamage::Cannonball, TypeDamage::Arrow, 0.5f, TypeModule::Module, 0.0f, 10,
         20, 10, 5},
        {"-20% module cooldown", TypeDamage::Laser, TypeDamage::Laser, 0.0f, TypeModule::Module, -0.2f, 10, 20, 8, 4},
        {"cooldown bonus of the crew", TypeDamage::Laser, TypeDamage::Laser, 0.0f, TypeModule::Crew, -0.2f, 10, 20, 10,
         5},
        {"-150% module cooldown", TypeDamage::Laser, TypeDamage::Laser, 0.0f, TypeModule::Module, -1.5f, 10, 20, 1,
         0.5f},
    };
    for (const ExtrasCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        w.castle->AddExtraDamage(c.extraDamage, c.bonusHit);
        w.castle->AddExtraCooldown(c.extraCooldown, c.bonusKind);
        ProbeModule* module = w.Make();
        // The hit kind has to be set before Initialize, since the stats are scaled while the
        // record is announced. That is why the module is built with Make rather than Fit, which
        // initializes at once.
        module->typeDamage = c.moduleHit;
        module->Initialize(w.castle, w.body, ModuleWorld::Record(10.0f, 5.0f));
        EXPECT_FLOAT_EQ(module->Damage_Auto(), c.damageAuto);
        EXPECT_FLOAT_EQ(module->Damage_Ability(), c.damageAbility);
        EXPECT_FLOAT_EQ(module->Cooldown_Auto(), c.cooldownAuto);
        EXPECT_FLOAT_EQ(module->Cooldown_Ability(), c.cooldownAbility);
    }
}

// An extra granted after fitting reaches the module with the record's next announcement.
TEST(ModuleStats, LaterExtrasWaitForTheNextAnnouncement) {
    ModuleWorld w;
    ProbeModule* module = w.Make();
    module->typeDamage = TypeDamage::Arrow;
    auto record = ModuleWorld::Record(10.0f, 5.0f);
    module->Initialize(w.castle, w.body, record);
    w.castle->AddExtraDamage(1.0f, TypeDamage::Arrow);
    EXPECT_FLOAT_EQ(module->Damage_Auto(), 10.0f);
    // The upgrade adds 2 to the record's unscaled 10, and the +100% bonus then doubles it: (10 +
    // 2) * 2 = 24. Only the automatic line is announced, so the ability damage below keeps its
    // unscaled 20.
    record->UpgradeModule_Automatic(2.0f, 0);
    EXPECT_FLOAT_EQ(module->Damage_Auto(), 24.0f);
    EXPECT_FLOAT_EQ(module->Damage_Ability(), 20.0f);
}

// Fitting announces the whole record into the stats and the level visuals; later purchases follow.
TEST(ModuleStats, FittingLoadsTheRecordAndItsVisuals) {
    ModuleWorld w;
    ProbeModule* module = w.Make();
    auto* visuals = module->gameObject()->AddComponent<game::VisualAbilities>();
    module->_visualAbilities = visuals;
    // Builds one row of level objects with just index 0 active, so a row left untouched by fitting
    // is told apart from one switched to a higher level.
    auto line = [&](int count) {
        std::vector<engine::Ref<engine::Transform>> objects;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = w.world.Create("Level", module->transform());
            go->SetActive(i == 0);
            objects.emplace_back(go->transform());
        }
        return objects;
    };
    visuals->auto_L = line(3);
    visuals->auto_R = line(3);
    visuals->ability_R = line(3);
    visuals->cooldown_L = line(2);
    visuals->cooldown_R = line(2);
    visuals->Legendary_0 = line(1);
    visuals->Legendary_1 = line(1);
    // Both legendary objects start opposite to what the record asks for, so the checks prove that
    // fitting switches one on and the other off.
    visuals->Legendary_0[0]->gameObject()->SetActive(false);
    visuals->Legendary_1[0]->gameObject()->SetActive(true);

    auto record = ModuleWorld::Record(6.0f, 9.0f);
    record->damage_Auto = 3.0f;
    // Fractional charges show that the module drops the fraction: 2.7 is read as 2 and 1.9 as 1,
    // where rounding would give 3 and 2.
    record->charges_Auto = 2.7f;
    record->damage_Ability = 4.0f;
    record->charges_Ability = 1.9f;
    record->legendary_0 = true;
    // Each level picks the object at that index in its rows: automatic 1 on the left and right,
    // ability 2, cooldown 1.
    record->level_Automatic = 1;
    record->level_Ability = 2;
    record->level_Cooldown = 1;
    module->Initialize(w.castle, w.body, record);

    EXPECT_FLOAT_EQ(module->Damage_Auto(), 3.0f);
    EXPECT_FLOAT_EQ(module->Charges_Auto(), 2.0f);
    EXPECT_FLOAT_EQ(module->Damage_Ability(), 4.0f);
    EXPECT_FLOAT_EQ(module->Charges_Ability(), 1.0f);
    EXPECT_FLOAT_EQ(module->Cooldown_Auto(), 6.0f);
    EXPECT_FLOAT_EQ(module->Cooldown_Ability(), 9.0f);
    EXPECT_TRUE(module->legendary_0);
    EXPECT_FALSE(module->legendary_1);
    auto on = [](const std::vector<engine::Ref<engine::Transform>>& objects, size_t i) {
        return objects[i]->gameObject()->activeSelf();
    };
    EXPECT_FALSE(on(visuals->auto_L, 0));
    EXPECT_TRUE(on(visuals->auto_L, 1));
    EXPECT_TRUE(on(visuals->auto_R, 1));
    EXPECT_FALSE(on(visuals->ability_R, 0));
    EXPECT_TRUE(on(visuals->ability_R, 2));
    EXPECT_TRUE(on(visuals->cooldown_L, 1));
    EXPECT_TRUE(on(visuals->Legendary_0, 0));
    EXPECT_FALSE(on(visuals->Legendary_1, 0));
    // Fitting leaves both lines full without any tick, which is why a newly fitted module acts on
    // its first one.
    EXPECT_EQ(module->progressAbilityAuto, 1.0f);
    EXPECT_EQ(module->progressAbilityManual, 1.0f);

    // The automatic damage grows from 3 to 4.5. Charges of 2.7 plus 1 make 3.7, which the module
    // again cuts to 3.
    record->UpgradeModule_Automatic(1.5f, 1);
    EXPECT_FLOAT_EQ(module->Damage_Auto(), 4.5f);
    EXPECT_FLOAT_EQ(module->Charges_Auto(), 3.0f);
}

// The steps receive the unfitted module and the old record, and must end with the module taken off
// so that the shared checks hold for each case.
struct ListenCase {
    const char* name;
    std::function<void(ModuleWorld&, ProbeModule&, const std::shared_ptr<game::UpgradeData_Module>&)> steps;
};

// After being taken off (or refitted with another record) the old record no longer reaches the
// module, and neither does the pause.
TEST(ModuleFitting, AnOldRecordNoLongerReachesTheModule) {
    const ListenCase cases[] = {
        {"taken off",
         [](ModuleWorld& w, ProbeModule& m, const auto& old) {
             m.Initialize(w.castle, w.body, old);
             m.Disassembly();
         }},
        {"fitted twice, then taken off",
         [](ModuleWorld& w, ProbeModule& m, const auto& old) {
             m.Initialize(w.castle, w.body, old);
             // A second listener added by this repeat would survive a single Disassembly and still
             // be called by the old record.
             m.Initialize(w.castle, w.body, old);
             m.Disassembly();
         }},
        {"refitted with another record",
         [](ModuleWorld& w, ProbeModule& m, const auto& old) {
             m.Initialize(w.castle, w.body, old);
             // The new record is held only by the fitting, while the test keeps the old one alive
             // and can still announce through it.
             m.Initialize(w.castle, w.body, ModuleWorld::Record(4.0f, 4.0f));
             m.Disassembly();
         }},
    };
    for (const ListenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        ProbeModule* module = w.Make();
        auto old = ModuleWorld::Record(10.0f, 10.0f);
        c.steps(w, *module, old);
        // Read after the steps and before the old record changes, so the test does not depend on
        // which stats a taken-off module keeps, only that they no longer move.
        const float damage = module->Damage_Auto();
        const float cooldown = module->Cooldown_Auto();
        // Attached after the steps, so announcements made while fitting are not recorded and any
        // entry must come from the old record or the pause.
        Recording r;
        r.Attach(*module);

        old->UpgradeModule_Automatic(5.0f, 1);
        old->UpgradeModule_Cooldown(-2.0f, -2.0f);
        old->Initialize();
        w.SetPaused(true);

        EXPECT_FLOAT_EQ(module->Damage_Auto(), damage);
        EXPECT_FLOAT_EQ(module->Cooldown_Auto(), cooldown);
        EXPECT_TRUE(r.autoProgress.empty());
        EXPECT_TRUE(old->Upgrade_Automatic.empty());
        EXPECT_EQ(w.pause->Pause.size(), 0u);
        EXPECT_EQ(module->model->transform()->parent(), module->transform());
    }
}

// A module destroyed without being taken off (its castle went) leaves no listener on the record or
// the pause, both of which outlive it.
TEST(ModuleFitting, ADestroyedModuleLeavesNoListenersBehind) {
    ModuleWorld w;
    auto record = ModuleWorld::Record(1.0f, 1.0f);
    // The module object is a child of the castle, so destroying the castle takes it along without
    // a call to Disassembly.
    w.Fit(record);
    engine::Destroy(w.castle->gameObject());
    // Running a frame lets the destruction take effect before the listener lists are examined.
    w.world.Frame();
    EXPECT_TRUE(record->Upgrade_Automatic.empty());
    EXPECT_TRUE(record->Upgrade_Ability.empty());
    EXPECT_TRUE(record->Upgrade_Cooldown.empty());
    EXPECT_TRUE(record->Upgrade_Legendary.empty());
    EXPECT_TRUE(record->Upgrade_Lavel.empty());
    EXPECT_TRUE(w.pause->Pause.empty());
}

// Fitted, the model hangs at the mount's origin; taken off, it is back under the module where it was.
TEST(ModuleFitting, TheModelMovesToTheMountAndBack) {
    ModuleWorld w;
    w.body->slot_Front->transform()->SetPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    ProbeModule* module = w.Make(Location::Front);
    // The offset of 5 makes the reset visible: fitted, the model must drop it and sit at local
    // zero on the mount.
    module->model->transform()->SetLocalPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    module->Initialize(w.castle, w.body, ModuleWorld::Record(1.0f, 1.0f, Location::Front));
    engine::Transform* model = module->model->transform();
    EXPECT_EQ(model->parent(), w.body->slot_Front->transform());
    EXPECT_EQ(model->localPosition(), engine::Vector3(0.0f));

    module->Disassembly();
    EXPECT_EQ(model->parent(), module->transform());
    // Going back under the module keeps the world position, so the model stays at the mount's (1,
    // 2, 3) and does not regain its earlier local offset.
    EXPECT_EQ(model->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

// The error is the text looked for in the log, ticks tells whether the module should still act,
// and modelOnMount whether the model should have left the module's own transform.
struct MissingCase {
    const char* name;
    std::function<void(ModuleWorld&, ProbeModule&)> fit;
    const char* error;
    bool ticks;
    bool modelOnMount;
};

// A fitting with a piece missing writes an error and goes on with what it has; without a record
// there are no stats, so the module stays idle.
TEST(ModuleFitting, MissingPiecesAreLoggedErrors) {
    const MissingCase cases[] = {
        {"no record", [](ModuleWorld& w, ProbeModule& m) { m.Initialize(w.castle, w.body, nullptr); },
         "без записи улучшений", false, true},
        {"no mount for the location",
         [](ModuleWorld& w, ProbeModule& m) {
             // ModuleWorld fills eight mounts and none of them for the chassis, so this location
             // finds nothing to hang the model on.
             m.date->location = Location::Chassis;
             m.Initialize(w.castle, w.body, ModuleWorld::Record(1, 1));
         },
         "нет точки крепления", true, false},
        {"no body", [](ModuleWorld& w, ProbeModule& m) { m.Initialize(w.castle, nullptr, ModuleWorld::Record(1, 1)); },
         "без корпуса", true, false},
        {"no catalogue item",
         [](ModuleWorld& w, ProbeModule& m) {
             m.date = nullptr;
             m.Initialize(w.castle, w.body, ModuleWorld::Record(1, 1));
         },
         "без данных модуля", true, false},
        {"no model",
         [](ModuleWorld& w, ProbeModule& m) {
             m.model = nullptr;
             m.Initialize(w.castle, w.body, ModuleWorld::Record(1, 1));
         },
         "без модели", true, false},
        {"no castle", [](ModuleWorld& w, ProbeModule& m) { m.Initialize(nullptr, w.body, ModuleWorld::Record(1, 1)); },
         "без замка", true, true},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        ProbeModule* module = w.Make();
        Recording r;
        r.Attach(*module);
        // Recording is attached before this fitting, and the module is listed with the castle by
        // hand afterwards, so even an incomplete fitting gets ticks and idleness is down to the
        // module itself.
        c.fit(w, *module);
        w.castle->modulesBase.emplace_back(module);
        w.world.Seconds(2.5f);
        EXPECT_TRUE(w.world.Logged(engine::LogType::Error, c.error));
        // With a 1 s cooldown, 2.5 s hold acts at about 0, 1 and 2 s, which makes three.
        EXPECT_EQ(r.autoActs.size(), c.ticks ? 3u : 0u);
        // The case without a model has no parent to compare, so modelOnMount is not used there.
        if (module->model) {
            EXPECT_EQ(module->model->transform()->parent() != module->transform(), c.modelOnMount);
        }
    }
}

// The castle gives its crew only the automatic tick: its manual progress never moves.
TEST(ModuleFitting, TheCrewNeverGetsAManualTick) {
    ModuleWorld w;
    // The manual cooldown of 0.5 s is short enough to fill several times in the run, so a crew
    // that did get manual ticks would be noticed.
    ProbeModule* crew = w.Fit(ModuleWorld::Record(1.0f, 0.5f, Location::Crew), Location::Crew);
    ProbeModule* module = w.Fit(ModuleWorld::Record(1.0f, 0.5f));
    Recording crewSeen, moduleSeen;
    crewSeen.Attach(*crew);
    moduleSeen.Attach(*module);
    w.world.Seconds(3.1f);

    // Acts fall at about 0, 1, 2 and 3 s. The extra 0.1 s keeps the fourth clear of the end of the
    // run.
    EXPECT_EQ(crewSeen.autoActs.size(), 4u);
    EXPECT_TRUE(crewSeen.manualProgress.empty());
    EXPECT_EQ(crew->available, 0);
    EXPECT_FALSE(crew->availableAbility);
    EXPECT_EQ(moduleSeen.autoActs.size(), 4u);
    EXPECT_FALSE(moduleSeen.manualProgress.empty());
    // Readiness is reported once because nobody presses the ability, although the 0.5 s cooldown
    // would have fit into the run several times.
    EXPECT_EQ(module->available, 1);
}

// With the guarded start a press counts only when the ability is ready and idle; the base press
// keeps the books but leaves a running cooldown alone.
TEST(ModuleAbility, PressesOutsideTheReadyStateChangeNoCooldown) {
    for (bool guarded : {true, false}) {
        SCOPED_TRACE(guarded ? "guarded" : "base");
        ModuleWorld w;
        ProbeModule* module = w.Fit(ModuleWorld::Record(1.0f, 4.0f));
        module->guarded = guarded;
        // The first tick makes the ability ready, so the press that follows is accepted in both
        // modes.
        w.world.Frame();
        module->Action_Ability();
        const float started = module->lastTimeCheckManual;
        EXPECT_TRUE(module->actionAbility);
        EXPECT_EQ(module->progressAbilityManual, 0.0f);

        // One second of the 4 s cooldown leaves the line partly charged, so a press that restarted
        // it would change both the start time and the progress.
        w.world.Seconds(1.0f);
        const float progress = module->progressAbilityManual;
        module->Action_Ability();
        EXPECT_EQ(module->lastTimeCheckManual, started);
        EXPECT_EQ(module->progressAbilityManual, progress);

        // Ending the ability clears the running flag but not the cooldown, which isolates the
        // second condition: the module is idle now but not yet ready.
        module->End_Action_Ability();
        EXPECT_FALSE(module->actionAbility);
        module->Action_Ability();
        EXPECT_EQ(module->lastTimeCheckManual, started) << "still charging";
        // The guarded start refuses the press and leaves the flag down, while the base press
        // raises it even though the cooldown is still running.
        EXPECT_EQ(module->actionAbility, !guarded);
    }
}

}  // namespace
