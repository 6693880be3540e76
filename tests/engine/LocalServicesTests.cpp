#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalEventAnalytics.h"
#include "engine/services/LocalKeyedAnalytics.h"
#include "engine/services/LocalServices.h"
#include "engine/services/LocalSocialService.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"

namespace {

using engine::AdEventKind;
using engine::AdPlacement;
using enginetests::ReadFile;
using enginetests::TempDirectory;

constexpr const char* kUnit = "0123456789abcdef";

// The lines of services.log, parsed; a line that is not JSON fails the test.
std::vector<nlohmann::json> LogLines(const TempDirectory& dir) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadFile(dir / engine::LocalServices::kLogFileName));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_TRUE(lines.back().is_object()) << line;
    }
    return lines;
}

// The names of the logged calls and events of one service, in order.
std::vector<std::string> Logged(const TempDirectory& dir, const std::string& service) {
    std::vector<std::string> names;
    for (const nlohmann::json& line : LogLines(dir))
        if (line.value("service", "") == service)
            names.push_back(line.contains("call") ? line["call"].get<std::string>()
                                                  : "event " + line["event"].get<std::string>());
    return names;
}

// A test world with the local services on top of the recording ones, logging into a temp folder,
// and every ad event of both placements written down as "placement: event".
struct LocalWorld {
    TempDirectory dir;
    engine::testing::World world;
    engine::LocalServices services;
    std::vector<std::string> heard;

    explicit LocalWorld(const std::string& settings = "") {
        if (!settings.empty()) dir.Write(engine::LocalServices::kSettingsFileName, settings);
        services = engine::LocalServices::Install(world.engine(), dir.Path());
        for (AdPlacement p : {AdPlacement::Interstitial, AdPlacement::Rewarded}) {
            const std::string name = engine::AdPlacementName(p);
            auto& e = services.ads->Events(p);
            auto note = [this, name](const char* what) { heard.push_back(name + ": " + what); };
            e.Loaded.Add([note](const std::string&, const engine::AdInfo&) { note("loaded"); });
            e.LoadFailed.Add([note](const std::string&, const engine::AdErrorInfo& error) {
                note((std::string("load failed ") + engine::AdErrorCodeName(error.code)).c_str());
            });
            e.Displayed.Add([note](const std::string&, const engine::AdInfo&) { note("displayed"); });
            e.DisplayFailed.Add([note](const std::string&, const engine::AdErrorInfo& error, const engine::AdInfo&) {
                note((std::string("display failed ") + engine::AdErrorCodeName(error.code)).c_str());
            });
            e.Hidden.Add([note](const std::string&, const engine::AdInfo&) { note("hidden"); });
            e.RewardReceived.Add(
                [note](const std::string&, const engine::AdReward&, const engine::AdInfo&) { note("reward"); });
            e.RevenuePaid.Add([note](const std::string&, const engine::AdInfo&) { note("revenue"); });
        }
    }

    // Initialises the service and loads one ad of the placement, a frame for each answer.
    void Ready(AdPlacement placement) {
        services.ads->InitializeSdk();
        services.ads->LoadAd(placement, kUnit);
        world.Frame();
    }
};

// A completed placeholder ad: the overlay covers the screen for its span of real time, then the
// events come in the order the game expects and the overlay goes; everything is in the log, in order.
TEST(LocalAdMediation, ACompletedAdRaisesItsEventsInOrderAndLeavesNoOverlay) {
    LocalWorld w(R"({"adSeconds": 2})");
    w.Ready(AdPlacement::Rewarded);
    ASSERT_TRUE(w.services.ads->IsInitialized());
    ASSERT_TRUE(w.services.ads->IsAdReady(AdPlacement::Rewarded, kUnit));
    w.services.ads->ShowAd(AdPlacement::Rewarded, kUnit);
    EXPECT_FALSE(w.services.ads->IsAdReady(AdPlacement::Rewarded, kUnit));
    w.world.Frame();
    ASSERT_NE(w.world.engine().Find(engine::LocalAdMediation::kOverlayName), nullptr);
    EXPECT_NE(engine::testing::UiDriver(w.world).FindTextContaining("Advertisement"), nullptr);
    w.world.Seconds(1.9f);
    EXPECT_TRUE(w.services.ads->IsShowing());
    w.world.Seconds(0.2f);
    EXPECT_FALSE(w.services.ads->IsShowing());
    w.world.Frame();
    EXPECT_EQ(w.world.engine().Find(engine::LocalAdMediation::kOverlayName), nullptr);
    EXPECT_EQ(w.heard, (std::vector<std::string>{"rewarded: loaded", "rewarded: displayed", "rewarded: reward",
                                                 "rewarded: revenue", "rewarded: hidden"}));
    EXPECT_EQ(
        Logged(w.dir, "ads"),
        (std::vector<std::string>{"InitializeSdk", "LoadAd", "event initialized", "event loaded", "ShowAd",
                                  "event displayed", "event reward received", "event revenue paid", "event hidden"}));
}

// Closing the placeholder early (its close button) hides it with no reward and no revenue; an
// interstitial that runs its span pays and hides without a reward.
TEST(LocalAdMediation, ClosedEarlyItIsOnlyHiddenAndAnInterstitialNeverRewards) {
    {
        LocalWorld w;
        w.Ready(AdPlacement::Rewarded);
        w.services.ads->ShowAd(AdPlacement::Rewarded, kUnit);
        w.world.Frames(2);
        engine::GameObject* close = w.world.engine().Find(engine::LocalAdMediation::kCloseButtonName);
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(engine::testing::UiDriver(w.world).Click(close));
        w.world.Frame();
        EXPECT_FALSE(w.services.ads->IsShowing());
        EXPECT_EQ(w.heard, (std::vector<std::string>{"rewarded: loaded", "rewarded: displayed", "rewarded: hidden"}));
    }
    {
        LocalWorld w(R"({"adSeconds": 1})");
        w.Ready(AdPlacement::Interstitial);
        w.services.ads->ShowAd(AdPlacement::Interstitial, kUnit);
        w.world.Seconds(1.1f);
        EXPECT_EQ(w.heard, (std::vector<std::string>{"interstitial: loaded", "interstitial: displayed",
                                                     "interstitial: revenue", "interstitial: hidden"}));
    }
}

// Loads fail with the scripted codes first, then succeed; a show with nothing loaded, or over another
// ad, fails to display with the matching code.
TEST(LocalAdMediation, ScriptedLoadFailuresComeFirstAndAShowWithoutAnAdFails) {
    LocalWorld w(R"({"rewarded": {"loadFailures": ["NoFill", "NetworkTimeout"]}})");
    w.services.ads->InitializeSdk();
    for (int i = 0; i < 3; ++i) {
        w.services.ads->LoadAd(AdPlacement::Rewarded, kUnit);
        w.world.Frame();
    }
    w.services.ads->ShowAd(AdPlacement::Interstitial, kUnit);
    w.services.ads->ShowAd(AdPlacement::Rewarded, kUnit);
    w.services.ads->ShowAd(AdPlacement::Rewarded, kUnit);
    w.world.Frame();
    EXPECT_EQ(w.heard,
              (std::vector<std::string>{"rewarded: load failed NoFill", "rewarded: load failed NetworkTimeout",
                                        "rewarded: loaded", "interstitial: display failed FullscreenAdNotReady",
                                        "rewarded: displayed", "rewarded: display failed FullscreenAdAlreadyShowing"}));
}

// A settings file the services cannot use is a warning naming it, and the defaults; each bad member
// falls back alone.
TEST(LocalServiceSettings, ABadFileOrMemberWarnsAndKeepsTheDefault) {
    const struct {
        const char* text;
        float adSeconds;
        size_t rewardedFailures;
        int warnings;
    } kCases[] = {
        {R"({"adSeconds": 3, "rewarded": {"loadFailures": ["NoFill"]}})", 3.0f, 1, 0},
        {"not json", 5.0f, 0, 1},
        {"[1, 2]", 5.0f, 0, 1},
        {R"({"adSeconds": 1e999})", 5.0f, 0, 1},
        {R"({"adSeconds": -1, "rewarded": {"loadFailures": ["NoFill"]}})", 5.0f, 1, 1},
        {R"({"adSeconds": "5", "dependencyStatus": "Sometimes"})", 5.0f, 0, 2},
        {R"({"rewarded": {"loadFailures": ["NoFill", "Nope"]}})", 5.0f, 0, 1},
    };
    for (const auto& c : kCases) {
        TempDirectory dir;
        engine::testing::World world;
        dir.Write("services.json", c.text);
        const auto settings = engine::LocalServiceSettings::Read(dir / "services.json");
        EXPECT_FLOAT_EQ(settings.adSeconds, c.adSeconds) << c.text;
        EXPECT_EQ(settings.loadFailures[1].size(), c.rewardedFailures) << c.text;
        EXPECT_EQ(world.WarningCount(), c.warnings) << c.text;
        if (c.warnings > 0) {
            EXPECT_TRUE(world.Logged(engine::LogType::Warning, "services.json")) << c.text;
        }
    }
}

// The analytics and social services answer on a later frame and write one JSON line per call; the
// application key never appears in the clear, and a name with a bad byte still makes a valid line.
TEST(LocalAnalytics, EveryCallIsOneLineAndTheKeyIsMasked) {
    LocalWorld w(R"({"dependencyStatus": "UnavailableMissing"})");
    const std::string key = "7d3f0b2e-91c4-4a6e-b58d-2c0e9f4a1b63";
    w.services.keyedAnalytics->Activate({key, false});
    w.services.keyedAnalytics->ReportEvent("ADVOffer", R"({"OnClick":""})");
    std::vector<engine::DependencyStatus> answers;
    w.services.eventAnalytics->CheckAndFixDependencies([&](engine::DependencyStatus s) { answers.push_back(s); });
    w.services.eventAnalytics->LogEvent("ad_impression", {{"ad_source", std::string("net")}, {"value", 0.5}});
    bool initialized = false;
    w.services.social->Init([&] { initialized = true; }, {});
    w.services.social->LogAppEvent("bad \xff name");
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(initialized);
    w.world.Frame();
    EXPECT_EQ(answers, std::vector<engine::DependencyStatus>{engine::DependencyStatus::UnavailableMissing});
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(w.services.social->IsInitialized());

    const std::string log = ReadFile(w.dir / "services.log");
    EXPECT_EQ(log.find(key), std::string::npos);
    EXPECT_NE(log.find("1b63"), std::string::npos);
    const std::vector<nlohmann::json> lines = LogLines(w.dir);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1]["call"], "ReportEvent");
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json({{"OnClick", ""}}));
    EXPECT_EQ(lines[3]["name"], "ad_impression");
    EXPECT_EQ(lines[3]["parameters"]["value"], 0.5);
    EXPECT_EQ(Logged(w.dir, "social"), (std::vector<std::string>{"Init", "LogAppEvent", "event initialized"}));
}

}  // namespace
