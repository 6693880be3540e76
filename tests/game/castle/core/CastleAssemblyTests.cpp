/*
 * Assembles a castle in a simulated engine world and checks which parts end up fitted, under which
 * parent and at which level. A test takes a configuration from AssemblyWorld, assembles it at a
 * level, usually runs a frame, and reads the castle back; several then assemble again or take
 * parts off to see what is kept. The listed module names, the fitted modules and their upgrade
 * records have to agree index by index, and ExpectParallel is the shared check for that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/castle/core/CastleWorld.h"

namespace castletest {
namespace {

using game::Location;
using Names = std::vector<std::string>;

// A castle under test with its catalogue: a four-level chassis and body line and a few modules.
struct AssemblyWorld {
    engine::testing::World world;
    // One list shared by the four module records, so the ticks of different modules land in a
    // single sequence whose order can be compared. It has to stand before the records, whose
    // initialisers read it.
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<game::CastleBodyDate> bodyLine = BodyLine();
    std::shared_ptr<game::ChassisData> chassisLine = ChassisLine();
    // The 4 is the number of level templates: levels 0 to 3, which covers the highest level the
    // tests ask for.
    std::shared_ptr<game::ModuleData> top = ModuleRecord("Top", Location::Top, 4, log);
    std::shared_ptr<game::ModuleData> front = ModuleRecord("Front", Location::Front, 4, log);
    std::shared_ptr<game::ModuleData> back = ModuleRecord("Back", Location::Back, 4, log);
    std::shared_ptr<game::ModuleData> crew = ModuleRecord("Crew", Location::Crew, 4, log);
    TestCastle* castle = nullptr;

    AssemblyWorld() { castle = world.Create("Castle")->AddComponent<TestCastle>(); }

    // Makes a new configuration on each call, but the records in it are shared with the catalogue.
    // The catalogue is read at the time of the call, so a test that swaps bodyLine must do so
    // first. An empty module list means keep the fitted modules, not remove them.
    std::shared_ptr<game::ConfigurateCastle> Configuration(std::vector<std::shared_ptr<game::ModuleData>> modules,
                                                           bool withCrew = true) {
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = bodyLine;
        configuration->chassisData = chassisLine;
        configuration->crewData = withCrew ? crew : nullptr;
        configuration->moduleData = std::move(modules);
        return configuration;
    }

    void Assemble(const std::shared_ptr<game::ConfigurateCastle>& configuration, int level = 0) {
        // The assembly takes its level from the castle, not from an argument, so this has to be
        // set first: level 2 yields Chassis_L2 and Body_L2.
        castle->castleLevel = level;
        castle->AssemblyCastle(configuration, engine::Vector3(1.0f, 0.0f, 2.0f),
                               engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // The cast is unchecked and relies on the chassis line building its templates with
    // TestChassis. Without a chassis the result is null, so a test can assert on it.
    TestChassis* Chassis() const { return static_cast<TestChassis*>(castle->CurrentChassis()); }
};

// Expects the listed names, the fitted names and the upgrade records to match in the same order,
// duplicates included. Upgrade records are matched by location, so each must describe the same
// place as the module at its index.
void ExpectParallel(const game::CastleBase& castle, const Names& expected) {
    EXPECT_EQ(ListedNames(castle), expected);
    EXPECT_EQ(FittedNames(castle), expected);
    // The counts must agree before the loop indexes both lists. ASSERT returns from this function
    // only; the calling test carries on after it.
    ASSERT_EQ(castle.UpgradeModuleDate().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(castle.UpgradeModuleDate()[i]);
        EXPECT_EQ(castle.UpgradeModuleDate()[i]->location, castle.modulesBase[i]->Date()->location);
    }
}

TEST(CastleAssembly, FitsEveryPartForTheLevelWhereItBelongs) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({w.top, w.front}), 2);

    TestChassis* chassis = w.Chassis();
    ASSERT_TRUE(chassis);
    EXPECT_EQ(chassis->gameObject()->name, Clone("Chassis_L2"));
    EXPECT_EQ(chassis->transform()->parent(), w.castle->transform());
    EXPECT_EQ(chassis->transform()->position(), engine::Vector3(1.0f, 0.0f, 2.0f));

    game::CastleBodyBase* body = w.castle->castleBody.Get();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->gameObject()->name, Clone("Body_L2"));
    EXPECT_EQ(body->transform()->parent(), chassis->PointCastleBody());
    EXPECT_EQ(body->castleBase.Get(), w.castle);

    game::ModuleBase* crew = w.castle->currentCrew.Get();
    ASSERT_TRUE(crew);
    EXPECT_EQ(crew->gameObject()->name, Clone("Crew_L2"));
    EXPECT_EQ(crew->transform()->parent(), chassis->transform());
    // A crew or module is split in two: its own object hangs on the chassis, its model on the
    // body's mount for its location. Replacing the body therefore puts the models at risk,
    // replacing the chassis the objects.
    EXPECT_EQ(crew->model->transform()->parent(), body->GetLocation(Location::Crew)->transform());
    EXPECT_EQ(w.castle->CurrentUpgradeCrewDate().get(), crew->upgradeDate.get());

    ExpectParallel(*w.castle, {"Top", "Front"});
    for (const auto& module : w.castle->modulesBase) {
        EXPECT_EQ(module->transform()->parent(), chassis->transform());
        EXPECT_EQ(module->model->transform()->parent(), body->GetLocation(module->Date()->location)->transform());
        EXPECT_EQ(module->gameObject()->name, Clone(module->Date()->nameData + "_L2"));
    }
    EXPECT_EQ(w.castle->basicEntity.Get(), chassis->BasicEntity());
    // The entity counts levels from one, the castle from zero: castle level 2 reads as 3 here.
    EXPECT_EQ(chassis->BasicEntity()->Level(), 3);
    EXPECT_FLOAT_EQ(w.castle->Health().MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(chassis->InitSpeed(), 5.0f);
    EXPECT_EQ(w.castle->systemsInitialised, 1);
}

// Each step reassembles the castle the previous step left, so the order of the table matters: the
// third step lists nothing and must keep Top and Front from the second.
TEST(CastleAssembly, ThreeListsStayParallelAcrossLevelChanges) {
    struct Step {
        const char* name;
        int level;
        std::vector<std::string> listed;  // modules the configuration lists; empty keeps the fitted ones
        Names expected;
    };
    AssemblyWorld w;
    auto record = [&](const std::string& n) { return n == "Top" ? w.top : n == "Front" ? w.front : w.back; };
    const Step steps[] = {
        {"first assembly", 0, {"Top", "Front"}, {"Top", "Front"}},
        {"same modules at a higher level", 3, {"Top", "Front"}, {"Top", "Front"}},
        {"no modules listed keeps the fitted", 1, {}, {"Top", "Front"}},
        {"listed modules replace all, in list order", 2, {"Back", "Top"}, {"Back", "Top"}},
        {"the same record twice", 0, {"Top", "Back", "Top"}, {"Top", "Back", "Top"}},
    };
    std::vector<const game::ModuleBase*> previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<std::shared_ptr<game::ModuleData>> modules;
        for (const auto& n : step.listed) modules.push_back(record(n));
        w.Assemble(w.Configuration(modules), step.level);
        w.world.Frame();
        ExpectParallel(*w.castle, step.expected);
        const std::string suffix = "_L" + std::to_string(step.level);
        for (const auto& module : w.castle->modulesBase) {
            ASSERT_TRUE(module);
            EXPECT_TRUE(module->model) << "a kept module's model went with the old body";
            // Kept modules are not rebuilt and still carry the level they were made at: Top made
            // at level 3 stays as it is when the castle goes to level 1.
            if (!step.listed.empty()) {
                EXPECT_EQ(module->gameObject()->name, Clone(module->Date()->nameData + suffix));
            }
        }
        // Equal names could also come from fresh copies; equal addresses show that the very same
        // modules stayed.
        if (step.listed.empty()) {
            ASSERT_EQ(previous.size(), w.castle->modulesBase.size());
            for (size_t i = 0; i < previous.size(); ++i) EXPECT_EQ(previous[i], w.castle->modulesBase[i].Get());
        }
        previous.clear();
        for (const auto& module : w.castle->modulesBase) previous.push_back(module.Get());
        EXPECT_EQ(w.castle->castleBody->gameObject()->name, Clone("Body" + suffix));
    }

    // Removing the second of two equal records takes that very module and its own entries.
    game::ModuleBase* third = w.castle->modulesBase[2].Get();
    std::shared_ptr<game::UpgradeData_Module> firstRecord = w.castle->UpgradeModuleDate()[0];
    // The record alone would fit entries 0 and 2 of Top, Back, Top; the module pointer decides.
    // Dropping entry 0 instead would leave Back, Top.
    w.castle->RemoveModul(third, w.top);
    ExpectParallel(*w.castle, {"Top", "Back"});
    EXPECT_EQ(w.castle->UpgradeModuleDate()[0], firstRecord);
}

TEST(CastleAssembly, KeptModulesHangOnTheNewBodyAfterReassembly) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({w.top}));
    w.world.Frame();
    w.Assemble(w.Configuration({}), 1);
    w.world.Frames(2);

    game::ModuleBase* module = w.castle->modulesBase.at(0).Get();
    ASSERT_TRUE(module);
    ASSERT_TRUE(module->model);
    EXPECT_EQ(module->model->transform()->parent(), w.castle->castleBody->GetLocation(Location::Top)->transform());
    EXPECT_EQ(module->transform()->parent(), w.castle->CurrentChassis()->transform());
}

// The rigidbody belongs to the chassis and is replaced with it, so velocity and spin have to be
// carried from the old one to the new.
TEST(CastleAssembly, ReassemblingAMovingCastleKeepsItsMotion) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({}));
    w.world.Frame();
    engine::Rigidbody* body = w.Chassis()->Rigidbody();
    body->SetVelocity(engine::Vector3(3.0f, 0.0f, 4.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f, 1.5f, 0.0f));
    const engine::Vector3 place = w.Chassis()->transform()->position();

    w.castle->castleLevel = 1;
    w.castle->AssemblyCastle(w.castle->configurateCastle, place, w.Chassis()->transform()->rotation());

    EXPECT_EQ(w.Chassis()->gameObject()->name, Clone("Chassis_L1"));
    engine::Rigidbody* fitted = w.Chassis()->Rigidbody();
    // If the old rigidbody were still in use, the velocity checks below would pass without
    // anything having been carried over.
    ASSERT_NE(fitted, body);
    EXPECT_NEAR(fitted->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(fitted->velocity().z, 4.0f, 1e-4f);
    EXPECT_NEAR(fitted->angularVelocity().y, 1.5f, 1e-4f);
    EXPECT_EQ(w.Chassis()->transform()->position(), place);
}

TEST(CastleAssembly, RemovingTheChassisKeepsBodyCrewAndModules) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({w.top, w.back}));
    w.world.Frame();
    engine::Ref<game::ChassisBase> old(w.castle->CurrentChassis());
    engine::Ref<game::CastleBodyBase> body = w.castle->castleBody;
    engine::Ref<game::ModuleBase> crew = w.castle->currentCrew;

    // Body, crew and modules are children of the chassis or of its mount, so they have to be moved
    // to the castle before the chassis is destroyed.
    w.castle->RemoveChassis();
    w.world.Frame();

    EXPECT_FALSE(old);
    EXPECT_EQ(w.castle->CurrentChassis(), nullptr);
    ASSERT_TRUE(body);
    ASSERT_TRUE(crew);
    EXPECT_EQ(body->transform()->parent(), w.castle->transform());
    EXPECT_EQ(crew->transform()->parent(), w.castle->transform());
    ExpectParallel(*w.castle, {"Top", "Back"});
    for (const auto& module : w.castle->modulesBase) EXPECT_EQ(module->transform()->parent(), w.castle->transform());

    // Refitting hangs everything on the new chassis again.
    w.castle->ApplicateChassis(w.chassisLine->Chassis_Level[0], engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(w.Chassis());
    EXPECT_EQ(body->transform()->parent(), w.Chassis()->PointCastleBody());
    EXPECT_EQ(crew->transform()->parent(), w.Chassis()->transform());
}

TEST(CastleAssembly, AfterFrameTicksGoCrewAutoThenEachModuleAutoThenManual) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({w.top, w.front}));
    w.world.Frame();
    // Drops what assembly and the first frame logged, leaving one frame: one entry for the crew
    // and two for each module, five in all.
    w.log->clear();
    w.world.Frame();
    EXPECT_EQ(*w.log, (Names{"Crew.auto", "Top.auto", "Top.manual", "Front.auto", "Front.manual"}));
}

TEST(CastleAssembly, DeadOrPausedCastleNeitherDrivesNorTicks) {
    struct Case {
        const char* name;
        bool dead;
        bool paused;
        bool movement;
        bool drives;
        bool ticks;
    };
    // Death and pause stop both the chassis and the ticks; disabled movement stops the chassis
    // alone.
    const Case cases[] = {
        {"alive", false, false, true, true, true},
        {"dead", true, false, true, false, false},
        {"paused", false, true, true, false, false},
        {"movement disabled still ticks", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssemblyWorld w;
        w.Assemble(w.Configuration({w.top}));
        auto captainData = std::make_shared<ProbeCaptainData>();
        captainData->captainBase =
            engine::Prefab("Captain", [](engine::GameObject& root) { root.AddComponent<ProbeCaptain>(); });
        w.castle->ApplicateCaptain(captainData);
        w.world.Frame();
        w.castle->isDead = c.dead;
        // A static flag shared by all castles. It is reset at the end of the loop body, otherwise
        // the next case and later tests would start paused, so no ASSERT may leave the loop before
        // then.
        game::CastleBase::IsPause = c.paused;
        w.castle->isMovementEnabled = c.movement;
        TestChassis* chassis = w.Chassis();
        chassis->updates = chassis->fixedUpdates = 0;
        auto* captain = static_cast<ProbeCaptain*>(w.castle->currentCaptain.Get());
        captain->checks = 0;
        w.log->clear();

        w.world.Frames(3);

        EXPECT_EQ(chassis->updates, c.drives ? 3 : 0);
        EXPECT_EQ(chassis->fixedUpdates, c.drives ? 3 : 0);
        EXPECT_EQ(captain->checks, c.ticks ? 3 : 0);
        // Three frames of Crew.auto, Top.auto and Top.manual make 9.
        EXPECT_EQ(w.log->size(), c.ticks ? 9u : 0u);
        game::CastleBase::IsPause = false;
    }
}

// Calls the removals with nothing fitted and hands null or an empty prefab to the rest; getting
// through without a crash is part of the check, and the castle must stay empty.
TEST(CastleAssembly, AbsentOrUnfittedPartsAreIgnored) {
    AssemblyWorld w;
    w.castle->ApplicateBody(nullptr);
    w.castle->RemoveBody(nullptr);
    w.castle->ApplicateChassis(engine::Prefab(), engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    w.castle->RemoveChassis();
    w.castle->ApplicateCaptain(nullptr);
    w.castle->RemoveCaptain();
    w.castle->ApplicateCrew(engine::Prefab(), w.crew, nullptr);
    w.castle->RemoveCrew();
    w.castle->AddArtifact(nullptr);
    w.castle->ApplicateArtifact(nullptr, nullptr);
    w.castle->RemoveArtifact(nullptr);
    w.castle->AddModul(nullptr, nullptr);
    w.castle->ApplicateModul(nullptr, w.top, nullptr);
    w.castle->RemoveModul(nullptr, w.top);
    w.castle->AssemblyCastle(nullptr, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(w.castle->CurrentChassis(), nullptr);
    EXPECT_EQ(w.castle->currentCrew.Get(), nullptr);
    EXPECT_TRUE(w.castle->modulesBase.empty());

    w.Assemble(w.Configuration({w.top}));
    // A module of another castle is not fitted here and changes nothing.
    TestCastle* other = w.world.Create("Other")->AddComponent<TestCastle>();
    other->AddModul(w.front, std::make_shared<game::UpgradeData_Module>(*w.front, 0));
    w.castle->RemoveModul(other->modulesBase[0].Get(), w.front);
    ExpectParallel(*w.castle, {"Top"});
    ExpectParallel(*other, {"Front"});
    w.world.Frame();
}

// A level beyond the templates falls back to the last one: level 3 with two body templates takes
// index 1, with one module template index 0. With no template at all the module is left out of all
// three lists and a warning names it.
TEST(CastleAssembly, TemplatesMissingForTheLevelNeverIndexPastTheList) {
    AssemblyWorld w;
    auto shortModule = ModuleRecord("Short", Location::Back, 1);
    auto noTemplates = ModuleRecord("None", Location::Side, 0);
    w.bodyLine = BodyLine(false, 2);
    w.Assemble(w.Configuration({shortModule, noTemplates}), 3);

    EXPECT_EQ(w.castle->castleBody->gameObject()->name, Clone("Body_L1"));
    ExpectParallel(*w.castle, {"Short"});
    EXPECT_EQ(w.castle->modulesBase[0]->gameObject()->name, Clone("Short_L0"));
    EXPECT_TRUE(w.world.Logged(engine::LogType::Warning, "None"));
}

TEST(CastleAssembly, ArtifactsAreWithdrawnAndGrantedAgainOnReassembly) {
    AssemblyWorld w;
    auto speed = std::make_shared<SpeedArtifactData>();
    auto empty = std::make_shared<EmptyArtifactData>();
    auto configuration = w.Configuration({});
    configuration->artifactsData = {speed, empty};
    w.Assemble(configuration);

    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "speed artifact"));
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "NOT SET"));
    ASSERT_EQ(w.castle->artifacts.size(), 2u);
    EXPECT_EQ(w.castle->configurateCastle->artifactsData.size(), 2u);
    EXPECT_NEAR(w.castle->boostSpeed, 0.1f, 1e-6f);
    EXPECT_NEAR(w.Chassis()->extraSpeed, 0.1f, 1e-6f);

    // The castle is handed its own configuration, whose artifact list is withdrawn and granted
    // again during the call. Two artifacts must remain and the boost must stay at 0.1, not grow to
    // 0.2 and 0.3.
    for (int level : {1, 2}) {
        w.castle->castleLevel = level;
        w.castle->AssemblyCastle(w.castle->configurateCastle, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
        EXPECT_EQ(w.castle->artifacts.size(), 2u);
        EXPECT_EQ(w.castle->configurateCastle->artifactsData.size(), 2u);
        EXPECT_NEAR(w.castle->boostSpeed, 0.1f, 1e-6f);
        EXPECT_NEAR(w.Chassis()->extraSpeed, 0.1f, 1e-6f);
    }

    int removed = 0;
    w.castle->OnArtifactRemove.Add([&] { ++removed; });
    w.castle->RemoveArtifact(w.castle->artifacts[0]);
    EXPECT_EQ(removed, 1);
    EXPECT_NEAR(w.castle->boostSpeed, 0.0f, 1e-6f);
    ASSERT_EQ(w.castle->configurateCastle->artifactsData.size(), 1u);
    EXPECT_EQ(w.castle->configurateCastle->artifactsData[0], empty);
}

TEST(CastleAssembly, TheSeatedCaptainMovesToTheNewBody) {
    AssemblyWorld w;
    w.Assemble(w.Configuration({}));
    auto captainData = std::make_shared<ProbeCaptainData>();
    captainData->captainBase =
        engine::Prefab("Captain", [](engine::GameObject& root) { root.AddComponent<ProbeCaptain>(); });
    w.castle->ApplicateCaptain(captainData);
    engine::Ref<ProbeCaptain> captain(static_cast<ProbeCaptain*>(w.castle->currentCaptain.Get()));
    ASSERT_TRUE(captain);
    EXPECT_EQ(captain->transform()->parent(), w.castle->castleBody->GetLocation(Location::Captain)->transform());

    w.castle->castleLevel = 1;
    w.castle->AssemblyCastle(w.castle->configurateCastle, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    w.world.Frame();

    ASSERT_TRUE(captain);
    // Once when the captain was fitted, once on the new body; the Ref above shows it is the same
    // captain.
    EXPECT_EQ(captain->seatings, 2);
    EXPECT_EQ(captain->transform()->parent(), w.castle->castleBody->GetLocation(Location::Captain)->transform());

    // A second captain replaces the first instead of leaving it seated with nobody to remove it.
    w.castle->ApplicateCaptain(captainData);
    w.world.Frame();
    EXPECT_FALSE(captain);
    EXPECT_TRUE(w.castle->currentCaptain);
}

// Builds chassis, body and module by hand and fits them where an assembly would, then lets the
// castle adopt them instead of creating its own.
TEST(CastleAssembly, ReadyAssemblyAdoptsHandBuiltPartsWithParallelLists) {
    AssemblyWorld w;
    w.castle->bodyDate = w.bodyLine;
    engine::GameObject* chassisObject = engine::Instantiate(w.chassisLine->Chassis_Level[0], w.castle->transform());
    auto* chassis = chassisObject->GetComponent<TestChassis>();
    chassis->chassisData = w.chassisLine;
    engine::GameObject* bodyObject = engine::Instantiate(w.bodyLine->Bodys_Level[0], chassis->PointCastleBody());
    engine::GameObject* moduleObject = engine::Instantiate(w.top->module_Level[0], chassisObject->transform());
    // Only the fitted list is filled by hand; the listed names and upgrade records have to be
    // completed by the call below.
    w.castle->modulesBase.push_back(moduleObject->GetComponent<game::ModuleBase>());

    w.castle->AssemblyCastleReady();

    EXPECT_EQ(w.castle->CurrentChassis(), chassis);
    EXPECT_EQ(w.castle->castleBody.Get(), bodyObject->GetComponent<game::CastleBodyBase>());
    EXPECT_EQ(w.castle->configurateCastle->chassisData, w.chassisLine);
    EXPECT_EQ(w.castle->configurateCastle->bodyData, w.bodyLine);
    ExpectParallel(*w.castle, {"Top"});
    EXPECT_FLOAT_EQ(w.castle->Health().MaxHealth(), 100.0f);
    EXPECT_EQ(w.castle->systemsInitialised, 1);
}

}  // namespace
}  // namespace castletest
