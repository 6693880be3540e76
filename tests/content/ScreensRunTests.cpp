#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <string>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"

namespace {

using enginetests::TempDirectory;

// A left-button click at window pixels (from the top-left, as a 1280 x 720 screenshot shows them).
std::string Click(double at, int x, int y) {
    const std::string point = std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(at) + " pointer -1 down " + point + std::to_string(at + 0.1) + " pointer -1 up " + point;
}

const std::string kLetIn = "0.1 key Return down\n0.6 key Return up\n";
// Where the screenshots show the buttons.
const std::string kUpgrades = Click(1.0, 267, 160);  // the HUD's "Upgrades (U)"
const std::string kAllParts = Click(1.4, 727, 673);  // "All parts" on the upgrade screen
const std::string kLevelUp = Click(1.4, 1153, 673);  // "Castle level up" on the upgrade screen

// Every screen is reached by clicks in a run of the program; the report names the screens open at
// its end, and nothing logs an error on the way.
TEST(ScreensRun, EveryScreenIsReachedByClicks) {
    struct Case {
        const char* name;
        std::string timeline;
        nlohmann::json screens;
        int castleLevel;
    };
    const Case cases[] = {
        {"builder tabs", Click(0.5, 413, 233) + Click(0.8, 213, 233) + Click(1.1, 197, 350), {"start", "builder"}, 0},
        {"builder's start", Click(0.5, 1019, 546), nlohmann::json::array(), 0},
        {"upgrade screen", kLetIn + kUpgrades, {"upgrade"}, 0},
        {"level dialog", kLetIn + kUpgrades + kLevelUp, {"level"}, 0},
        {"level chosen", kLetIn + kUpgrades + kLevelUp + Click(1.8, 960, 493), nlohmann::json::array(), 1},
        {"module choice", kLetIn + kUpgrades + kAllParts, {"modules"}, 0},
        {"ability view",
         kLetIn + kUpgrades + kAllParts + Click(1.8, 740, 117) + Click(2.2, 1147, 670),
         {"abilities"},
         0},
        {"closed again", kLetIn + kUpgrades + "1.5 key U down\n1.6 key U up\n", nlohmann::json::array(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const auto report = contenttests::RunHeadless(c.timeline, 2.6, dir);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        EXPECT_EQ(report["game"]["openScreens"], c.screens);
        EXPECT_EQ(report["game"]["castle"]["castleLevel"], c.castleLevel);
    }
}

}  // namespace

#endif
