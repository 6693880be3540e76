/*
 * Checks preference reading, writing, saving and recovery through the static PlayerPrefs facade
 * and directly on the in-memory and SQLite stores. Writes change a live set of values, and Save
 * carries them into the durable copy, so most persistence tests save in an inner scope, let that
 * store go, and open a second one on the same path. The damage tests plant a bad, locked or
 * unwritable file before the store is constructed, because opening decides whether a file is used,
 * set aside or left alone. Captured log output is part of the expected result, so tests clear it
 * between phases.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include "QuietLogTest.h"
#include "TempDirectory.h"
#include "engine/core/Debug.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {
namespace {

using enginetests::ReadFile;
using enginetests::TempDirectory;
namespace fs = std::filesystem;

// The facade's store is shared by the whole process, so it is reset on both sides of a test;
// otherwise values or an opened file would leak from one test into the next.
class PlayerPrefsTest : public enginetests::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        PlayerPrefs::Reset();
    }
    void TearDown() override {
        PlayerPrefs::Reset();
        QuietLogTest::TearDown();
    }

    // GoogleTest builds a new fixture object for each test, so each gets its own folder. As a
    // member it outlives TearDown, which means the facade is reset before this object is
    // destroyed.
    TempDirectory dir;
};

TEST_F(PlayerPrefsTest, TypedReadsGiveTheDefaultForMissingKeysAndOtherKinds) {
    PlayerPrefs::SetInt("PlayerGold", 250);
    PlayerPrefs::SetFloat("BasicUpgrade_Speed", 1.5f);
    PlayerPrefs::SetString("QuestsSave", "{}");
    PlayerPrefs::SetInt("Replaced", 7);
    // Writing a string over an int replaces the kind along with the value, so the later int read
    // of this key falls back to -1 and warns.
    PlayerPrefs::SetString("Replaced", "now text");

    enum class Kind { Int, Float, String };
    struct Case {
        const char* key;
        Kind read;
        const char* expected;
        bool warns;
    };
    // A warning is expected when the key exists but holds another kind; a missing key yields the
    // default silently. There is no conversion between kinds: the int 250 read as a float gives
    // -1, not 250.
    const Case cases[] = {
        {"PlayerGold", Kind::Int, "250", false},       {"PlayerGold", Kind::Float, "-1", true},
        {"PlayerGold", Kind::String, "default", true}, {"BasicUpgrade_Speed", Kind::Float, "1.5", false},
        {"BasicUpgrade_Speed", Kind::Int, "-1", true}, {"QuestsSave", Kind::String, "{}", false},
        {"QuestsSave", Kind::Int, "-1", true},         {"Replaced", Kind::Int, "-1", true},
        {"Replaced", Kind::String, "now text", false}, {"Missing", Kind::Int, "-1", false},
        {"Missing", Kind::Float, "-1", false},         {"Missing", Kind::String, "default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this, the warning from reading "Replaced" as an int would still be captured when
        // the next row reads it as a string and expects none.
        Debug::ClearCaptured();
        std::string got;
        switch (c.read) {
            case Kind::Int: got = std::to_string(PlayerPrefs::GetInt(c.key, -1)); break;
            case Kind::Float: {
                // The stream prints 1.5f as "1.5" and -1.0f as "-1", matching the table;
                // std::to_string would pad them to six decimals.
                std::ostringstream out;
                out << PlayerPrefs::GetFloat(c.key, -1.0f);
                got = out.str();
                break;
            }
            case Kind::String: got = PlayerPrefs::GetString(c.key, "default"); break;
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(Debug::HasCaptured(LogType::Warning, c.key), c.warns);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("Replaced"));
    PlayerPrefs::DeleteKey("Replaced");
    PlayerPrefs::DeleteKey("NeverThere");
    EXPECT_FALSE(PlayerPrefs::HasKey("Replaced"));
}

TEST_F(PlayerPrefsTest, TheDefaultStoreIsInMemoryAndRemembersWhatSaveMadeDurable) {
    // Kill, GetSaved and SaveCount are called on the concrete type, so the cast also proves which
    // store the facade uses after a reset.
    auto* memory = dynamic_cast<MemoryPreferenceStore*>(&PlayerPrefs::Store());
    ASSERT_NE(memory, nullptr);

    PlayerPrefs::SetInt("ChassisIndex", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("ChassisIndex", 3);
    PlayerPrefs::SetString("Available_Chassis", "0,3");

    EXPECT_EQ(PlayerPrefs::GetInt("ChassisIndex"), 3);
    // The live value is 3 by now, while the saved copy still holds the 2 that was current when
    // Save ran.
    EXPECT_EQ(memory->GetSaved("ChassisIndex"), PreferenceValue(std::in_place_index<0>, 2));
    EXPECT_FALSE(memory->GetSaved("Available_Chassis"));
    EXPECT_EQ(memory->SaveCount(), 1);
    EXPECT_TRUE(memory->HasUnsavedChanges());

    // Kill stands for a process that ends without saving: live values return to the last saved
    // state, so 3 goes back to 2 and the key added after Save disappears.
    memory->Kill();
    EXPECT_EQ(PlayerPrefs::GetInt("ChassisIndex"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Available_Chassis"));
    EXPECT_FALSE(memory->HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, KeysAndValuesOfEveryKindSurviveReopeningTheFile) {
    const fs::path file = dir / "prefs.sqlite";
    struct Case {
        std::string key;
        PreferenceValue value;
    };
    // The rows aim at lossy spots: both int32 limits, a float with no exact binary form, equal
    // numbers of different kinds, SQL text in keys and values, and the empty key. Strings holding
    // a NUL are given explicit lengths (3 + 1 + 6 = 10), since construction from a plain literal
    // would stop at the NUL.
    const std::vector<Case> cases = {
        {"PlayerGold", PreferenceValue(std::in_place_index<0>, std::numeric_limits<std::int32_t>::max())},
        {"PlayerRubies", PreferenceValue(std::in_place_index<0>, std::numeric_limits<std::int32_t>::min())},
        {"Top_0_damage_Auto", PreferenceValue(std::in_place_index<1>, 0.1f)},
        {"minus zero", PreferenceValue(std::in_place_index<1>, -0.0f)},
        {"infinite", PreferenceValue(std::in_place_index<1>, std::numeric_limits<float>::infinity())},
        {"not a number", PreferenceValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN())},
        {"int one", PreferenceValue(std::in_place_index<0>, 1)},
        {"float one", PreferenceValue(std::in_place_index<1>, 1.0f)},
        {"empty", PreferenceValue(std::in_place_index<2>, "")},
        {"Все ресурсы", PreferenceValue(std::in_place_index<2>, "Ресурсы сброшены к значениям по умолчанию")},
        {"O'Brien\"; DROP TABLE prefs; --", PreferenceValue(std::in_place_index<2>, "'); DELETE FROM prefs; --")},
        {"?1 %s \\", PreferenceValue(std::in_place_index<2>, "value with ?2 and \"quotes\"")},
        {std::string("nul\0inside", 10), PreferenceValue(std::in_place_index<2>, std::string("a\0b", 3))},
        {"", PreferenceValue(std::in_place_index<2>, "the empty key")},
    };
    {
        SqlitePreferenceStore store(file);
        ASSERT_TRUE(store.IsDurable());
        for (const Case& c : cases) store.Set(c.key, c.value);
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferenceStore reopened(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto got = reopened.Get(c.key);
        ASSERT_TRUE(got);
        // The kind is asserted first because std::get<float> below throws if the variant holds
        // something else. It also tells int 1 from float 1.
        ASSERT_EQ(got->index(), c.value.index());
        if (const float* f = std::get_if<float>(&c.value)) {
            const float g = std::get<float>(*got);
            // NaN is unequal to itself, so it needs its own check; -0.0f equals 0.0f, so the sign
            // bit is compared separately.
            if (std::isnan(*f)) {
                EXPECT_TRUE(std::isnan(g));
            } else {
                EXPECT_EQ(g, *f);
                EXPECT_EQ(std::signbit(g), std::signbit(*f));
            }
        } else {
            EXPECT_EQ(*got, c.value);
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PlayerPrefsTest, OnlySavedChangesReachTheFile) {
    const fs::path file = dir / "prefs.sqlite";
    {
        SqlitePreferenceStore store(file);
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 10));
        store.Set("PlayerDiamonds", PreferenceValue(std::in_place_index<0>, 5));
        store.Set("Progress_Level", PreferenceValue(std::in_place_index<0>, 2));
        ASSERT_TRUE(store.Save());

        // These changes stay unsaved. The same store sees them at once, but leaving the scope must
        // not write them.
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 20));
        store.Set("ChassisIndex", PreferenceValue(std::in_place_index<0>, 1));
        store.DeleteKey("PlayerDiamonds");
        EXPECT_EQ(store.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 20));
        EXPECT_FALSE(store.HasKey("PlayerDiamonds"));
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    {
        SqlitePreferenceStore killed(file);
        // The file still holds the first save: gold is 10 rather than 20, the deleted diamonds are
        // back at 5, and ChassisIndex was never stored.
        EXPECT_EQ(killed.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 10));
        EXPECT_EQ(killed.Get("PlayerDiamonds"), PreferenceValue(std::in_place_index<0>, 5));
        EXPECT_FALSE(killed.HasKey("ChassisIndex"));
        EXPECT_FALSE(killed.HasUnsavedChanges());

        // A single save has to apply a key deletion, a full clear and a later write in that order.
        // CaptainIndex is set after DeleteAll, so it must survive while the three older keys go.
        killed.DeleteKey("PlayerDiamonds");
        killed.DeleteAll();
        killed.Set("CaptainIndex", PreferenceValue(std::in_place_index<0>, 4));
        ASSERT_TRUE(killed.Save());
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.Get("CaptainIndex"), PreferenceValue(std::in_place_index<0>, 4));
    for (const char* gone : {"PlayerGold", "PlayerDiamonds", "Progress_Level"})
        EXPECT_FALSE(reopened.HasKey(gone)) << gone;
    EXPECT_EQ(Errors(), 0);
}

// Returns the bytes of a valid database with 400 rows of 100 characters, about 40,000 bytes of
// values. The store is closed before the file is read, because SQLite may hold committed data in a
// separate write-ahead log until the last connection closes.
std::string SavedDatabase(const fs::path& file) {
    {
        SqlitePreferenceStore store(file);
        for (int i = 0; i < 400; ++i)
            store.Set("key " + std::to_string(i), PreferenceValue(std::in_place_index<2>, std::string(100, 'x')));
        store.Save();
    }
    return ReadFile(file);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsSetAsideAndPlayGoesOnWithAnEmptyStore) {
    const fs::path sample = dir / "sample.sqlite";
    const std::string database = SavedDatabase(sample);
    // The file must be well past 8192 bytes, or the truncated case below would cut nothing off.
    ASSERT_GT(database.size(), 16384u);

    std::string damagedPages = database;
    // The first 4096 bytes stay intact, so the file still begins with a valid SQLite header and
    // the damage lies further in.
    for (size_t i = 4096; i < damagedPages.size(); i += 7) damagedPages[i] = char(0xA5);

    struct Case {
        const char* name;
        std::string content;
    };
    // The cases range from no SQLite header at all to a genuine header with bad content behind it.
    // The explicit length 16 keeps the NUL that ends SQLite's header string.
    const Case cases[] = {
        {"text", "this is not a database"},
        {"header then noise", std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f')},
        {"truncated", database.substr(0, 8192)},
        {"damaged pages", damagedPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a fresh folder per case the set-aside name is corrupt-1 each time; in a shared
        // folder the number would climb.
        TempDirectory caseDir;
        const fs::path file = caseDir / "prefs.sqlite";
        caseDir.Write("prefs.sqlite", c.content);
        Debug::ClearCaptured();

        {
            SqlitePreferenceStore store(file);
            EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file.string()));
            EXPECT_TRUE(store.IsDurable());
            // This key was in the sample database. Even where some rows might still be readable,
            // the replacement store starts empty.
            EXPECT_FALSE(store.HasKey("key 1"));
            store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 99));
            EXPECT_TRUE(store.Save());
        }
        // The damaged file is moved byte for byte, so its content remains available for a manual
        // rescue.
        EXPECT_EQ(ReadFile(caseDir / "prefs.sqlite.corrupt-1"), c.content);

        Debug::ClearCaptured();
        SqlitePreferenceStore reopened(file);
        EXPECT_EQ(reopened.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 99));
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(PlayerPrefsTest, SettingAsideNeverOverwritesAnEarlierSetAsideFile) {
    const fs::path file = dir / "prefs.sqlite";
    // With corrupt-1 taken, the store has to pick the next free number, corrupt-2, and leave the
    // earlier file untouched.
    dir.Write("prefs.sqlite.corrupt-1", "first damaged file");
    dir.Write("prefs.sqlite", "second damaged file");

    SqlitePreferenceStore store(file);
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, (dir / "prefs.sqlite.corrupt-2").string()));
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-1"), "first damaged file");
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-2"), "second damaged file");
    EXPECT_TRUE(store.IsDurable());
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheFileIsSetAsideToo) {
    const fs::path file = dir / "prefs.sqlite";
    dir.Write("prefs.sqlite/inside.txt", "kept");
    // A journal SQLite never got to look at must go with the file, or it would be played into the new one.
    dir.Write("prefs.sqlite-journal", "its journal");

    SqlitePreferenceStore store(file);
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file.string()));
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-1/inside.txt"), "kept");
    // SQLite finds a journal by appending "-journal" to the database name, so the moved journal
    // takes the new name as its base and stays paired with what it belonged to.
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt-1-journal"), "its journal");
    store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 1));
    EXPECT_TRUE(store.Save());
}

TEST_F(PlayerPrefsTest, ALockedFileIsReportedButNeverSetAsideAndRepeatedFailuresAreSaidOnce) {
    const fs::path file = dir / "prefs.sqlite";
    const SqliteStoreOptions quick{std::chrono::milliseconds(20)};
    {
        SqlitePreferenceStore store(file, quick);
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 10));
        ASSERT_TRUE(store.Save());
    }
    // This store opens before the lock is taken, so it is durable and fails later, at Save. The
    // one named blocked meets the lock while opening.
    SqlitePreferenceStore open(file, quick);
    ASSERT_TRUE(open.IsDurable());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // A second connection holds the write lock until the ROLLBACK below, so neither store can save
    // meanwhile.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    {
        SqlitePreferenceStore blocked(file, quick);
        EXPECT_FALSE(blocked.IsDurable());
        EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file.string()));
        blocked.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 0));
        EXPECT_FALSE(blocked.Save());
    }
    // A lock says nothing about damage, so the file must stay where it is.
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.corrupt-1"));

    Debug::ClearCaptured();
    for (int i = 0; i < 3; ++i) {
        open.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 30 + i));
        EXPECT_FALSE(open.Save());
    }
    // Three failed saves give one error, while the counter still reaches 3 and the changes stay
    // pending for a later attempt.
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "could not save"));
    EXPECT_EQ(open.FailedSaves(), 3);
    EXPECT_TRUE(open.HasUnsavedChanges());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No new Set is needed: the pending value, 32 from the last round of the loop, is written once
    // the lock is gone, and the recovery is logged with the failure count.
    EXPECT_TRUE(open.Save());
    EXPECT_TRUE(Debug::HasCaptured(LogType::Warning, "again after 3 failed saves"));
    SqlitePreferenceStore reopened(file, quick);
    EXPECT_EQ(reopened.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 32));
}

TEST_F(PlayerPrefsTest, AKeyDeletedAndSavedStaysGoneAfterReopening) {
    const fs::path file = dir / "prefs.sqlite";
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.UsesWriteAheadLog());
        store.Set("Progress_Experience", PreferenceValue(std::in_place_index<0>, 120));
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 40));
        ASSERT_TRUE(store.Save());
        // The key is already in the file from the first save, so this second save has to remove a
        // stored row rather than just drop a pending write.
        store.DeleteKey("Progress_Experience");
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("Progress_Experience"));
    EXPECT_EQ(reopened.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 40));
    EXPECT_EQ(Errors(), 0);
}

// Builds a preference file whose values can be read but whose table cannot take a write.
void MakeUnwritable(const fs::path& file, const char* schema) {
    sqlite3* db = nullptr;
    // ASSERT macros return from the enclosing function, which therefore has to be void. A failure
    // here ends this helper but not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, AFileThatCannotTakeWritesIsKeptItsValuesUsedAndTheRunSaysSoOnce) {
    // Both schemas answer a SELECT with 75 but refuse an INSERT. In the second, the row goes in
    // before the trigger is created, since the trigger would reject it too.
    const struct {
        const char* name;
        const char* schema;
    } cases[] = {
        {"prefs is a view",
         "CREATE TABLE stored (key TEXT PRIMARY KEY, kind INTEGER, value);"
         "INSERT INTO stored VALUES ('PlayerGold', 0, 75);"
         "CREATE VIEW prefs AS SELECT key, kind, value FROM stored;"},
        {"a trigger refuses writes",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('PlayerGold', 0, 75);"
         "CREATE TRIGGER frozen BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory caseDir;
        const fs::path file = caseDir / "prefs.sqlite";
        MakeUnwritable(file, c.schema);
        const std::string before = ReadFile(file);
        Debug::ClearCaptured();
        {
            SqlitePreferenceStore store(file);
            // The refusal is known right after opening, before any Save. The stored values are
            // still loaded, and later changes live on in memory, ending at 82.
            EXPECT_FALSE(store.IsDurable());
            EXPECT_EQ(store.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 75));
            for (int i = 0; i < 3; ++i) {
                store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 80 + i));
                EXPECT_FALSE(store.Save());
            }
            EXPECT_EQ(store.Get("PlayerGold"), PreferenceValue(std::in_place_index<0>, 82));
            EXPECT_EQ(store.FailedSaves(), 3);
        }
        // One error covers the opening and all three failed saves.
        EXPECT_EQ(Errors(), 1);
        EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file.string()));
        EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "will not be saved in this run"));
        EXPECT_FALSE(fs::exists(caseDir / "prefs.sqlite.corrupt-1"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
        EXPECT_TRUE(ReadFile(file) == before) << "the file was changed";
    }
}

TEST_F(PlayerPrefsTest, AFolderThatTakesNoFilesIsNamedAsSuch) {
    // Root bypasses permission bits, so the folder would accept the file and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const fs::path folder = dir / "locked";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    SqlitePreferenceStore store(folder / "prefs.sqlite");
    // Write access is restored before the checks, so the temporary folder can be removed whatever
    // they find. The store has already met the locked folder in its constructor.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(store.IsDurable());
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "the folder " + folder.string() + " is not writable"));
    EXPECT_EQ(Errors(), 1);
}

TEST_F(PlayerPrefsTest, OpenFileCreatesItsFoldersAndSwitchesTheFacade) {
    const fs::path file = dir / "deep/er/prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    PlayerPrefs::SetString("ObjectRespawnTime_Tree_12", "638400000000000000");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("Unsaved", 1);

    // Dropping the file store first shows that the value read after the second OpenFile comes from
    // disk and not from memory.
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("ObjectRespawnTime_Tree_12"));

    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    EXPECT_EQ(PlayerPrefs::GetString("ObjectRespawnTime_Tree_12"), "638400000000000000");
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

// Restores one environment variable on scope exit, even when a test returns early. The name is
// kept as a pointer, so it must outlive the object, as the literals used here do.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional records that the variable was unset, which differs from set but empty.
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~ScopedEnv() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    void Set(const char* value) {
        // Null removes the variable, while "" leaves it set to an empty value; the table below
        // uses both.
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(PlayerPrefsTest, DefaultDataDirFollowsTheEnvironmentUnderTheApplicationsNames) {
    ScopedEnv own("DEMO_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    struct Case {
        const char* own;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The application's own variable wins and is used as it is, without the name appended. An
    // empty one counts as unset, and a relative XDG path is passed over in favour of the folder
    // under HOME.
    const Case cases[] = {
        {"/srv/demo", "/x/data", "/home/p", "/srv/demo"},
        {"", "/x/data", "/home/p", "/x/data/demo"},
        {nullptr, "/x/data", "/home/p", "/x/data/demo"},
        {nullptr, "relative/data", "/home/p", "/home/p/.local/share/demo"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/demo"},
    };
    for (const Case& c : cases) {
        // All three are set in every round, so neither the previous row nor the real environment
        // affects the result.
        own.Set(c.own);
        xdg.Set(c.xdg);
        home.Set(c.home);
        EXPECT_EQ(PlayerPrefs::DefaultDataDir("DEMO_DATA_DIR", "demo"), fs::path(c.expected)) << c.expected;
    }
    EXPECT_EQ(PlayerPrefs::FileIn("/x/y"), fs::path("/x/y/prefs.sqlite"));
}

}  // namespace
}  // namespace engine
