/*
 * Exercises how body and module upgrades are created, limited, changed, announced and kept in
 * PlayerPrefs. The fixture registers the asset objects, and Reload plays a restart: it drops both
 * shared instances and registers new assets but leaves the preference store alone, so what a test
 * reads afterwards comes from the store or from the body and module data. Loading is lazy and
 * starts with the first getter or EnsureInitialized, so a test has to fill the store before that
 * call. Persistence has two stages that the tests keep apart: a change writes values into the
 * store, and SaveAllUpgrades also flushes them, which SaveCount and Kill make visible.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/core/Format.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/testing/World.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"

namespace game {
namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Keys = std::vector<std::string>;

// Builds module data whose starting values all scale with `minimum`. With 1 a new record holds
// auto damage 1, auto charges 1, auto cooldown 2, ability damage 3, ability charges 1 and ability
// cooldown 8, and the expectations below rely on these numbers. With 0 all six become 0, which
// makes a record that counts as having no upgrades.
std::shared_ptr<ModuleData> MakeModule(Location location, float minimum = 1.0f) {
    auto data = std::make_shared<ModuleData>();
    data->location = location;
    data->nameData = engine::Format("module at {0}", location);
    data->damage_Auto = {minimum, 10.0f, 10};
    data->charges_Auto = {minimum, 5.0f, 10};
    // Cooldowns run downwards: with `minimum` 1 this one starts at 2 and ends at 0.5, so its
    // second number is the lower limit, unlike damage and charges.
    data->cooldown_Auto = {minimum * 2, 0.5f, 10};
    data->damage_Ability = {minimum * 3, 20.0f, 10};
    data->charges_Ability = {minimum, 4.0f, 10};
    data->cooldown_Ability = {minimum * 8, 2.0f, 10};
    return data;
}

// The constructor body uses `body` and `withBody`, which works because members with initializers
// are set up before it runs. `world` is declared first, so it is destroyed last.
class UpgradeStore : public ::testing::Test {
protected:
    UpgradeStore() {
        body->name = "Body";
        // The half in 10.5 matters: lives are whole numbers and a half goes to the even neighbour,
        // so the starting value reads as 10. The same rule turns 11.5 into 12 and 12.5 into 12 in
        // the tests below.
        body->lives = {10.5f, 30.0f, 100};
        body->speed = {3.25f, 9.0f, 50};
        body->tank = {20.0f, 60.0f, 70};
        RegisterAssets();
    }

    // Registers new objects under the fixed names, so nothing set on an earlier manager, such as
    // listeners or a catalogue, carries over. `body` is the one object shared between runs. No
    // catalogue is set here, so a test that needs one has to supply it after each Reload.
    void RegisterAssets() {
        auto asset = std::make_shared<UpgradeManagerSO>();
        asset->castleBodyDataReference = withBody ? body : nullptr;
        engine::Resources::Register<UpgradeManagerSO>("UpgradeManagerSO", asset);
        engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO",
                                                           std::make_shared<PlayerConfigurationSO>());
    }
    UpgradeManagerSO& Upgrades() { return *UpgradeManagerSO::Instance(); }
    // A new run of the program: fresh assets filled from whatever the store holds.
    UpgradeManagerSO& Reload() {
        // Both instances have to go before the assets are looked up again, since a kept instance
        // would still hold the values of the previous run. Use the returned reference from here
        // on, not one obtained earlier.
        UpgradeManagerSO::instance.reset();
        PlayerConfigurationSO::instance.reset();
        RegisterAssets();
        return Upgrades();
    }
    // The cast is unchecked, so call this only while a MemoryPreferenceStore is installed; the
    // SQLite test at the end uses its own store and stays away from it.
    engine::MemoryPreferenceStore& Store() { return static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()); }
    // Returns the keys in the table's own iteration order, which the tests expect to be the order
    // of insertion: "Top_2" comes before "Crew_3", which a map sorted by key would reverse. It
    // reads the field directly and so does not trigger loading.
    Keys TableKeys() {
        Keys keys;
        for (const auto& [key, record] : Upgrades().moduleUpgrades) keys.push_back(key);
        return keys;
    }

    engine::testing::World world;
    std::shared_ptr<CastleBodyDate> body = std::make_shared<CastleBodyDate>();
    bool withBody = true;
};

TEST_F(UpgradeStore, FreshInstallStartsFromTheBodyMinimums) {
    int announced = 0;
    // The listener is added before any getter, so it hears the announcement made by the lazy load.
    // Three getters follow and the count stays at 1, which shows that loading happens once.
    Upgrades().OnBasicUpgradeChanged.Add([&](const std::shared_ptr<UpgradeData_Basic>&) { ++announced; });
    EXPECT_EQ(Upgrades().GetLives(), 10.0f);
    EXPECT_EQ(Upgrades().GetSpeed(), 3.25f);
    EXPECT_EQ(Upgrades().GetTank(), 20.0f);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Upgrades().IsValid());
    EXPECT_TRUE(Upgrades().moduleUpgrades.empty());
    // Loading by itself writes no key list; that takes a change or a save.
    EXPECT_FALSE(PlayerPrefs::HasKey("ModuleUpgradeKeys"));
    EXPECT_TRUE(world.Logged(LogType::Log, "EnsureInitialized"));
}

TEST_F(UpgradeStore, WithoutBodyDataEverythingLogsAndDoesNothing) {
    // The constructor has already registered an asset with a body, so clearing the flag has no
    // effect until Reload registers another one.
    withBody = false;
    UpgradeManagerSO& upgrades = Reload();
    const auto data = MakeModule(Location::Top);
    EXPECT_EQ(upgrades.GetTank(), 0.0f);
    EXPECT_EQ(upgrades.GetLives(), 0.0f);
    EXPECT_EQ(upgrades.GetBasicUpgradeData(), nullptr);
    EXPECT_EQ(upgrades.GetModuleUpgradeData(Location::Top, 0, data), nullptr);
    EXPECT_EQ(upgrades.GetCurrentModuleUpgradeData(data), nullptr);
    // With no body there are no starting values to work from, so changes and saves have to end as
    // logged errors. The checks below confirm that no key was written and nothing was flushed, so
    // an asset that is not set up cannot overwrite stored progress.
    upgrades.SetTank(50.0f);
    upgrades.UpdateModuleUpgradeParameter(data, 0, [](UpgradeData_Module& r) { r.damage_Auto = 9.0f; });
    upgrades.SaveAllUpgrades();
    upgrades.DebugUpgrades();
    EXPECT_FALSE(upgrades.IsValid());
    EXPECT_FALSE(PlayerPrefs::HasKey("BasicUpgrade_Tank"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ModuleUpgradeKeys"));
    EXPECT_EQ(Store().SaveCount(), 0);
    EXPECT_TRUE(world.Logged(LogType::Error, "CastleBodyData не установлен! Установите ссылку в инспекторе."));
    EXPECT_TRUE(world.Logged(LogType::Error, "Система прокачки не инициализирована"));

    upgrades.SetCastleBodyData(nullptr);
    EXPECT_TRUE(world.Logged(LogType::Error, "Нельзя установить null CastleBodyData"));
    // Supplying the body later is enough to recover: the same manager object becomes valid and
    // reads tank 20 from the body, with no Reload in between.
    upgrades.SetCastleBodyData(body);
    EXPECT_TRUE(world.Logged(LogType::Log, "CastleBodyData установлен: Body"));
    EXPECT_TRUE(upgrades.IsValid());
    EXPECT_EQ(upgrades.GetTank(), 20.0f);
}

TEST_F(UpgradeStore, MissingDataObjectIsLookedUpAgainOnTheNextUse) {
    enginetests::TempDirectory emptyRoot;
    const auto previousRoot = engine::Resources::Root();
    // An empty root together with a null registration leaves the lookup nothing to find, neither a
    // file nor a registered object. The root is shared by the whole process, so the old one is put
    // back at the end.
    engine::Resources::SetRoot(emptyRoot.Path());
    engine::Resources::Register<UpgradeManagerSO>("UpgradeManagerSO", nullptr);
    UpgradeManagerSO::instance.reset();
    EXPECT_EQ(UpgradeManagerSO::Instance(), nullptr);
    // Nothing resets the instance between the two lookups, so the second one succeeds only if the
    // earlier failure was not remembered.
    RegisterAssets();
    EXPECT_NE(UpgradeManagerSO::Instance(), nullptr);
    engine::Resources::SetRoot(previousRoot);
}

TEST_F(UpgradeStore, DataObjectFileNamesItsBodyLineAndCatalogueByPath) {
    enginetests::TempDirectory root;
    // The two strings are resource paths and have to match the names registered below; loading the
    // manager from this file resolves them into its references.
    root.Write("UpgradeManagerSO.json",
               R"({"castleBodyDataReference": "Castle/Body", "castleFeaturesReference": "Castle/Catalogue"})");
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.Path());
    auto features = std::make_shared<AllCastleFeatures>();
    const auto front = MakeModule(Location::Front);
    // The null entry still takes up index 0, so `front` sits at index 1 and its key is "Front_1".
    // Skipping empty entries would shift the keys of the modules behind them.
    features->module_All_Front = {nullptr, front};
    engine::Resources::Register<CastleBodyDate>("Castle/Body", body);
    engine::Resources::Register<AllCastleFeatures>("Castle/Catalogue", features);
    // Replaces the asset registered by the fixture with null, so that the lookup goes on to the
    // JSON file under the new root.
    engine::Resources::Register<UpgradeManagerSO>("UpgradeManagerSO", nullptr);
    UpgradeManagerSO::instance.reset();

    UpgradeManagerSO* upgrades = UpgradeManagerSO::Instance();
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(upgrades->castleBodyDataReference, body);
    EXPECT_EQ(upgrades->GetTank(), 20.0f);
    EXPECT_EQ(upgrades->GetCurrentModuleUpgradeData(front)->GetKey(), "Front_1");
    engine::Resources::SetRoot(previousRoot);
}

TEST_F(UpgradeStore, PurchaseEditsTheRecordThenAnnouncesEveryPartThenSavesAndNamesTheKey) {
    const auto data = MakeModule(Location::Top);
    auto record = Upgrades().GetModuleUpgradeData(Location::Top, 0, data);
    ASSERT_NE(record, nullptr);
    std::vector<std::string> heard;
    record->Upgrade_Automatic.Add([&](float d, int c) { heard.push_back(engine::Format("auto {0} {1}", d, c)); });
    record->Upgrade_Ability.Add([&](float d, float c) { heard.push_back(engine::Format("ability {0} {1}", d, c)); });
    record->Upgrade_Cooldown.Add([&](float a, float b) { heard.push_back(engine::Format("cooldown {0} {1}", a, b)); });
    record->Upgrade_Legendary.Add([&](bool a, bool b) { heard.push_back(engine::Format("legendary {0} {1}", a, b)); });
    record->Upgrade_Lavel.Add(
        [&](int c, int a, int m) { heard.push_back(engine::Format("levels {0} {1} {2}", c, a, m)); });
    // The manager's event comes last, and this listener reads the store from inside it. Both the
    // key list and the values must already be written by then, so a listener may rely on the
    // store.
    Upgrades().OnModuleUpgradeChanged.Add([&](const std::string& key) {
        heard.push_back("changed " + key);
        EXPECT_EQ(PlayerPrefs::GetString("ModuleUpgradeKeys"), "Top_0");
        EXPECT_EQ(PlayerPrefs::GetFloat("Top_0_damage_Auto"), 1.5f);
    });

    Upgrades().UpdateModuleUpgradeParameter(data, 0, [&](UpgradeData_Module& r) {
        heard.push_back("action");
        r.damage_Auto = 1.5f;
        r.level_Automatic = 1;
    });

    // The parts follow a fixed order after the edit, and all of them are announced although just
    // two fields changed. The numbers come from MakeModule with minimum 1: ability damage 3 and
    // charges 1, cooldowns 2 and 8. The levels arrive as cooldown, ability, automatic, so the
    // edited automatic level is the final 1.
    EXPECT_EQ(heard, (std::vector<std::string>{"action", "auto 1.5 1", "ability 3 1", "cooldown 2 8",
                                               "legendary False False", "levels 0 0 1", "changed Top_0"}));
    struct Stored {
        const char* key;
        float value;
    };
    const Stored floats[] = {{"Top_0_damage_Auto", 1.5f},     {"Top_0_charges_Auto", 1.0f},
                             {"Top_0_cooldown_Auto", 2.0f},   {"Top_0_damage_Ability", 3.0f},
                             {"Top_0_charges_Ability", 1.0f}, {"Top_0_cooldown_Ability", 8.0f}};
    // The fallback of -1 differs from every expected number, so a key that was not written fails
    // here instead of passing as a default. The integer check below needs this most, since four of
    // its five values are 0.
    for (const auto& f : floats) EXPECT_EQ(PlayerPrefs::GetFloat(f.key, -1.0f), f.value) << f.key;
    const Stored ints[] = {{"Top_0_level_Ability", 0},
                           {"Top_0_level_Automatic", 1},
                           {"Top_0_level_Cooldown", 0},
                           {"Top_0_legendary_0", 0},
                           {"Top_0_legendary_1", 0}};
    for (const auto& i : ints) EXPECT_EQ(PlayerPrefs::GetInt(i.key, -1), static_cast<int>(i.value)) << i.key;
    EXPECT_TRUE(world.Logged(LogType::Log, "Сохранены данные прокачки для модуля: Top_0"));
    // The edit happens in place: the table still hands out the same object, so listeners attached
    // to a record stay attached after a purchase.
    EXPECT_EQ(Upgrades().GetModuleUpgradeData(Location::Top, 0, data), record);
    // The values are in the store but not flushed; a purchase leaves that to SaveAllUpgrades.
    EXPECT_EQ(Store().SaveCount(), 0);
}

// A key is accepted if it is exactly what a record's GetKey would print. Location names may
// contain underscores, so "Side_Left_0" has to split at its last one. "Top_00" and "Top_+1" are
// refused because index 0 prints as "Top_0" and index 1 as "Top_1".
TEST_F(UpgradeStore, StoredKeyListLoadsEveryKeyARecordCouldHaveSavedUnder) {
    struct Case {
        const char* stored;
        Keys loaded;
        // Number of warnings expected. A refused key gives one, while the gap between two commas
        // and a repeated key are passed over silently: "Top_0,,Front_x,Back_1" warns once, for
        // "Front_x".
        int skipped;
    };
    const Case cases[] = {
        {"Top_0,,Front_x,Back_1", {"Top_0", "Back_1"}, 1},
        {"Side_Left_0,Side_Right_3,Side_2", {"Side_Left_0", "Side_Right_3", "Side_2"}, 0},
        {"None_-1,Crew_12", {"None_-1", "Crew_12"}, 0},
        {"Top_0_x,Top_00,Top_+1,Top,Unknown_1,_1,Top_,Side_Left", {}, 8},
        {"Top_0,Top_0", {"Top_0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Debug::ClearCaptured();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("ModuleUpgradeKeys", c.stored);
        // Loading has to be started by hand, because TableKeys and the loop below read the table
        // directly without going through a getter.
        Reload().EnsureInitialized();
        EXPECT_EQ(TableKeys(), c.loaded);
        for (const auto& [key, record] : Upgrades().moduleUpgrades) EXPECT_EQ(record->GetKey(), key);
        EXPECT_EQ(world.WarningCount(), c.skipped);
    }
}

TEST_F(UpgradeStore, StoredValuesLoadAsTheyWereWrittenAndDamagedOnesAsDefaults) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; each writes
        // straight to PlayerPrefs.
        void (*store)();
        float damage;
        bool legendary;
        float lives;
        bool warned;
    };
    // No catalogue is set, so the limits of the module are unknown and unusable damage falls back
    // to 0, not to a module minimum. Lives fall back to the body's 10, since the body is known. A
    // legendary flag counts as set for exactly 1; the stored 2 reads as false without a warning.
    const Case cases[] = {
        {"clean",
         [] {
             PlayerPrefs::SetFloat("Top_0_damage_Auto", 4.5f);
             PlayerPrefs::SetInt("Top_0_legendary_0", 1);
         },
         4.5f, true, 10.0f, false},
        {"flag other than 1", [] { PlayerPrefs::SetInt("Top_0_legendary_0", 2); }, 0.0f, false, 10.0f, false},
        {"value of the wrong kind", [] { PlayerPrefs::SetString("Top_0_damage_Auto", "lots"); }, 0.0f, false, 10.0f,
         true},
        {"not a number", [] { PlayerPrefs::SetFloat("Top_0_damage_Auto", std::numeric_limits<float>::quiet_NaN()); },
         0.0f, false, 10.0f, true},
        {"lives not finite",
         [] { PlayerPrefs::SetFloat("BasicUpgrade_Lives", std::numeric_limits<float>::infinity()); }, 0.0f, false,
         10.0f, true},
        {"stored lives", [] { PlayerPrefs::SetFloat("BasicUpgrade_Lives", 14.0f); }, 0.0f, false, 14.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearCaptured();
        PlayerPrefs::DeleteAll();
        // Listing the key is what makes the load create the record. Without it the null module
        // data passed below would log a warning of its own and upset the cases that expect none.
        PlayerPrefs::SetString("ModuleUpgradeKeys", "Top_0");
        c.store();
        UpgradeManagerSO& upgrades = Reload();
        auto record = upgrades.GetModuleUpgradeData(Location::Top, 0, nullptr);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->damage_Auto, c.damage);
        EXPECT_EQ(record->legendary_0, c.legendary);
        EXPECT_EQ(upgrades.GetLives(), c.lives);
        EXPECT_EQ(world.WarningCount() > 0, c.warned);
    }
}

// Fetches the loaded record without module data, so "Top_0" must be in the stored key list;
// otherwise the result is a blank record outside the table.
std::shared_ptr<UpgradeData_Module> TopRecord(UpgradeManagerSO& upgrades) {
    return upgrades.GetModuleUpgradeData(Location::Top, 0, nullptr);
}

TEST_F(UpgradeStore, StoredValuesOutsideTheirLimitsAreClampedIntoThemWithAWarningNamingTheKey) {
    auto features = std::make_shared<AllCastleFeatures>();
    features->module_All_Top = {MakeModule(Location::Top)};
    struct Case {
        const char* key;
        float stored;
        float (*read)(UpgradeManagerSO&);
        float expected;
        bool warned;
    };
    // Lives and charges have an upper limit one above the configured maximum. Lives end at 30, yet
    // 30.6 loads as 31 without a warning and 1e9 is cut to 31. Ability charges end at 4 and 1e30
    // becomes 5, while auto charges of 5.9 pass unchanged with a maximum of 5. Speed stops at its
    // maximum of 9. Auto cooldown 0 is raised to 0.5, the low end of its falling range.
    const Case cases[] = {
        {"BasicUpgrade_Lives", -100.0f, [](UpgradeManagerSO& u) { return u.GetLives(); }, 10.0f, true},
        {"BasicUpgrade_Lives", 30.6f, [](UpgradeManagerSO& u) { return u.GetLives(); }, 31.0f, false},
        {"BasicUpgrade_Lives", 1e9f, [](UpgradeManagerSO& u) { return u.GetLives(); }, 31.0f, true},
        {"BasicUpgrade_Speed", 1e30f, [](UpgradeManagerSO& u) { return u.GetSpeed(); }, 9.0f, true},
        {"BasicUpgrade_Speed", -5.0f, [](UpgradeManagerSO& u) { return u.GetSpeed(); }, 3.25f, true},
        {"BasicUpgrade_Speed", 6.0f, [](UpgradeManagerSO& u) { return u.GetSpeed(); }, 6.0f, false},
        {"BasicUpgrade_Tank", -5.0f, [](UpgradeManagerSO& u) { return u.GetTank(); }, 20.0f, true},
        {"Top_0_damage_Auto", -3.0f, [](UpgradeManagerSO& u) { return TopRecord(u)->damage_Auto; }, 1.0f, true},
        {"Top_0_cooldown_Auto", 0.0f, [](UpgradeManagerSO& u) { return TopRecord(u)->cooldown_Auto; }, 0.5f, true},
        {"Top_0_cooldown_Auto", 1.5f, [](UpgradeManagerSO& u) { return TopRecord(u)->cooldown_Auto; }, 1.5f, false},
        {"Top_0_charges_Auto", 5.9f, [](UpgradeManagerSO& u) { return TopRecord(u)->charges_Auto; }, 5.9f, false},
        {"Top_0_charges_Ability", 1e30f, [](UpgradeManagerSO& u) { return TopRecord(u)->charges_Ability; }, 5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} = {1}", c.key, c.stored));
        engine::Debug::ClearCaptured();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("ModuleUpgradeKeys", "Top_0");
        PlayerPrefs::SetFloat(c.key, c.stored);
        UpgradeManagerSO& upgrades = Reload();
        // The module limits come from the catalogue entry at the record's index, because TopRecord
        // passes no module data. It is set before the first read, so the lazy load already knows
        // them.
        upgrades.SetCastleFeatures(features);
        EXPECT_EQ(c.read(upgrades), c.expected);
        // The quotation marks are part of the searched text, so a warning about another key that
        // merely contains this one does not match.
        EXPECT_EQ(world.Logged(LogType::Warning, engine::Format("\"{0}\"", c.key)), c.warned);
    }
    // A tier level below 0 is no level at all.
    PlayerPrefs::SetInt("Top_0_level_Ability", -2);
    // The key list written by the last case is still in the store, so "Top_0" loads again. This
    // run has no catalogue, which shows that the lower limit of a level does not depend on module
    // data.
    UpgradeManagerSO& upgrades = Reload();
    EXPECT_EQ(upgrades.GetModuleUpgradeData(Location::Top, 0, nullptr)->level_Ability, 0);
    EXPECT_TRUE(world.Logged(LogType::Warning, "\"Top_0_level_Ability\""));
}

TEST_F(UpgradeStore, AFittedModuleGetsTheRecordOfItsOwnCatalogueIndex) {
    const auto topA = MakeModule(Location::Top);
    const auto topB = MakeModule(Location::Top);
    const auto topC = MakeModule(Location::Top);
    const auto front = MakeModule(Location::Front);
    const auto crew = MakeModule(Location::Crew);
    const auto stranger = MakeModule(Location::Top);

    {
        SCOPED_TRACE("catalogue known: its index, whatever the loadout selects");
        auto features = std::make_shared<AllCastleFeatures>();
        features->module_All_Top = {topA, topB, topC};
        // Three empty slots put `crew` at index 3, so its key is "Crew_3".
        features->crew_AllData = {nullptr, nullptr, nullptr, crew};
        Upgrades().SetCastleFeatures(features);
        EXPECT_EQ(Upgrades().GetCurrentModuleUpgradeData(topC)->GetKey(), "Top_2");
        EXPECT_EQ(Upgrades().GetCurrentModuleUpgradeData(crew)->GetKey(), "Crew_3");
        // A module missing from the catalogue still gets a usable record with its own starting
        // values, so callers need no null check for this case. The record stays out of the table;
        // otherwise it could be saved under an index that belongs to another module.
        const auto unknown = Upgrades().GetCurrentModuleUpgradeData(stranger);
        ASSERT_NE(unknown, nullptr);
        EXPECT_EQ(unknown->damage_Auto, 1.0f);
        EXPECT_EQ(TableKeys(), (Keys{"Top_2", "Crew_3"}));
        EXPECT_TRUE(world.Logged(LogType::Warning, "has no catalogue index at Top"));
    }
    {
        SCOPED_TRACE("no catalogue: the loadout's selection, and nothing made up when none is selected");
        // The new manager has no catalogue, so the index now comes from the selection in
        // PlayerConfigurationSO. The new configuration selects index 0 at Top and nothing at Front
        // or Crew, so those two modules get records that are not kept.
        UpgradeManagerSO& upgrades = Reload();
        EXPECT_EQ(upgrades.GetCurrentModuleUpgradeData(topA)->GetKey(), "Top_0");
        const auto unselected = upgrades.GetCurrentModuleUpgradeData(front);
        ASSERT_NE(unselected, nullptr);
        EXPECT_EQ(unselected->location, Location::Front);
        const auto noCrew = upgrades.GetCurrentModuleUpgradeData(crew);
        ASSERT_NE(noCrew, nullptr);
        EXPECT_EQ(TableKeys(), Keys{"Top_0"});

        PlayerConfigurationSO& loadout = *PlayerConfigurationSO::Instance();
        ASSERT_TRUE(loadout.AddAvailableItem(TypeModule::Crew, Location::Crew, 2));
        ASSERT_TRUE(loadout.SetSelectedCrew(2));
        // The same module that had no kept record a moment ago now resolves to "Crew_2": the
        // selection is read at each call and not remembered from the first one.
        EXPECT_EQ(upgrades.GetCurrentModuleUpgradeData(crew)->GetKey(), "Crew_2");
        EXPECT_EQ(TableKeys(), (Keys{"Top_0", "Crew_2"}));
    }
    EXPECT_EQ(Upgrades().GetCurrentModuleUpgradeData(nullptr), nullptr);
    EXPECT_TRUE(world.Logged(LogType::Error, "ModuleData data = null"));
}

TEST_F(UpgradeStore, RecordAnswersToTheKeyItIsStoredUnder) {
    const auto sideLeft = MakeModule(Location::Side_Left);
    // The location passed in decides the key, not the one in the module data. The module says
    // Side_Left, yet the record has to answer "Side_0", or it would be saved under a different key
    // from the one it is found by.
    auto record = Upgrades().GetModuleUpgradeData(Location::Side, 0, sideLeft);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetKey(), "Side_0");
    EXPECT_EQ(TableKeys(), Keys{"Side_0"});

    // With no module data there are no starting values, so the result is a blank record that knows
    // its key but is not added to the table.
    auto unstored = Upgrades().GetModuleUpgradeData(Location::Back, 4, nullptr);
    ASSERT_NE(unstored, nullptr);
    EXPECT_EQ(unstored->GetKey(), "Back_4");
    EXPECT_FALSE(unstored->HasUpgrades());
    EXPECT_TRUE(world.Logged(LogType::Warning, "ModuleData не предоставлено для создания новых данных прокачки"));
    EXPECT_EQ(TableKeys(), Keys{"Side_0"});
}

TEST_F(UpgradeStore, OnlyRecordsWithUpgradesAreWrittenAndListed) {
    // Minimum 0 makes all starting values 0, so "Top_1" has nothing worth writing. Minimum 1 makes
    // "Front_0" count as upgraded although nothing was bought, and its ability cooldown is stored
    // as 1 * 8 = 8.
    const auto zero = MakeModule(Location::Top, 0.0f);
    const auto fresh = MakeModule(Location::Front, 1.0f);
    Upgrades().GetModuleUpgradeData(Location::Top, 1, zero);
    Upgrades().GetModuleUpgradeData(Location::Front, 0, fresh);
    Upgrades().SaveAllUpgrades();
    EXPECT_EQ(PlayerPrefs::GetString("ModuleUpgradeKeys"), "Front_0");
    EXPECT_FALSE(PlayerPrefs::HasKey("Top_1_damage_Auto"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Front_0_cooldown_Ability"), 8.0f);
    EXPECT_TRUE(world.Logged(LogType::Log, "Все данные прокачки сохранены"));

    std::vector<std::string> announced;
    Upgrades().OnModuleUpgradeChanged.Add([&](const std::string& key) { announced.push_back(key); });
    // Resetting a slot that has no record is silent: the announcements checked below start with
    // "Front_0".
    Upgrades().ResetModuleUpgrades(Location::Back, 9);
    Upgrades().ResetModuleUpgrades(Location::Front, 0);
    // The reset clears the record and keeps it in the table. Had it been removed, this call would
    // build a new one from `fresh`, whose minimum of 1 counts as having upgrades.
    EXPECT_FALSE(Upgrades().GetModuleUpgradeData(Location::Front, 0, fresh)->HasUpgrades());
    EXPECT_EQ(PlayerPrefs::GetString("ModuleUpgradeKeys", "?"), "");
    Upgrades().ResetAllModuleUpgrades();
    EXPECT_EQ(PlayerPrefs::GetString("ModuleUpgradeKeys", "?"), "");
    EXPECT_TRUE(Upgrades().moduleUpgrades.empty());
    // ResetAllModuleUpgrades empties the table and sends a single "ALL" in place of a key, so
    // listeners have to handle that word as well as real keys.
    EXPECT_EQ(announced, (std::vector<std::string>{"Front_0", "ALL"}));
    EXPECT_TRUE(world.Logged(LogType::Log, "Сброшена прокачка для модуля: Front_0"));
    EXPECT_TRUE(world.Logged(LogType::Log, "Вся прокачка модулей сброшена"));
}

TEST_F(UpgradeStore, BasicChangesGoThroughTheRecordThenWriteThenAnnounce) {
    struct Case {
        const char* name;
        void (*change)(UpgradeManagerSO&);
        float lives, speed, tank;
        std::vector<std::string> heard;
        const char* log;
    };
    // Lives are rounded after the arithmetic: 10 + 2.5 = 12.5 becomes 12. The log of SetLives
    // quotes the requested 11.5, while the log of IncreaseLives gives the rounded result.
    // Increasing by 0 and multiplying by -1 change nothing and announce nothing. A null log means
    // that no message is checked.
    const Case cases[] = {
        {"set lives",
         [](UpgradeManagerSO& u) { u.SetLives(11.5f); },
         12,
         3.25f,
         20,
         {"lives 12", "store 12"},
         "Жизни установлены: 11.5"},
        {"set speed",
         [](UpgradeManagerSO& u) { u.SetSpeed(4.5f); },
         10,
         4.5f,
         20,
         {"speed 4.5", "store 10"},
         "Скорость установлена: 4.5"},
        {"set tank",
         [](UpgradeManagerSO& u) { u.SetTank(35.5f); },
         10,
         3.25f,
         35.5f,
         {"tank 35.5", "store 10"},
         nullptr},
        {"increase lives stays whole",
         [](UpgradeManagerSO& u) { u.IncreaseLives(2.5f); },
         12,
         3.25f,
         20,
         {"lives 12", "store 12"},
         "Жизни увеличены на 2.5. Новое значение: 12"},
        {"increase by nothing", [](UpgradeManagerSO& u) { u.IncreaseSpeed(0.0f); }, 10, 3.25f, 20, {}, nullptr},
        {"multiply speed",
         [](UpgradeManagerSO& u) { u.MultiplySpeed(2.0f); },
         10,
         6.5f,
         20,
         {"speed 6.5", "store 10"},
         "Скорость умножена на 2. Новое значение: 6.5"},
        {"multiply by a negative", [](UpgradeManagerSO& u) { u.MultiplyLives(-1.0f); }, 10, 3.25f, 20, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        engine::Debug::ClearCaptured();
        UpgradeManagerSO& upgrades = Reload();
        // Fetching the record first also runs the lazy load, so the announcement of that load is
        // over before the listeners are attached and does not appear in `heard`.
        auto basic = upgrades.GetBasicUpgradeData();
        ASSERT_NE(basic, nullptr);
        std::vector<std::string> heard;
        basic->Upgrade_Lives.Add([&](float v) { heard.push_back(engine::Format("lives {0}", v)); });
        basic->Upgrade_Speed.Add([&](float v) { heard.push_back(engine::Format("speed {0}", v)); });
        basic->Upgrade_Tank.Add([&](float v) { heard.push_back(engine::Format("tank {0}", v)); });
        upgrades.OnBasicUpgradeChanged.Add([&](const std::shared_ptr<UpgradeData_Basic>& record) {
            EXPECT_EQ(record, basic);
            // Reads the stored lives whichever value changed. The store was emptied before the
            // case, so "store 10" after a speed change shows that a change writes the lives too,
            // and "store -1" would mean that the write came after the announcement.
            heard.push_back(engine::Format("store {0}", PlayerPrefs::GetFloat("BasicUpgrade_Lives", -1.0f)));
        });
        c.change(upgrades);
        EXPECT_EQ(upgrades.GetLives(), c.lives);
        EXPECT_EQ(upgrades.GetSpeed(), c.speed);
        EXPECT_EQ(upgrades.GetTank(), c.tank);
        EXPECT_EQ(heard, c.heard);
        if (c.log) {
            EXPECT_TRUE(world.Logged(LogType::Log, c.log));
        }
    }
}

TEST_F(UpgradeStore, OnlySaveAllFlushesSoAKillKeepsWhatItFlushed) {
    Upgrades().SetTank(35.0f);
    Upgrades().UpdateModuleUpgradeParameter(MakeModule(Location::Top), 0,
                                            [](UpgradeData_Module& r) { r.damage_Auto = 5.0f; });
    EXPECT_EQ(PlayerPrefs::GetFloat("BasicUpgrade_Tank"), 35.0f);
    EXPECT_EQ(Store().SaveCount(), 0);
    // Drops what was written but not flushed. The running manager still holds 35 in memory, so the
    // Reload that follows is needed to see what the store really kept.
    Store().Kill();
    EXPECT_EQ(Reload().GetTank(), 20.0f);
    EXPECT_TRUE(Upgrades().moduleUpgrades.empty());

    Upgrades().SetTank(35.0f);
    Upgrades().UpdateModuleUpgradeParameter(MakeModule(Location::Top), 0,
                                            [](UpgradeData_Module& r) { r.damage_Auto = 5.0f; });
    Upgrades().SaveAllUpgrades();
    // The count is 1 after two changes and one save, so the flush came from SaveAllUpgrades alone.
    // The 50 set next is written but not flushed, and the restart therefore returns to 35.
    EXPECT_EQ(Store().SaveCount(), 1);
    Upgrades().SetTank(50.0f);
    Store().Kill();
    UpgradeManagerSO& restarted = Reload();
    EXPECT_EQ(restarted.GetTank(), 35.0f);
    EXPECT_EQ(restarted.GetModuleUpgradeData(Location::Top, 0, nullptr)->damage_Auto, 5.0f);
}

TEST_F(UpgradeStore, MissingArgumentsAreLoggedErrorsNotCrashes) {
    Upgrades().UpdateModuleUpgradeParameter(nullptr, 0, [](UpgradeData_Module& r) { r.damage_Auto = 1.0f; });
    Upgrades().UpdateModuleUpgradeParameter(MakeModule(Location::Top), 0, nullptr);
    Upgrades().SaveModuleUpgradeData(Location::Top, 0, nullptr);
    // Index -1 stands for no selection and is not an error. The call returns a record with the
    // module's starting values, but neither the table nor the store takes it, even when it is
    // saved explicitly.
    const auto noCrew = Upgrades().GetModuleUpgradeData(Location::Crew, -1, MakeModule(Location::Crew));
    ASSERT_NE(noCrew, nullptr);
    EXPECT_EQ(noCrew->damage_Auto, 1.0f);
    Upgrades().SaveModuleUpgradeData(Location::Crew, -1, noCrew);
    EXPECT_TRUE(Upgrades().moduleUpgrades.empty());
    // Matches the three calls above that were given null: the module data, the action and the
    // record.
    EXPECT_EQ(world.ErrorCount(), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("ModuleUpgradeKeys"));
}

TEST_F(UpgradeStore, EveryKeyRoundTripsThroughSqliteAcrossAReopen) {
    enginetests::TempDirectory folder;
    const auto file = folder / "prefs.db";
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    UpgradeManagerSO& upgrades = Reload();

    struct Slot {
        Location location;
        int index;
    };
    // The locations include Side next to Side_Left and Side_Right, whose names begin alike, and
    // indexes of two digits, so a key that is split in the wrong place would load into another
    // slot or not at all.
    const Slot slots[] = {{Location::Top, 0},  {Location::Side_Left, 0}, {Location::Side_Right, 3}, {Location::Side, 2},
                          {Location::Crew, 2}, {Location::Back, 12},     {Location::Front, 40}};
    float step = 1.0f;
    for (const auto& s : slots) {
        // `step` grows with each slot, so the records differ and a swap between slots would show.
        // Its values are multiples of 0.25, which a float holds exactly, so the comparisons after
        // reopening can demand equality. The second legendary flag is true from the fourth slot
        // on, where `step` reaches 4.
        upgrades.UpdateModuleUpgradeParameter(MakeModule(s.location), s.index, [step](UpgradeData_Module& r) {
            r.UpgradeModule_Automatic(step + 0.25f, 2);
            r.UpgradeModule_Ability(step * 2, 1);
            r.UpgradeModule_Cooldown(-0.25f, -step);
            r.UpgradeModule_Legendary(true, step > 3.0f);
            r.UpgradeModule_Lavel(1, 2, static_cast<int>(step));
        });
        step += 1.0f;
    }
    upgrades.SetLives(17.0f);
    upgrades.SetSpeed(5.5f);
    upgrades.SetTank(42.25f);
    upgrades.SaveAllUpgrades();

    // Copies the records by value, because Reload below drops the manager that owns the originals.
    std::vector<UpgradeData_Module> saved;
    for (const auto& s : slots) saved.push_back(*upgrades.GetModuleUpgradeData(s.location, s.index, nullptr));

    // Opens the same file through a new store object, so the values read next come from the
    // database and not from memory. The log is cleared after this so that the warning count covers
    // the reopened run alone.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    engine::Debug::ClearCaptured();
    UpgradeManagerSO& reopened = Reload();
    EXPECT_EQ(reopened.GetLives(), 17.0f);
    EXPECT_EQ(reopened.GetSpeed(), 5.5f);
    EXPECT_EQ(reopened.GetTank(), 42.25f);
    for (size_t i = 0; i < saved.size(); ++i) {
        const UpgradeData_Module& before = saved[i];
        SCOPED_TRACE(before.GetKey());
        auto after = reopened.GetModuleUpgradeData(slots[i].location, slots[i].index, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->GetKey(), before.GetKey());
        EXPECT_EQ(after->damage_Auto, before.damage_Auto);
        EXPECT_EQ(after->charges_Auto, before.charges_Auto);
        EXPECT_EQ(after->cooldown_Auto, before.cooldown_Auto);
        EXPECT_EQ(after->damage_Ability, before.damage_Ability);
        EXPECT_EQ(after->charges_Ability, before.charges_Ability);
        EXPECT_EQ(after->cooldown_Ability, before.cooldown_Ability);
        EXPECT_EQ(after->level_Ability, before.level_Ability);
        EXPECT_EQ(after->level_Automatic, before.level_Automatic);
        EXPECT_EQ(after->level_Cooldown, before.level_Cooldown);
        EXPECT_EQ(after->legendary_0, before.legendary_0);
        EXPECT_EQ(after->legendary_1, before.legendary_1);
    }
    // The lookups above passed null module data, which logs a warning when a record is missing.
    // Zero warnings therefore also means that the records came from the loaded table.
    EXPECT_EQ(world.WarningCount(), 0);
    EXPECT_EQ(TableKeys().size(), saved.size());
    PlayerPrefs::Reset();
}

}  // namespace
}  // namespace game
