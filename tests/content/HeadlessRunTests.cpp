/*
 * Runs the castle program with a scripted timeline of key presses for a set number of seconds and
 * checks the JSON report it leaves. RunWith passes each script on, and every run gets a temporary
 * directory of its own, so no run finds the files of another. The tests see the game through this
 * report alone, which shows the state at the end of the run; what happens in between has to be
 * read from its traces, such as lost health or a filled tank.
 */
#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"

namespace {

using enginetests::ReadFile;
using enginetests::TempDirectory;

// Each timeline line gives a time in seconds, then the key and whether it goes down or up; events
// have to fall before the run's length to have an effect.
nlohmann::json RunWith(const std::string& timeline, double seconds, const TempDirectory& dir) {
    return contenttests::RunHeadless(timeline, seconds, dir);
}

TEST(HeadlessRun, AScriptedThrottleDrivesTheCastleForwardWithoutErrors) {
    TempDirectory dir;
    const auto report = RunWith("0.5 key W down\n3.5 key W up\n", 4.0, dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["warnings"], 0) << report.dump(2);
    const auto& castle = report["game"]["castle"];
    ASSERT_TRUE(castle.is_object()) << report.dump(2);
    // Index 2 is z, the way ahead, and index 0 is x: the castle has to get more than 10 forward
    // while drifting at most 1 to the side.
    EXPECT_GT(castle["position"][2].get<double>(), 10.0);
    EXPECT_NEAR(castle["position"][0].get<double>(), 0.0, 1.0);
    EXPECT_FALSE(castle["dead"].get<bool>());
    EXPECT_EQ(castle["castleLevel"], 0);
    EXPECT_EQ(castle["health"]["current"], castle["health"]["max"]);
    EXPECT_TRUE(report["game"]["wallet"].is_object());
    EXPECT_TRUE(report["game"]["tank"].is_object());
    EXPECT_EQ(report["game"]["music"], "calm");
    EXPECT_TRUE(report["game"]["openScreens"].empty());
    // Driving at speed widens the view; the boost stamina is full, none having been used.
    EXPECT_GT(report["game"]["camera"]["fieldOfView"].get<double>(), 55.5);
    EXPECT_GT(castle["stamina"]["max"].get<double>(), 0.0);
    EXPECT_GE(castle["stamina"]["current"].get<double>(), castle["stamina"]["max"].get<double>());
}

// Without input the run waits behind the start screen with the menu music; let in and paused, the
// pause panel is the open screen.
TEST(HeadlessRun, WithoutInputTheRunWaitsBehindTheStartScreenAndThePauseKeyOpensThePausePanel) {
    struct Case {
        const char* timeline;
        nlohmann::json screens;
        const char* music;
    };
    // The empty list is spelled json::array() because empty braces would make a null value, which
    // does not equal an empty array.
    const Case cases[] = {
        {"", {"start", "builder"}, "menu"},
        {"1.0 key Return down\n1.1 key Return up\n1.5 key P down\n1.6 key P up\n", {"pause"}, "menu"},
        {"1.0 key Return down\n1.1 key Return up\n", nlohmann::json::array(), "calm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        TempDirectory dir;
        const auto report = RunWith(c.timeline, 2.0, dir);
        ASSERT_TRUE(report.is_object());
        const auto& at = report["game"]["castle"]["position"];
        // W is in none of these scripts, so the castle has to be where it started, let in or not.
        EXPECT_NEAR(at[0].get<double>(), 0.0, 0.05);
        EXPECT_NEAR(at[2].get<double>(), 0.0, 0.05);
        EXPECT_EQ(report["game"]["openScreens"], c.screens);
        EXPECT_EQ(report["game"]["music"], c.music);
        if (c.screens == nlohmann::json({"start"})) {
            EXPECT_EQ(report["game"]["level"]["amount"], 0) << "nothing was fought or absorbed";
        }
    }
}

TEST(HeadlessRun, TheDamageKeyEndsTheRunOnTheLosePanelAndTheRestartKeyBringsTheCastleBack) {
    std::string presses;
    for (int i = 0; i < 6; ++i) {
        // Six presses 0.2 s apart, each held for 0.1 s: the first from 0.5 to 0.6, the last from
        // 1.5 to 1.6. The releases keep them separate presses instead of one long one.
        const double t = 0.5 + 0.2 * i;
        presses += std::to_string(t) + " key K down\n" + std::to_string(t + 0.1) + " key K up\n";
    }
    {
        TempDirectory dir;
        const auto report = RunWith(presses, 3.0, dir);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        EXPECT_TRUE(report["game"]["castle"]["dead"].get<bool>());
        EXPECT_TRUE(report["game"]["playerDead"].get<bool>());
        EXPECT_EQ(report["game"]["openScreens"], nlohmann::json::array({"lose"}));
        EXPECT_EQ(report["game"]["music"], "lose");
    }
    {
        TempDirectory dir;
        // The same presses again, with Return at 3.0, the moment the first run ended on the lose
        // panel.
        const auto report = RunWith(presses + "3.0 key Return down\n3.1 key Return up\n", 4.0, dir);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        EXPECT_FALSE(report["game"]["castle"]["dead"].get<bool>());
        EXPECT_FALSE(report["game"]["playerDead"].get<bool>());
        EXPECT_TRUE(report["game"]["openScreens"].empty());
        EXPECT_EQ(report["game"]["castle"]["health"]["current"], report["game"]["castle"]["health"]["max"]);
    }
}

TEST(HeadlessRun, BackingIntoTheAlienPackTheCastleIsStruckAndEatsTheAliensItsLevelAllowsForTheirReward) {
    TempDirectory dir;
    // The red pack waits behind the spawn point; its aliens are of the castle's own level.
    const auto report = RunWith("0.5 key S down\n3.5 key S up\n", 8.0, dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["warnings"], 0) << report.dump(2);
    const auto& game = report["game"];
    const float health = game["castle"]["health"]["current"].get<float>();
    EXPECT_LT(health, 100.0f) << "grabbed and struck";
    // Three strikes leave 70, whose remainder by 10 is 0; damage of another size, say 5, would
    // leave 65 and fail.
    EXPECT_EQ(std::fmod(health, 10.0f), 0.0f) << "10 a strike";
    // Assigned and not summed, so it stands for a single red group, the one of 5 that the last
    // check counts from.
    int lost = 0;
    for (const auto& group : game["groups"])
        if (group["kind"] == "Alien_Red") lost = group["size"].get<int>() - group["members"].get<int>();
    EXPECT_GT(lost, 0) << game.dump(2);
    // Each red alien pays 4 gold and 1 ruby.
    const int rubies = game["tank"]["rubies"].get<int>();
    EXPECT_GT(rubies, 0) << game.dump(2);
    // An alien may be lost without its reward reaching the tank, so rubies can be fewer than the
    // losses. With 2 rubies the gold must be exactly 8, which also rules out gold from elsewhere.
    EXPECT_LE(rubies, lost);
    EXPECT_EQ(game["tank"]["gold"].get<int>(), 4 * rubies);
    EXPECT_EQ(game["units"]["Alien_Red"].get<int>(), 5 - lost);
}

}  // namespace

#endif
