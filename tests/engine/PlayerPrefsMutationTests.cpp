#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Mutants.h"
#include "TempDirectory.h"
#include "engine/core/Debug.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {
namespace {

using enginetests::Mutants;
using enginetests::ReadFile;
using enginetests::TempDirectory;
namespace fs = std::filesystem;

TEST(PlayerPrefsMutants, EveryDamagedFileOpensWithItsReadableValuesOrIsSetAsideAndTheStoreStillSaves) {
    Debug::SetEcho(false);
    Debug::BeginCapture();
    // Thousands of opens and saves each sync to disk; in memory the test stays fast.
    TempDirectory dir(TempDirectory::MemoryBase());
    const fs::path file = dir / "prefs.sqlite";
    const SqliteStoreOptions quick{std::chrono::milliseconds(10)};
    {
        SqlitePreferenceStore store(file, quick);
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, 250));
        store.Set("BasicUpgrade_Speed", PreferenceValue(std::in_place_index<1>, 6.5f));
        store.Set("ModuleUpgradeKeys", PreferenceValue(std::in_place_index<2>, "Top_0,Side_2"));
        store.Set("QuestsSave", PreferenceValue(std::in_place_index<2>, R"({"quests":[{"id":"quest_1"}]})"));
        ASSERT_TRUE(store.Save());
    }
    const std::string sample = ReadFile(file);
    ASSERT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));

    Mutants mutants(sample, {}, 5);
    int kept = 0;
    for (int i = 0; i < 1500; ++i) {
        fs::remove_all(dir.Path());
        dir.Write("prefs.sqlite", mutants.Next());
        Debug::ClearCaptured();
        SqlitePreferenceStore store(file, quick);
        ASSERT_TRUE(store.IsDurable()) << "mutant " << i;
        // Whatever was read back is of a kind a reader can handle; what was set aside is said.
        for (const char* key : {"PlayerGold", "BasicUpgrade_Speed", "ModuleUpgradeKeys", "QuestsSave"}) store.Get(key);
        if (store.Get("PlayerGold") == PreferenceValue(std::in_place_index<0>, 250)) ++kept;
        ASSERT_TRUE(!fs::exists(dir / "prefs.sqlite.corrupt-1") || Debug::HasCaptured(LogType::Error, "moved it to"))
            << "mutant " << i;
        store.Set("PlayerGold", PreferenceValue(std::in_place_index<0>, i));
        ASSERT_TRUE(store.Save()) << "mutant " << i;
    }
    // The mutants reach past the header into the rows.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 1500);
    Debug::EndCapture();
    Debug::SetEcho(true);
}

}  // namespace
}  // namespace engine
