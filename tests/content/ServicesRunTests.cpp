#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"
#include "engine/services/PlayerPrefs.h"

namespace {

using enginetests::ReadFile;
using enginetests::TempDirectory;

// The lines of the services log, parsed; a line that is not JSON fails the test.
std::vector<nlohmann::json> ServiceLog(const TempDirectory& dir) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadFile(dir / "prefs" / "services.log"));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_TRUE(lines.back().is_object()) << line;
    }
    return lines;
}

// Index of the first line after `from` that has the field with that value; -1 when none.
int Find(const std::vector<nlohmann::json>& lines, const char* field, const char* value, int from = -1) {
    for (int i = from + 1; i < int(lines.size()); ++i)
        if (lines[i].is_object() && lines[i].value(field, "") == value) return i;
    return -1;
}

// With the tutorial over, the offer comes 45 s into the run; a click plays the placeholder video under the pause,
// its reward lands in the tank, and services.log shows the offer, the impression and the revenue report.
TEST(ServicesRun, TheOfferPaysItsRewardIntoTheTankAndTheLogShowsTheAnalytics) {
    TempDirectory dir;
    contenttests::SeedPreference(dir, "QuestsSave", contenttests::kTutorialDone);
    // The offer's centre on a 1280x720 window (its canvas scales 1920x1080 down).
    const auto report = contenttests::RunHeadless(
        "0.1 key Return down\n1.0 key Return up\n46.0 pointer -1 down 153 333\n46.05 pointer -1 up 153 333\n", 53.0,
        dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["warnings"], 0) << report.dump(2);
    const auto& game = report["game"];
    EXPECT_EQ(game["tank"]["gold"], 25) << game.dump(2);
    EXPECT_EQ(game["music"], "calm");
    EXPECT_FALSE(game["ads"]["playing"].get<bool>());

    const std::vector<nlohmann::json> log = ServiceLog(dir);
    const int offer = Find(log, "name", "ADVOffer");
    ASSERT_GE(offer, 0) << ReadFile(dir / "prefs" / "services.log");
    EXPECT_EQ(log[offer]["parameters"], nlohmann::json({{"OnClick", ""}}));
    const int shown = Find(log, "call", "ShowAd", offer);
    const int displayed = Find(log, "event", "displayed", shown);
    const int reward = Find(log, "event", "reward received", displayed);
    const int revenue = Find(log, "event", "revenue paid", reward);
    const int impression = Find(log, "name", "ad_impression", revenue);
    const int report2 = Find(log, "call", "ReportAdRevenue", revenue);
    const int hidden = Find(log, "event", "hidden", revenue);
    for (int at : {shown, displayed, reward, revenue, impression, report2, hidden}) EXPECT_GT(at, offer);
    EXPECT_EQ(log[impression]["parameters"]["currency"], "USD");
    EXPECT_EQ(log[report2]["adType"], "Rewarded");
    // The placeholder plays for its five seconds of real time.
    EXPECT_NEAR(log[hidden]["time"].get<double>() - log[shown]["time"].get<double>(), 5.0, 0.05);
    // The application key never shows in the clear.
    EXPECT_EQ(ReadFile(dir / "prefs" / "services.log").find("7d3f0b2e-91c4"), std::string::npos);
}

// The plants straight ahead regrow on kept timers: eaten in one run, they are still regrowing when
// the program starts again on the same data dir, counted from when they were eaten; with the stored
// starts moved 50 s back (as if the program had been closed that long) the 40 s ones are back at
// start-up and the 90 s ones have about 40 s left.
TEST(ServicesRun, ARegrowingPlantsStartSurvivesClosingTheProgram) {
    TempDirectory dir;
    const auto first = contenttests::RunHeadless("0.5 key W down\n3.0 key W up\n", 4.0, dir);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["errors"], 0) << first.dump(2);
    std::vector<nlohmann::json> kept;
    for (const auto& timer : first["game"]["recovery"])
        if (timer.contains("key")) kept.push_back(timer);
    ASSERT_EQ(kept.size(), 4u) << first["game"]["recovery"].dump(2);
    for (const auto& timer : kept) ASSERT_TRUE(timer["running"].get<bool>()) << timer.dump();

    {
        ASSERT_TRUE(engine::PlayerPrefs::OpenFile(dir / "prefs" / "prefs.sqlite"));
        for (const auto& timer : kept) {
            const std::string key = timer["key"];
            ASSERT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
            const int64_t start = std::stoll(engine::PlayerPrefs::GetString(key));
            engine::PlayerPrefs::SetString(key, std::to_string(start - int64_t(50) * 10000000));
        }
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Reset();
    }

    const auto second = contenttests::RunHeadless("", 1.0, dir);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["errors"], 0) << second.dump(2);
    int back = 0, regrowing = 0;
    for (const auto& timer : second["game"]["recovery"]) {
        if (!timer.contains("key")) continue;
        bool known = false;
        for (const auto& before : kept) known = known || before["key"] == timer["key"];
        EXPECT_TRUE(known) << timer.dump();
        if (!timer["running"].get<bool>()) {
            ++back;
            continue;
        }
        ++regrowing;
        EXPECT_GT(timer["remaining"].get<double>(), 35.0) << timer.dump();
        EXPECT_LT(timer["remaining"].get<double>(), 45.0) << timer.dump();
    }
    EXPECT_EQ(back, 2);
    EXPECT_EQ(regrowing, 2);
    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(dir / "prefs" / "prefs.sqlite"));
    int stored = 0;
    for (const auto& timer : kept) stored += engine::PlayerPrefs::HasKey(timer["key"].get<std::string>());
    engine::PlayerPrefs::Reset();
    EXPECT_EQ(stored, 2);
}

}  // namespace

#endif
