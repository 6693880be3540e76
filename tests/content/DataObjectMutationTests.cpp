/*
 * Feeds damaged copies of two shipped JSON stores through the resource loader and checks that each
 * one either yields an object or logs an error. LoadMutants writes every mutated text over the
 * same file in a temporary resource root, unloads what was loaded before, loads again and then
 * reads the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/DataPaths.h"
#include "engine/Mutants.h"
#include "engine/TempDirectory.h"
#include "engine/core/Debug.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"

namespace game {
namespace {

using enginetests::Mutants;
using enginetests::ReadFile;
using enginetests::TempDirectory;

// Numbers and values that have broken readers before: beyond double range, beyond int range, fractions
// for whole numbers, wrong kinds, bad bytes.
const std::vector<std::string> kTroublesomeTokens = {
    "1e999",
    "-1e999",
    "1e30",
    "3e9",
    "-2147483649",
    "2.5",
    "-1",
    "null",
    "true",
    "[]",
    "{}",
    "\"\"",
    "\"Catalogue/Nope\"",
    "\"../x\"",
    "\"/etc/passwd\"",
    "[1e999]",
    "[-7, 3.5]",
    "\"\xff\xfe\"",
    ",",
    ":",
    "\"",
};

// Loads one mutant of a shipped data object; the object, or null with every error naming the file.
template <typename T>
void LoadMutants(const char* name, int count, unsigned seed) {
    engine::testing::World world;
    TempDirectory root(TempDirectory::MemoryBase());
    engine::Resources::SetRoot(root.Path());
    const std::string file = std::string(name) + ".json";
    // The source text comes from the shipped data folder, while mutants are written only below the
    // temporary root, so the shipped file stays untouched.
    Mutants mutants(ReadFile(std::filesystem::path(content::DataRoot()) / file), kTroublesomeTokens, seed);
    int built = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = mutants.Next();
        root.Write(file, text);
        // Without this, the load below could return the object of an earlier mutant. The two
        // catalogue paths are registered again on each pass because the root holds no files for
        // them.
        engine::Resources::UnloadAll();
        engine::Resources::Register<CastleBodyDate>("Catalogue/CastleBody", std::make_shared<CastleBodyDate>());
        engine::Resources::Register<AllCastleFeatures>("Catalogue/AllCastleFeatures",
                                                       std::make_shared<AllCastleFeatures>());
        // Cleared last before the load, so the errors counted below belong to this mutant alone.
        engine::Debug::ClearCaptured();
        const auto loaded = engine::Resources::Load<T>(name);
        built += loaded != nullptr;
        int errors = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured()) {
            if (e.type != engine::LogType::Error) continue;
            ++errors;
            ASSERT_NE(e.message.find(file), std::string::npos) << "mutant " << i << ": " << text << "\n" << e.message;
        }
        // A loaded object may come with errors, but null without one fails.
        ASSERT_TRUE(loaded || errors > 0) << "mutant " << i << " failed silently: " << text;
    }
    // The mutants reach past the parser, into the members.
    EXPECT_GT(built, count / 10);
    // With a count of 2000, between 201 and 1999 mutants must load, so at least one has to be
    // refused.
    EXPECT_LT(built, count);
}

TEST(DataObjectMutants, EveryMutantOfTheShippedStoresLoadsOrFailsWithAnErrorNamingItsFile) {
    LoadMutants<UpgradeManagerSO>("UpgradeManagerSO", 2000, 12);
    LoadMutants<PlayerConfigurationSO>("PlayerConfigurationSO", 2000, 13);
}

}  // namespace
}  // namespace game
