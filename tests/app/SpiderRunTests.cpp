/*
 * Runs the castle program headless with scripted keys and checks the walking legs through its JSON
 * report, first in the spider prototype scene and then on the player's castle in the default
 * scene. RunWithTimeline writes the timeline, runs the program with a fixed seed and parses the
 * report. A null result means the run failed, so tests assert on it before reading any field.
 * Needs CASTLE_EXE.
 */
#include <gtest/gtest.h>

#include "CastleProgram.h"

#ifdef CASTLE_EXE
#include <string>

#include <nlohmann/json.hpp>

namespace {

using contenttests::RunProgram;
using enginetests::ReadFile;
using enginetests::TempDirectory;

// A headless run with a timeline; the report, or null (and a failure) when the program failed.
nlohmann::json RunWithTimeline(const std::string& arguments, const std::string& timeline, const TempDirectory& dir) {
    dir.Write("timeline.txt", timeline);
    const auto run =
        RunProgram("run --headless --data-dir prefs --seed 3 --input timeline.txt --report r.json " + arguments, dir);
    if (run.exitCode != 0) {
        // Records the failure without ending the test, since a fatal assertion can't be used in a
        // function that returns a value.
        ADD_FAILURE() << run.err;
        return nullptr;
    }
    return nlohmann::json::parse(ReadFile(dir / "r.json"));
}

TEST(SpiderPrototypeRun, TheBodyWalksItsLoopOnItsOwnWithItsFeetKeepingUp) {
    TempDirectory dir;
    // Keys change nothing here: the prototype walks by itself.
    const auto report = RunWithTimeline("--scene spider-prototype --seconds 6",
                                        "0.5 key W down\n2.0 key W up\n3.0 key L down\n3.1 key L up\n", dir);
    ASSERT_FALSE(report.is_null());
    EXPECT_EQ(report["scene"], "spider-prototype");
    EXPECT_EQ(report["errors"], 0) << report["errorMessages"].dump();
    EXPECT_EQ(report["warnings"], 0) << report["warningMessages"].dump();
    const auto& game = report["game"];
    EXPECT_FALSE(game.contains("castle")) << "no game in the prototype";
    ASSERT_TRUE(game.contains("spider")) << game.dump();
    const auto& spider = game["spider"];
    EXPECT_EQ(spider["legs"], 4);
    // Twelve units in the six seconds of the run, so about two per second.
    EXPECT_NEAR(spider["walked"].get<double>(), 12.0, 0.1);
    // One leg at a time, nine physics steps each: a steady walk of several steps a second.
    EXPECT_GT(spider["steps"].get<int>(), 20);
    EXPECT_LT(spider["farthestFoot"].get<double>(), 3.5) << "no foot left behind";

    // The same arguments walk the same walk.
    TempDirectory again;
    // Uses a second folder, so the preferences saved by the first run can't influence this one.
    const auto repeat = RunWithTimeline("--scene spider-prototype --seconds 6",
                                        "0.5 key W down\n2.0 key W up\n3.0 key L down\n3.1 key L up\n", again);
    ASSERT_FALSE(repeat.is_null());
    // Compares the whole spider object exactly, so the smallest difference in distance, steps or
    // feet counts as a failure.
    EXPECT_EQ(repeat["game"]["spider"], spider);
}

TEST(SpiderPrototypeRun, TheHelpNamesTheScenesAndAnUnknownOneStopsTheProgram) {
    TempDirectory dir;
    const auto help = RunProgram("--help", dir);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--scene NAME"), std::string::npos);
    EXPECT_NE(help.out.find("spider-prototype"), std::string::npos);
    const auto bad = RunProgram("run --headless --seconds 1 --data-dir prefs --scene spiders", dir);
    EXPECT_EQ(bad.exitCode, 2);
    // The message must repeat the rejected name and list the valid ones, so a new scene changes
    // this text as well.
    EXPECT_NE(bad.err.find("unknown scene 'spiders' (scenes: default, spider-prototype)"), std::string::npos)
        << bad.err;
}

TEST(SpiderChassisRun, TheLegsKeyPutsThePlayersCastleOnWalkingLegsInTheGame) {
    TempDirectory dir;
    // The keys follow one another: Return at 1.0, L at 1.5 for the legs, then W held from 2.0
    // until the run ends at 5.0, which leaves three seconds of walking.
    const auto report = RunWithTimeline("--seconds 5",
                                        "1.0 key Return down\n1.1 key Return up\n1.5 key L down\n1.6 key L up\n"
                                        "2.0 key W down\n5.0 key W up\n",
                                        dir);
    ASSERT_FALSE(report.is_null());
    EXPECT_EQ(report["scene"], "default");
    EXPECT_EQ(report["errors"], 0) << report["errorMessages"].dump();
    const auto& castle = report["game"]["castle"];
    // Tests only the start of the name, so whatever follows "Spider Legs" may vary.
    EXPECT_EQ(castle["chassis"].get<std::string>().rfind("Spider Legs", 0), 0u) << castle.dump();
    ASSERT_TRUE(castle.contains("legs")) << castle.dump();
    EXPECT_EQ(castle["legs"]["legs"], 6);
    EXPECT_GT(castle["legs"]["footprints"].get<int>(), 3);
    // Index 2 is the third coordinate, the one that grows as the castle drives ahead.
    EXPECT_GT(castle["position"][2].get<double>(), 5.0) << "walked forward";
    EXPECT_FALSE(castle["dead"].get<bool>());
}

}  // namespace

#endif
