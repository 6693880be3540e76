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

// Seed 3 and whole frames make both runs the same up to the pad: at 3.92 s the castle is a little
// short of it with every coin it will bring in its tank, and at 4.0 s it has just rolled on.
TEST(EconomyRun, ThePadBanksExactlyWhatTheTankCarriedAndTheWalletSurvivesARestart) {
    TempDirectory dir;
    int carried = 0;
    {
        const auto report = RunCastle(kDriveThrough, 3.92, dir, "absorbed");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        carried = report["game"]["tank"]["gold"].get<int>();
        EXPECT_GT(carried, 0) << report.dump(2);
        EXPECT_EQ(report["game"]["wallet"]["gold"], 0);
        EXPECT_LT(report["game"]["castle"]["position"][2].get<double>(), 21.5) << "short of the pad";
    }
    {
        const auto report = RunCastle(kDriveThrough, 4.0, dir, "banked");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        EXPECT_EQ(report["game"]["wallet"]["gold"], carried) << report.dump(2);
        EXPECT_EQ(report["game"]["tank"]["gold"], 0) << report.dump(2);
        EXPECT_EQ(report["game"]["tank"]["load"], 0) << report.dump(2);
    }
    {
        const auto report = RunCastle("", 1.0, dir, "banked");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["game"]["wallet"]["gold"], carried);
        EXPECT_EQ(report["game"]["tank"]["gold"], 0);
    }
}

}  // namespace

#endif
