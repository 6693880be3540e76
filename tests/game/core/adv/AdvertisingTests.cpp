#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/RecordingAdMediation.h"
#include "engine/services/RecordingEventAnalytics.h"
#include "engine/services/RecordingKeyedAnalytics.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/adv/ButtonADVBonus.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/sound/MusicManager.h"

namespace {

using engine::AdEventKind;
using engine::AdPlacement;
using Step = engine::RecordingAdMediation::Step;
using State = game::MusicManager::MusicState;
using game::ADS_Manager;

// The pause, the music, the ad manager with its offer button, and a player castle whose tank takes
// what the offer pays; the ad service has started and loaded one ad of each kind.
struct AdWorld {
    // Before the world, which may still report to them while it is torn down.
    game::CurrencyCost paid;
    std::vector<bool> pauses;
    engine::testing::World world;
    engine::RecordingAdMediation& ads = *world.services().ads;
    game::GameCicle* pause = nullptr;
    game::MusicManager* music = nullptr;
    ADS_Manager* manager = nullptr;
    game::ButtonADVBonus* offer = nullptr;
    engine::Button* button = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* amount = nullptr;

    explicit AdWorld(std::function<void(AdWorld&)> beforeStart = {}, float frameTime = 0.02f)
        : world(engine::testing::WorldOptions{.frameTime = frameTime}) {
        pause = world.Create("GameCicle")->AddComponent<game::GameCicle>();
        pause->Pause.Add([this](bool paused) { pauses.push_back(paused); });
        engine::GameObject* m = world.Create("Music");
        m->SetActive(false);
        music = m->AddComponent<game::MusicManager>();
        music->menuMusic = engine::AudioClip::Tone("menu", 220.0f, 5.0f);
        music->calmGameMusic = engine::AudioClip::Tone("calm", 330.0f, 5.0f);
        music->loseMusic = engine::AudioClip::Tone("lose", 110.0f, 5.0f);
        m->SetActive(true);

        auto* castle = world.Create("PlayerCastle")->AddComponent<game::PlayerCastle>();
        castle->AddResources.Add([this](const game::CurrencyCost& cost) { paid = paid + cost; });

        engine::GameObject* canvas = world.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = canvas->AddChild("Offer");
        engine::RectTransform::Of(holder)->SetSizeDelta({300, 120});
        offer = holder->AddComponent<game::ButtonADVBonus>();
        offer->cost = game::CurrencyCost(0, 5, 2);
        engine::GameObject* buttonObject = holder->AddChild("Button");
        engine::RectTransform::Of(buttonObject)->SetSizeDelta({300, 120});
        buttonObject->AddComponent<engine::Image>();
        button = buttonObject->AddComponent<engine::Button>();
        engine::GameObject* icon = buttonObject->AddChild("Icon");
        offer->_IconCost = icon->AddComponent<engine::Image>();
        amount = buttonObject->AddChild("Amount")->AddComponent<engine::Text>();
        countdown = buttonObject->AddChild("Timer")->AddComponent<engine::Text>();
        offer->_button = button;
        offer->_costText = amount;
        offer->_timer = countdown;
        offer->timerSlider = buttonObject->AddChild("Slider")->AddComponent<engine::Slider>();
        buttonObject->SetActive(false);

        if (beforeStart) beforeStart(*this);
        manager = world.Create("ADS")->AddComponent<ADS_Manager>();
        manager->buttonADVBonus = offer;
        world.Frames(3);
    }

    bool offering() const { return button->gameObject()->activeSelf(); }
    // Plays a rewarded video; the outcomes heard so far.
    std::vector<bool>& Reward(std::vector<bool>& heard) {
        manager->RewardedVideoShowing([&heard](bool earned) { heard.push_back(earned); });
        return heard;
    }
    // Steps until no ad is in flight (at most the given seconds).
    void UntilAdEnds(float seconds = 5.0f) {
        for (int i = 0; i < int(seconds / world.frameTime()) && manager->IsAdPlaying(); ++i) world.Frame();
    }
};

// Armed, the offer shows 45 s of game time later with the reward's first positive currency and an 8 s
// countdown ticking 8 ... 1 once a second; it hides after 8 s and shows again 45 s after that.
TEST(AdvertisingAlgorithm, TheOfferComesAfter45SecondsAndCountsDownEight) {
    AdWorld w;
    w.manager->StartAdvertisingAlgorithm();
    w.world.Seconds(44.9f);
    EXPECT_FALSE(w.offering());
    w.world.Seconds(0.15f);
    ASSERT_TRUE(w.offering());
    EXPECT_EQ(w.amount->text, "5");
    std::vector<std::string> shown{w.countdown->text};
    float shownFor = 0.0f;
    while (w.offering() && shownFor < 20.0f) {
        w.world.Frame();
        shownFor += w.world.frameTime();
        if (w.offering() && w.countdown->text != shown.back()) shown.push_back(w.countdown->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_NEAR(shownFor, 8.0f, 0.1f);
    w.world.Seconds(44.8f);
    EXPECT_FALSE(w.offering());
    w.world.Seconds(0.3f);
    EXPECT_TRUE(w.offering());
    EXPECT_EQ(w.ads.Count("ShowAd"), 0);
}

// Every 300 s of game time a rewarded video plays by itself, unless an ad started less than 300 s
// before; then the timer runs another 300 s.
TEST(AdvertisingAlgorithm, AForcedAdPlaysEvery300SecondsWithTheLeastGapBetweenAds) {
    // Long spans of game time, in coarse frames.
    constexpr float kFrame = 0.1f;
    {
        AdWorld w({}, kFrame);
        w.manager->StartAdvertisingAlgorithm();
        w.world.Seconds(299.8f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 0);
        w.world.Seconds(0.3f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 1);
        w.UntilAdEnds();
        w.world.Seconds(299.5f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 1);
        w.world.Seconds(1.0f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 2);
    }
    {
        AdWorld w({}, kFrame);
        w.manager->StartAdvertisingAlgorithm();
        w.world.Seconds(100.0f);
        std::vector<bool> heard;
        w.Reward(heard);
        w.UntilAdEnds();
        ASSERT_EQ(heard, std::vector<bool>{true});
        // The forced check near 300 s finds an ad 200 s ago and waits on; the next one plays.
        w.world.Seconds(499.0f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 1);
        w.world.Seconds(2.0f);
        EXPECT_EQ(w.ads.Count("ShowAd", AdPlacement::Rewarded), 2);
    }
}

// Failed loads retry after 2, 4, 8 and 16 s (and at most 64); a load that succeeds resets the count,
// so the next failure waits 2 s again.
TEST(AdsManager, FailedLoadsRetryAfterGrowingDelays) {
    using engine::AdErrorCode;
    AdWorld w([](AdWorld& fresh) {
        fresh.ads.ScriptLoads(AdPlacement::Interstitial,
                              {AdErrorCode::NoFill, AdErrorCode::NoFill, AdErrorCode::NoFill, AdErrorCode::NetworkError,
                               std::nullopt, AdErrorCode::NoFill});
    });
    std::vector<float> loadTimes;
    auto record = [&](float seconds) {
        for (int i = 0; i < int(seconds / w.world.frameTime()); ++i) {
            const int before = w.ads.Count("LoadAd", AdPlacement::Interstitial);
            w.world.Frame();
            if (w.ads.Count("LoadAd", AdPlacement::Interstitial) > before) loadTimes.push_back(engine::Time::time());
        }
    };
    loadTimes.push_back(0.0f);
    record(40.0f);
    ASSERT_EQ(loadTimes.size(), 5u);
    const float gaps[] = {2, 4, 8, 16};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], gaps[i] + 0.02f, 0.05f) << i;
    EXPECT_EQ(w.manager->interstitialRetryAttempt, 0);
    w.ads.Fire(AdPlacement::Interstitial, AdEventKind::Hidden, ADS_Manager::InterstitialAdUnitId);
    loadTimes = {engine::Time::time()};
    record(3.0f);
    ASSERT_EQ(loadTimes.size(), 2u);
    EXPECT_NEAR(loadTimes[1] - loadTimes[0], 2.0f + 0.02f, 0.05f);
}

// Each order of events a shown ad may give ends in one outcome, paid once, with the game resumed:
// none at all included (it times out), a reward just after "hidden", and the interstitial's
// payment before its close.
TEST(AdsManager, EachOutcomeOrderGivesOneOutcomeAndResumes) {
    const struct {
        const char* name;
        AdPlacement placement;
        std::vector<Step> steps;
        bool earned;
    } kCases[] = {
        {"played through",
         AdPlacement::Rewarded,
         {{AdEventKind::Displayed, 1},
          {AdEventKind::RewardReceived, 3},
          {AdEventKind::RevenuePaid, 3},
          {AdEventKind::Hidden, 3}},
         true},
        {"reward after hidden",
         AdPlacement::Rewarded,
         {{AdEventKind::Hidden, 2}, {AdEventKind::RewardReceived, 4}},
         true},
        {"reward, never hidden", AdPlacement::Rewarded, {{AdEventKind::RewardReceived, 2}}, true},
        {"closed early", AdPlacement::Rewarded, {{AdEventKind::Displayed, 1}, {AdEventKind::Hidden, 5}}, false},
        {"display failed", AdPlacement::Rewarded, {{AdEventKind::DisplayFailed, 1}}, false},
        {"no event at all", AdPlacement::Rewarded, {}, false},
        {"interstitial paid then closed",
         AdPlacement::Interstitial,
         {{AdEventKind::RevenuePaid, 2}, {AdEventKind::Hidden, 2}},
         true},
        {"interstitial closed", AdPlacement::Interstitial, {{AdEventKind::Hidden, 2}}, false},
    };
    for (const auto& c : kCases) {
        AdWorld w;
        w.manager->outcomeTimeout = 30.0f;
        w.ads.ScriptShow(c.placement, c.steps);
        std::vector<bool> heard;
        auto note = [&heard](bool earned) { heard.push_back(earned); };
        if (c.placement == AdPlacement::Rewarded)
            w.manager->RewardedVideoShowing(note);
        else
            w.manager->ShowInterstitialADC(note);
        EXPECT_TRUE(w.pause->pauseStatus) << c.name;
        w.UntilAdEnds(40.0f);
        w.world.Seconds(2.0f);
        EXPECT_EQ(heard, std::vector<bool>{c.earned}) << c.name;
        EXPECT_FALSE(w.pause->pauseStatus) << c.name;
        EXPECT_EQ(w.pauses, (std::vector<bool>{true, false})) << c.name;
        EXPECT_EQ(w.world.Logged(engine::LogType::Warning, "No outcome"), c.steps.empty()) << c.name;
    }
}

// With nothing loaded, both placements report failure at once, ask for a load and never pause.
TEST(AdsManager, WithNoAdReadyBothPlacementsFailWithoutPausing) {
    AdWorld w([](AdWorld& fresh) {
        fresh.ads.ScriptLoads(AdPlacement::Interstitial, {engine::AdErrorCode::NoFill});
        fresh.ads.ScriptLoads(AdPlacement::Rewarded, {engine::AdErrorCode::NoFill});
    });
    std::vector<bool> heard;
    w.manager->ShowInterstitialADC([&heard](bool ok) { heard.push_back(ok); });
    w.Reward(heard);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_TRUE(w.pauses.empty());
    EXPECT_EQ(w.ads.Count("ShowAd"), 0);
    EXPECT_EQ(w.ads.Count("LoadAd", AdPlacement::Interstitial), 2);
    EXPECT_EQ(w.ads.Count("LoadAd", AdPlacement::Rewarded), 2);
}

// An ad pauses the game and stops the music; its end resumes the game with the track that played. A
// modal screen that paused before the ad stays paused, with its menu track.
TEST(AdsManager, AnAdPausesAndSilencesAndPutsBackWhatItFound) {
    // The lose panel's track too: a forced ad while the castle lies dead ends on the lose track.
    for (State playing : {State::Calm, State::Lose}) {
        AdWorld w;
        if (playing == State::Calm) w.music->PlayCalmMusic();
        if (playing == State::Lose) w.music->PlayLoseMusic();
        w.world.Seconds(4.0f);
        std::vector<bool> heard;
        w.Reward(heard);
        EXPECT_TRUE(w.pause->pauseStatus);
        EXPECT_EQ(w.music->currentState, State::None);
        w.UntilAdEnds();
        EXPECT_FALSE(w.pause->pauseStatus);
        EXPECT_EQ(w.music->currentState, playing);
    }
    // A restart under a forced ad asks for the calm track; the ad's end keeps it.
    {
        AdWorld w;
        w.music->PlayLoseMusic();
        std::vector<bool> heard;
        w.Reward(heard);
        w.music->ResetMusicPosition(game::MusicType::Calm);
        w.music->PlayCalmMusic();
        w.UntilAdEnds();
        EXPECT_EQ(w.music->currentState, State::Calm);
    }
    {
        AdWorld w;
        w.pause->StartPauseGame();
        EXPECT_EQ(w.music->currentState, State::Menu);
        std::vector<bool> heard;
        w.Reward(heard);
        EXPECT_EQ(w.music->currentState, State::None);
        w.UntilAdEnds();
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_TRUE(w.pause->pauseStatus);
        EXPECT_EQ(w.music->currentState, State::Menu);
        EXPECT_EQ(w.pauses, std::vector<bool>{true});
    }
}

// A second request while an ad plays (the forced ad during an offer ad) is answered false at once
// and leaves the first alone: one show, one outcome each, one resume.
TEST(AdsManager, ASecondRequestDuringAnAdGetsFalseAndTheFirstGoesOn) {
    AdWorld w;
    w.ads.ScriptShow(AdPlacement::Rewarded,
                     {{AdEventKind::Displayed, 1}, {AdEventKind::RewardReceived, 10}, {AdEventKind::Hidden, 10}});
    std::vector<bool> offer, forced;
    w.Reward(offer);
    w.world.Frames(3);
    w.Reward(forced);
    EXPECT_EQ(forced, std::vector<bool>{false});
    EXPECT_TRUE(w.pause->pauseStatus);
    w.UntilAdEnds();
    EXPECT_EQ(offer, std::vector<bool>{true});
    EXPECT_EQ(forced, std::vector<bool>{false});
    EXPECT_EQ(w.ads.Count("ShowAd"), 1);
    EXPECT_EQ(w.pauses, (std::vector<bool>{true, false}));
}

// A manager destroyed while its ad plays takes the ad's pause with it.
TEST(AdsManager, DestroyedDuringAnAdItLeavesTheGameRunning) {
    AdWorld w;
    w.ads.ScriptShow(AdPlacement::Rewarded, {});
    std::vector<bool> heard;
    w.Reward(heard);
    w.world.Frames(2);
    ASSERT_TRUE(w.pause->pauseStatus);
    engine::Destroy(w.manager->gameObject());
    w.world.Frames(2);
    EXPECT_FALSE(w.pause->pauseStatus);
    EXPECT_EQ(ADS_Manager::Instance, nullptr);
}

// Every paid impression goes to both analytics services: "ad_impression" with its six parameters in
// order, and an ad-revenue report whose ad kind follows the format.
TEST(AdsManager, RevenueReachesBothAnalyticsServices) {
    AdWorld w;
    std::vector<bool> heard;
    w.Reward(heard);
    w.UntilAdEnds();
    const auto& impressions = w.world.services().eventAnalytics->events;
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : impressions[0].parameters) names.push_back(p.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(impressions[0].parameters[1].value), "TestNetwork");
    EXPECT_EQ(std::get<std::string>(impressions[0].parameters[2].value), ADS_Manager::RewardedAdUnitId);
    EXPECT_DOUBLE_EQ(std::get<double>(impressions[0].parameters[4].value), 0.015);
    EXPECT_EQ(std::get<std::string>(impressions[0].parameters[5].value), "USD");
    const auto& revenues = w.world.services().keyedAnalytics->revenues;
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(revenues[0].amount, 0.015);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].adUnitId, ADS_Manager::RewardedAdUnitId);
    EXPECT_EQ(revenues[0].adUnitName, ADS_Manager::RewardedAdUnitId);
    EXPECT_EQ(revenues[0].precision, "publisher_defined");
    EXPECT_EQ(revenues[0].payload.at("network_placement"), "test_placement");
    EXPECT_EQ(revenues[0].payload.at("creative_id"), "creative-1");

    const struct {
        const char* format;
        engine::AdKind kind;
    } kFormats[] = {
        {"BANNER", engine::AdKind::Banner},     {"Interstitial", engine::AdKind::Interstitial},
        {"REWARDED", engine::AdKind::Rewarded}, {"rewarded_interstitial", engine::AdKind::Rewarded},
        {"native", engine::AdKind::Native},     {"MREC", engine::AdKind::Mrec},
        {"INTER", engine::AdKind::Other},       {"", engine::AdKind::Other},
    };
    for (const auto& f : kFormats) {
        w.ads.info.adFormat = f.format;
        w.ads.info.networkPlacement.clear();
        w.ads.Fire(AdPlacement::Interstitial, AdEventKind::RevenuePaid, ADS_Manager::InterstitialAdUnitId);
        EXPECT_EQ(revenues.back().adType, f.kind) << f.format;
        EXPECT_EQ(revenues.back().payload.at("network_placement"), "") << f.format;
    }
    EXPECT_EQ(impressions.size(), 1u + std::size(kFormats));
}

// A tap on the offer reports "ADVOffer", hides it and plays the video; a completed one pays the reward
// into the tank once. With no video ready nothing is paid, nothing pauses, and the offer comes back.
TEST(ButtonADVBonus, ATapReportsTheOfferAndACompletedVideoPaysTheTank) {
    {
        AdWorld w;
        w.manager->StartAdvertisingAlgorithm();
        w.world.Seconds(45.2f);
        ASSERT_TRUE(w.offering());
        EXPECT_TRUE(engine::testing::UiDriver(w.world).Click(w.button));
        EXPECT_FALSE(w.offering());
        const auto& events = w.world.services().keyedAnalytics->events;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "ADVOffer");
        EXPECT_EQ(events[0].second, R"({"OnClick":""})");
        w.UntilAdEnds();
        w.world.Seconds(1.0f);
        EXPECT_EQ(w.paid, game::CurrencyCost(0, 5, 2));
    }
    {
        AdWorld w([](AdWorld& fresh) {
            fresh.ads.ScriptLoads(AdPlacement::Rewarded,
                                  std::vector<std::optional<engine::AdErrorCode>>(10, engine::AdErrorCode::NoFill));
        });
        w.manager->StartAdvertisingAlgorithm();
        w.world.Seconds(45.2f);
        EXPECT_TRUE(engine::testing::UiDriver(w.world).Click(w.button));
        w.world.Seconds(1.0f);
        EXPECT_EQ(w.paid, game::CurrencyCost());
        EXPECT_TRUE(w.pauses.empty());
        w.world.Seconds(44.5f);
        EXPECT_TRUE(w.offering());
    }
}

}  // namespace
