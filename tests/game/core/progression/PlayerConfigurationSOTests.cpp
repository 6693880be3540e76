/*
 * Tests the player's loadout: which items are owned, which are selected, and how both survive in
 * the preference store. The loadout is a single shared object that fills itself from the store on
 * first access, so a test writes preferences first, then loads, changes something and often
 * reloads to imitate a new run of the program. Unlocking an item writes to the store without
 * saving, while selecting one saves everything written so far, and several tests depend on that
 * difference. An index of -1 stands for nothing selected, but for the crew it must also be owned
 * like any other entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/testing/World.h"
#include "game/core/progression/PlayerConfigurationSO.h"

namespace game {
namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Ints = std::vector<int32_t>;

class LoadoutStore : public ::testing::Test {
protected:
    // The world is a member, so it exists before this body runs and registers a fresh asset in it.
    LoadoutStore() { RegisterAsset(); }

    static void RegisterAsset() {
        engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO",
                                                           std::make_shared<PlayerConfigurationSO>());
    }
    // Valid only while the in-memory store is installed, so a test that switches to another store
    // must not call this.
    engine::MemoryPreferenceStore& Store() { return static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()); }
    PlayerConfigurationSO& Loadout() { return *PlayerConfigurationSO::Instance(); }
    // A new run of the program: a fresh asset filled from whatever the store holds.
    PlayerConfigurationSO& Reload() {
        // Without the reset, Instance() would return the loadout already in memory and the store
        // would not be read again. References obtained before a reload belong to the replaced
        // asset and should be fetched anew.
        PlayerConfigurationSO::instance.reset();
        RegisterAsset();
        return Loadout();
    }

    engine::testing::World world;
};

TEST_F(LoadoutStore, FreshInstallStartsWithTopModuleZeroAndNoCrew) {
    PlayerConfigurationSO& loadout = Loadout();
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Chassis, Location::Chassis), 0);
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Captain, Location::Captain), 0);
    // The crew starts as -1, and that value is itself in the owned list, as the availability check
    // below shows.
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Crew, Location::Crew), -1);
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Top), 0);
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Front), -1);
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Side_Left), -1);
    EXPECT_TRUE(loadout.IsItemAvailable(TypeModule::Crew, Location::Crew, -1));
    EXPECT_TRUE(loadout.IsItemAvailable(TypeModule::Module, Location::Top, 0));
    // The top mount is the exception among the modules: it starts with item 0 and does not list -1
    // as owned.
    EXPECT_FALSE(loadout.IsItemAvailable(TypeModule::Module, Location::Top, -1));
    EXPECT_EQ(loadout.GetAvailableItems(TypeModule::Chassis, Location::None), Ints{0});
    // Captain is not a mount for modules. Reading such a pair gives -1 quietly, while selecting
    // through it logs a warning.
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Captain), -1);
    EXPECT_EQ(world.WarningCount(), 0);
    // Loading defaults must not write them back, so a fresh install stays unsaved until the player
    // chooses something.
    EXPECT_EQ(Store().SaveCount(), 0);
}

TEST_F(LoadoutStore, StoredListsKeepEveryPieceThatParses) {
    struct Case {
        const char* key;
        const char* text;
        Ints list;
        // Number of pieces expected to be dropped, each with its own warning.
        int warnings;
    };
    // Blanks around a number and a leading plus are accepted, and empty pieces are skipped without
    // a warning. Fractions, exponents and 2147483648, one above the largest 32-bit value, are
    // dropped one by one while the 8 beside them stays. Numbers that parse but could not be
    // selected, such as 99 or -5, are kept, and the stored order is preserved.
    const Case cases[] = {
        {"Available_Module_Top", " 2,x,0", {2, 0}, 1},
        {"Available_Module_Top", "-1,0,3", {-1, 0, 3}, 0},
        {"Available_Module_Top", "", {}, 0},
        {"Available_Module_Top", "+4, 5 ,,6,", {4, 5, 6}, 0},
        {"Available_Module_Top", "1.5,7e1,2147483648,8", {8}, 3},
        {"Available_Module_Top", "99,-5,40", {99, -5, 40}, 0},
        {"Available_Chassis", "-1,0,2", {-1, 0, 2}, 0},
        {"Available_Crew", "-1,3", {-1, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = \"" << c.text << "\"");
        engine::Debug::ClearCaptured();
        // Removes the key of the previous row, so each load sees a single stored list and defaults
        // for the rest.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(c.key, c.text);
        PlayerConfigurationSO& loadout = Reload();
        const std::string key = c.key;
        const Ints loaded = key == "Available_Chassis" ? loadout.available_Chassis
                            : key == "Available_Crew"  ? loadout.available_Crew
                                                       : loadout.available_Module_Top;
        EXPECT_EQ(loaded, c.list);
        int listWarnings = 0;
        // Counts only lines about dropped pieces, because a load may also warn about a selected
        // index that the list does not support.
        for (const auto& line : engine::Debug::Captured())
            listWarnings += line.type == LogType::Warning && line.message.find("dropped") != std::string::npos;
        EXPECT_EQ(listWarnings, c.warnings);
    }
}

// Owned entries no selection may hold (from an older or edited save) are still owned: a load and
// the saves after it keep them, and selecting among the others works as before.
TEST_F(LoadoutStore, OwnedEntriesNoSelectionMayHoldSurviveTheSavesAfterALoad) {
    PlayerPrefs::SetString("Available_Chassis", "-1,0,55");
    PlayerPrefs::SetString("Available_Module_Top", "-1,0,77");
    PlayerConfigurationSO& loadout = Loadout();
    EXPECT_EQ(loadout.available_Chassis, (Ints{-1, 0, 55}));
    // Owning an index is not enough. 55 is above the permitted range and -1 is no valid chassis,
    // so both are refused although both are in the list.
    EXPECT_FALSE(loadout.SetSelectedChassis(55));
    EXPECT_FALSE(loadout.SetSelectedChassis(-1));
    // The new entry is inserted in order, between 0 and 77, and the entries that cannot be
    // selected stay around it.
    ASSERT_TRUE(loadout.AddAvailableItem(TypeModule::Module, Location::Top, 3));
    ASSERT_TRUE(loadout.SetSelectedModule(Location::Top, 3));
    // The selection above concerned the top mount, yet the chassis list must also come through
    // that save unchanged.
    EXPECT_EQ(PlayerPrefs::GetString("Available_Chassis"), "-1,0,55");
    EXPECT_EQ(PlayerPrefs::GetString("Available_Module_Top"), "-1,0,3,77");

    PlayerConfigurationSO& restarted = Reload();
    EXPECT_EQ(restarted.available_Chassis, (Ints{-1, 0, 55}));
    EXPECT_EQ(restarted.available_Module_Top, (Ints{-1, 0, 3, 77}));
    EXPECT_EQ(restarted.SelectedModuleTopIndex(), 3);
    EXPECT_EQ(restarted.SelectedChassisIndex(), 0);
}

struct SelectCase {
    const char* name;
    TypeModule kind;
    Location location;
    int index;
    bool ok;
    // Expected warning text, or null for a row that should succeed.
    const char* warning;
};

TEST_F(LoadoutStore, SelectionNeedsOwnershipAndAMountAndReportsOnlyWhatItStored) {
    PlayerPrefs::SetString("Available_Module_Side", "-1,3");
    PlayerPrefs::SetString("Available_Captain", "0,2");
    PlayerConfigurationSO& loadout = Loadout();
    // An owned index beyond the range could only be stored changed, so selecting it must fail.
    loadout.available_Chassis.push_back(55);

    // The top list is not stored here, so it holds just 0. Selecting -1 there still succeeds,
    // because clearing a module mount needs no ownership, whereas the crew row passes because -1
    // is in the crew's default list.
    const SelectCase cases[] = {
        {"owned side module via a side mount", TypeModule::Module, Location::Side_Right, 3, true, nullptr},
        {"deselect top", TypeModule::Module, Location::Top, -1, true, nullptr},
        {"no crew while -1 is owned", TypeModule::Crew, Location::Crew, -1, true, nullptr},
        {"owned captain", TypeModule::Captain, Location::Captain, 2, true, nullptr},
        {"chassis beyond the range", TypeModule::Chassis, Location::Chassis, 55, false,
         "Шасси с индексом 55 не доступно для выбора!"},
        {"captain not owned", TypeModule::Captain, Location::Captain, 1, false,
         "Капитан с индексом 1 не доступен для выбора!"},
        {"crew not owned", TypeModule::Crew, Location::Crew, 4, false, "Экипаж с индексом 4 не доступен для выбора!"},
        {"module not owned", TypeModule::Module, Location::Front, 2, false,
         "Модуль с индексом 2 не доступен для Location: Front"},
        {"module at no mount", TypeModule::Module, Location::Captain, 0, false,
         "Неверный Location для модуля: Captain"},
        {"unhandled kind", TypeModule::None, Location::Top, 0, false, "Неподдерживаемый TypeModule: None"},
    };
    // The rows share one loadout and run in order, so a refused row is compared with what the
    // accepted rows before it left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearCaptured();
        const auto before = loadout.GetCurrentConfiguration();
        const int saves = Store().SaveCount();
        int changes = 0;
        // The handler refers to a counter local to this iteration, so it has to be removed before
        // the iteration ends.
        const auto token = loadout.OnConfigurationChanged.Add([&] { ++changes; });
        EXPECT_EQ(loadout.SetSelectedItem(c.kind, c.location, c.index), c.ok);
        loadout.OnConfigurationChanged.Remove(token);
        if (c.ok) {
            EXPECT_EQ(loadout.GetSelectedItem(c.kind, c.location), c.index);
            EXPECT_EQ(changes, 1);
            // One selection means one save and one notification. A refused one causes neither and
            // leaves the configuration as it was.
            EXPECT_EQ(Store().SaveCount(), saves + 1);
        } else {
            EXPECT_EQ(loadout.GetCurrentConfiguration(), before);
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(Store().SaveCount(), saves);
            EXPECT_TRUE(world.Logged(LogType::Warning, c.warning));
        }
    }
    // The module was chosen through Side_Right. Both side mounts and Side share one slot, so each
    // of them reads back 3.
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Side_Left), 3);
    EXPECT_EQ(loadout.GetSelectedItem(TypeModule::Module, Location::Side), 3);
    EXPECT_EQ(loadout.SelectedChassisIndex(), 0);
}

TEST_F(LoadoutStore, UnlockAddsSortedWritesWithoutFlushAndAnnounces) {
    PlayerPrefs::SetString("Available_Module_Top", "-1,0");
    PlayerConfigurationSO& loadout = Loadout();
    std::vector<std::pair<TypeModule, Ints>> heard;
    // Copies the list passed to the handler, so later changes to the loadout do not alter what was
    // heard.
    loadout.OnAvailableItemsChanged.Add([&](TypeModule kind, const Ints& list) { heard.emplace_back(kind, list); });

    EXPECT_TRUE(loadout.AddAvailableItem(TypeModule::Module, Location::Top, 2));
    EXPECT_EQ(loadout.available_Module_Top, (Ints{-1, 0, 2}));
    // The preference already reads back with the new entry, though nothing has been saved yet; the
    // end of the test checks that.
    EXPECT_EQ(PlayerPrefs::GetString("Available_Module_Top"), "-1,0,2");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, TypeModule::Module);
    EXPECT_EQ(heard[0].second, (Ints{-1, 0, 2}));
    EXPECT_TRUE(world.Logged(LogType::Log, "Module с индексом 2 добавлен в доступные! Location: Top"));

    // The location matters for modules alone, so None is accepted for the crew.
    EXPECT_TRUE(loadout.AddAvailableItem(TypeModule::Crew, Location::None, 1));
    EXPECT_EQ(loadout.available_Crew, (Ints{-1, 1}));
    EXPECT_TRUE(world.Logged(LogType::Log, "Crew с индексом 1 добавлен в доступные! Location: None"));

    struct Refused {
        TypeModule kind;
        Location location;
        int index;
    };
    // In order: an item already owned, a location that is no module mount, an index above the
    // range, -1 for a chassis, an index below -1, and an unsupported kind.
    const Refused refused[] = {
        {TypeModule::Module, Location::Top, 2},       {TypeModule::Module, Location::Chassis, 1},
        {TypeModule::Chassis, Location::Chassis, 41}, {TypeModule::Chassis, Location::Chassis, -1},
        {TypeModule::Module, Location::Top, -2},      {TypeModule::None, Location::Top, 3},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(testing::Message() << r.kind << " " << r.location << " " << r.index);
        EXPECT_FALSE(loadout.AddAvailableItem(r.kind, r.location, r.index));
    }
    // The two events come from the two successful unlocks; the refusals announced nothing.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(world.Logged(LogType::Warning, "Неподдерживаемый TypeModule: None"));
    EXPECT_EQ(Store().SaveCount(), 0);
    // GetString above returned the pending value, while GetSaved looks at what would survive the
    // end of the process, and there is nothing.
    EXPECT_FALSE(Store().GetSaved("Available_Module_Top").has_value());
}

TEST_F(LoadoutStore, ASelectionSurvivesAKillAnUnlockAloneDoesNot) {
    PlayerConfigurationSO& loadout = Loadout();
    ASSERT_TRUE(loadout.AddAvailableItem(TypeModule::Chassis, Location::Chassis, 3));
    // Drops writes that were not saved, as an abrupt end of the program would. The unlock was
    // never followed by a selection, so it is lost.
    Store().Kill();
    EXPECT_EQ(Reload().available_Chassis, Ints{0});

    // Loadout() is called again on each line because the reload has replaced the earlier object.
    ASSERT_TRUE(Loadout().AddAvailableItem(TypeModule::Chassis, Location::Chassis, 3));
    // The save made by this selection also carries the unlock written just before it.
    ASSERT_TRUE(Loadout().SetSelectedChassis(3));
    // This comes after the last save, so of the three changes it is the one the kill takes away.
    ASSERT_TRUE(Loadout().AddAvailableItem(TypeModule::Captain, Location::Captain, 1));
    Store().Kill();
    PlayerConfigurationSO& restarted = Reload();
    EXPECT_EQ(restarted.SelectedChassisIndex(), 3);
    EXPECT_EQ(restarted.available_Chassis, (Ints{0, 3}));
    EXPECT_EQ(restarted.available_Captain, Ints{0});
}

TEST_F(LoadoutStore, StoredIndicesThatCannotBeSelectedFallBackWithAWarning) {
    // A row gives the stored lists, one stored index and the index that should be selected after
    // loading.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> lists;
        const char* indexKey;
        int stored;
        TypeModule kind;
        Location location;
        int loaded;
    };
    // An index that cannot be selected falls back to the default if that is owned, otherwise to
    // the smallest owned index that is selectable. With "6,2" and a stored 9, the default 0 is not
    // owned, so 2 is taken although 6 stands first. With "-1,55,3" both -1 and 55 are passed over
    // and 3 remains. For the crew, a stored -1 that is not owned gives way to 2.
    const Case cases[] = {
        {"owned chassis is kept",
         {{"Available_Chassis", "0,4"}},
         "ChassisIndex",
         4,
         TypeModule::Chassis,
         Location::Chassis,
         4},
        {"chassis not owned", {}, "ChassisIndex", 5, TypeModule::Chassis, Location::Chassis, 0},
        {"chassis beyond the range",
         {{"Available_Chassis", "0,55"}},
         "ChassisIndex",
         55,
         TypeModule::Chassis,
         Location::Chassis,
         0},
        {"default chassis not owned either",
         {{"Available_Chassis", "6,2"}},
         "ChassisIndex",
         9,
         TypeModule::Chassis,
         Location::Chassis,
         2},
        {"owned chassis no selection may hold are passed over",
         {{"Available_Chassis", "-1,55,3"}},
         "ChassisIndex",
         9,
         TypeModule::Chassis,
         Location::Chassis,
         3},
        {"top module not owned and default gone",
         {{"Available_Module_Top", "-1"}},
         "ModuleTopIndex",
         3,
         TypeModule::Module,
         Location::Top,
         -1},
        {"crew not owned", {{"Available_Crew", "-1,2"}}, "CrewIndex", 7, TypeModule::Crew, Location::Crew, -1},
        {"no crew not owned", {{"Available_Crew", "2,5"}}, "CrewIndex", -1, TypeModule::Crew, Location::Crew, 2},
        {"negative module index", {}, "ModuleBackIndex", -7, TypeModule::Module, Location::Back, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearCaptured();
        PlayerPrefs::DeleteAll();
        for (const auto& [key, text] : c.lists) PlayerPrefs::SetString(key, text);
        PlayerPrefs::SetInt(c.indexKey, c.stored);
        PlayerConfigurationSO& loadout = Reload();
        EXPECT_EQ(loadout.GetSelectedItem(c.kind, c.location), c.loaded);
        // A warning naming the key must appear exactly when the loaded index differs from the
        // stored one. The quotes keep a longer key that contains this one from matching.
        EXPECT_EQ(world.Logged(LogType::Warning, std::string("\"") + c.indexKey + "\""), c.loaded != c.stored);
    }

    PlayerPrefs::DeleteAll();
    // Text under a key that should hold a number is treated like an unusable index: the default is
    // used and a warning names the key.
    PlayerPrefs::SetString("ChassisIndex", "two");
    EXPECT_EQ(Reload().SelectedChassisIndex(), 0);
    EXPECT_TRUE(world.Logged(LogType::Warning, "\"ChassisIndex\""));
}

TEST_F(LoadoutStore, LoadRaisesConfigurationChanged) {
    int changes = 0;
    auto asset = std::make_shared<PlayerConfigurationSO>();
    // The handler must be attached before the first Instance() call, since the load and its event
    // happen inside that call.
    asset->OnConfigurationChanged.Add([&] { ++changes; });
    PlayerConfigurationSO::instance.reset();
    engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO", asset);
    EXPECT_EQ(PlayerConfigurationSO::Instance(), asset.get());
    EXPECT_EQ(changes, 1);
    PlayerConfigurationSO::Instance();
    // The second access finds the loadout already present, so it neither loads nor notifies again.
    EXPECT_EQ(changes, 1);
}

TEST_F(LoadoutStore, MissingDataObjectStillGivesAWorkingLoadout) {
    enginetests::TempDirectory emptyRoot;
    const auto previousRoot = engine::Resources::Root();
    // The resource root is shared by the whole program. With an empty folder here and a null
    // registration below, neither a registered object nor a data file can be found.
    engine::Resources::SetRoot(emptyRoot.Path());
    engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO", nullptr);
    PlayerConfigurationSO::instance.reset();
    PlayerPrefs::SetInt("ModuleFrontIndex", 1);
    PlayerPrefs::SetString("Available_Module_Front", "-1,1");
    PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    ASSERT_NE(loadout, nullptr);
    // The loadout made in place of the data object still reads the store: 1 is selected because
    // the stored list owns it.
    EXPECT_EQ(loadout->SelectedModuleFrontIndex(), 1);
    EXPECT_TRUE(world.Logged(LogType::Warning, "PlayerConfigurationSO: no data object"));
    engine::Resources::SetRoot(previousRoot);
}

TEST_F(LoadoutStore, DataObjectFileIsReadThenReplacedByTheStoredLoadout) {
    enginetests::TempDirectory root;
    root.Write("PlayerConfigurationSO.json",
               R"({"chassisIndex": 3, "available_Chassis": [0, 3], "moduleBackIndex": 2})");
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.Path());
    // The null registration removes the asset added by the fixture, so that Instance() turns to
    // the file.
    engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO", nullptr);
    PlayerConfigurationSO::instance.reset();
    // This is the only stored key. It makes module 2 owned at the back mount, so the -1 expected
    // there cannot be put down to missing ownership.
    PlayerPrefs::SetString("Available_Module_Back", "-1,2");
    PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    ASSERT_NE(loadout, nullptr);
    // The store has no chassis entry, and that means the default 0, not the 3 from the file. The
    // owned list likewise returns to just 0.
    EXPECT_EQ(loadout->SelectedChassisIndex(), 0);
    EXPECT_EQ(loadout->available_Chassis, Ints{0});
    EXPECT_EQ(loadout->SelectedModuleBackIndex(), -1);
    // Missing keys are an ordinary state and not an error, so the load is silent.
    EXPECT_EQ(world.WarningCount(), 0);
    EXPECT_EQ(world.ErrorCount(), 0);
    engine::Resources::SetRoot(previousRoot);
}

TEST_F(LoadoutStore, EveryKeyRoundTripsThroughSqliteAcrossAReopen) {
    enginetests::TempDirectory folder;
    const auto file = folder / "prefs.db";
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    // The new store is empty and the loadout in memory came from elsewhere, so it has to be loaded
    // again after the switch.
    PlayerConfigurationSO& loadout = Reload();
    const std::pair<TypeModule, Location> unlocks[] = {
        {TypeModule::Chassis, Location::Chassis}, {TypeModule::Captain, Location::Captain},
        {TypeModule::Crew, Location::Crew},       {TypeModule::Module, Location::Side_Left},
        {TypeModule::Module, Location::Top},      {TypeModule::Module, Location::Front},
        {TypeModule::Module, Location::Back},
    };
    // Each kind gets its own pair of numbers: chassis 1 and 11, captain 2 and 12, up to the back
    // mount with 7 and 17. If two keys were mixed up, the values would not match after reopening.
    int index = 1;
    for (const auto& [kind, location] : unlocks) {
        ASSERT_TRUE(loadout.AddAvailableItem(kind, location, index));
        ASSERT_TRUE(loadout.AddAvailableItem(kind, location, index + 10));
        // Selecting saves, so the final pass also puts the last unlocks on disk.
        ASSERT_TRUE(loadout.SetSelectedItem(kind, location, index + 10));
        ++index;
    }
    // These are copies, because the reload below replaces the object they are read from.
    const auto configuration = loadout.GetCurrentConfiguration();
    const auto modules = loadout.GetAllAvailableModules();
    const auto chassis = loadout.available_Chassis;
    const auto captains = loadout.available_Captain;
    const auto crews = loadout.available_Crew;

    // A second store is opened on the same file, so what is read next has come through the
    // database and not from memory.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    PlayerConfigurationSO& reopened = Reload();
    EXPECT_EQ(reopened.GetCurrentConfiguration(), configuration);
    EXPECT_EQ(reopened.GetAllAvailableModules(), modules);
    EXPECT_EQ(reopened.available_Chassis, chassis);
    EXPECT_EQ(reopened.available_Captain, captains);
    EXPECT_EQ(reopened.available_Crew, crews);
    // The side mount is the fourth entry, so its selected index is 4 + 10.
    EXPECT_EQ(reopened.SelectedModuleSideIndex(), 14);
    // The -1 comes from the default list of this mount and stays in front of the two unlocked
    // items.
    EXPECT_EQ(reopened.available_Module_Back, (Ints{-1, 7, 17}));
    EXPECT_EQ(world.WarningCount(), 0);
    // Done before the temporary folder goes out of scope, since the SQLite store in use works on a
    // file inside it.
    PlayerPrefs::Reset();
}

}  // namespace
}  // namespace game
