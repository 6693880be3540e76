#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"

namespace {

using enginetests::ReadFile;
using enginetests::TempDirectory;

nlohmann::json RunCastle(const std::string& timeline, double seconds, const TempDirectory& dir,
                         const std::string& prefs) {
    return contenttests::RunHeadless(timeline, seconds, dir, prefs);
}

// Straight ahead: through the row of plants, then over the bank.
const char* kDriveThrough = "0.5 key W down\n6 key W up\n";

TEST(EconomyRun, PlantsFillTheTankTheBankEmptiesItIntoTheWalletAndTheWalletSurvivesARestart) {
    TempDirectory dir;
    {
        const auto report = RunCastle(kDriveThrough, 3.5, dir, "absorbed");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        EXPECT_GT(report["game"]["tank"]["gold"].get<int>(), 0) << report.dump(2);
        EXPECT_EQ(report["game"]["wallet"]["gold"], 0);
    }
    int banked = 0;
    {
        const auto report = RunCastle(kDriveThrough, 6.5, dir, "banked");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        banked = report["game"]["wallet"]["gold"].get<int>();
        EXPECT_GT(banked, 0) << report.dump(2);
    }
    {
        const auto report = RunCastle("", 1.0, dir, "banked");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["game"]["wallet"]["gold"], banked);
        EXPECT_EQ(report["game"]["tank"]["gold"], 0);
    }
}

}  // namespace

#endif
