/*
 * Plays one ad at a time and turns the mediation service's scattered events into a single
 * yes-or-no answer for the caller. PlayAd clears the outcome flags, pauses the game and shows the
 * ad; the event handlers only set flags, and the WaitForOutcome coroutine checks them once a
 * frame. When it sees an outcome or runs out of time, it undoes the pause, calls back and rearms
 * the timers. Those timers press the offer button or start a rewarded video through the same path.
 * Events are subscribed once the service reports it is initialized, and each placement then keeps
 * itself loaded.
 */
#include "game/core/adv/ADS_Manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/async/Async.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/KeyedAnalytics.h"
#include "engine/tween/Invoker.h"
#include "engine/tween/Tween.h"
#include "game/core/adv/ButtonADVBonus.h"
#include "game/core/gamecore/GameCicle.h"

namespace game {

ENGINE_STATIC_RESET(ADS_Manager::Instance);

using engine::AdPlacement;
using engine::Debug;

namespace {

// 2, 4, 8, 16, 32, then 64 seconds.
float RetryDelay(int32_t attempt) { return float(std::pow(2.0, std::min(6, std::max(0, attempt)))); }

// Letter case is ignored, so "REWARDED" and "rewarded" give the same kind. The lambda takes
// unsigned char because std::tolower is undefined for negative char values.
engine::AdKind AdKindOf(const std::string& format) {
    std::string lower = format;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "banner") return engine::AdKind::Banner;
    if (lower == "interstitial") return engine::AdKind::Interstitial;
    if (lower == "rewarded" || lower == "rewarded_interstitial") return engine::AdKind::Rewarded;
    if (lower == "native") return engine::AdKind::Native;
    if (lower == "mrec") return engine::AdKind::Mrec;
    return engine::AdKind::Other;
}

}  // namespace

// The first manager wins. A duplicate returns before touching Instance or asking to be kept across
// scenes.
void ADS_Manager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

// A duplicate must not subscribe, or events would be handled twice. The handler is added before
// InitializeSdk so that an initialization finishing at once is still heard.
void ADS_Manager::Start() {
    if (Instance != this) return;
    engine::AdMediation* ads = engine::AdMediation::Current();
    if (!ads) return;
    ads->Initialized.Add(this, &ADS_Manager::OnSdkInitialized);
    ads->InitializeSdk();
}

void ADS_Manager::OnDestroy() {
    // A duplicate going away must leave the real manager's Instance, timers and subscriptions
    // alone.
    if (Instance != this) return;
    Instance = nullptr;
    AdvAlgorithm.Kill();
    AdvNecessarily.Kill();
    // The flow dies with its owner; a pause it began must not outlive it.
    if (flowRunning) EndAdPause();
    if (engine::AdMediation* ads = engine::AdMediation::Current()) {
        ads->Initialized.RemoveAll(this);
        ads->Events(AdPlacement::Interstitial).RemoveAll(this);
        ads->Events(AdPlacement::Rewarded).RemoveAll(this);
    }
}

void ADS_Manager::OnSdkInitialized() {
    Debug::Log("Ad mediation initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// Handlers go on before the first load, so even an immediate result reaches them.
void ADS_Manager::InitializeInterstitialAds() {
    engine::AdMediation* ads = engine::AdMediation::Current();
    if (!ads) return;
    engine::AdPlacementEvents& events = ads->Events(AdPlacement::Interstitial);
    events.Loaded.Add(this, &ADS_Manager::OnInterstitialLoadedEvent);
    events.LoadFailed.Add(this, &ADS_Manager::OnInterstitialLoadFailedEvent);
    events.DisplayFailed.Add(this, &ADS_Manager::OnInterstitialDisplayFailedEvent);
    events.Hidden.Add(this, &ADS_Manager::OnInterstitialHiddenEvent);
    events.RevenuePaid.Add(this, &ADS_Manager::OnInterstitialRevenuePaidEvent);
    LoadInterstitial();
}

void ADS_Manager::InitializeRewardedAds() {
    engine::AdMediation* ads = engine::AdMediation::Current();
    if (!ads) return;
    engine::AdPlacementEvents& events = ads->Events(AdPlacement::Rewarded);
    events.Loaded.Add(this, &ADS_Manager::OnRewardedAdLoadedEvent);
    events.LoadFailed.Add(this, &ADS_Manager::OnRewardedAdLoadFailedEvent);
    events.DisplayFailed.Add(this, &ADS_Manager::OnRewardedAdDisplayFailedEvent);
    events.Displayed.Add(this, &ADS_Manager::OnRewardedAdDisplayedEvent);
    events.Clicked.Add(this, &ADS_Manager::OnRewardedAdClickedEvent);
    events.Hidden.Add(this, &ADS_Manager::OnRewardedAdHiddenEvent);
    events.RewardReceived.Add(this, &ADS_Manager::OnRewardedAdReceivedRewardEvent);
    events.RevenuePaid.Add(this, &ADS_Manager::OnRewardedAdRevenuePaidEvent);
    LoadRewardedAd();
}

void ADS_Manager::LoadInterstitial() {
    if (engine::AdMediation* ads = engine::AdMediation::Current())
        ads->LoadAd(AdPlacement::Interstitial, InterstitialAdUnitId);
}

void ADS_Manager::LoadRewardedAd() {
    if (engine::AdMediation* ads = engine::AdMediation::Current()) ads->LoadAd(AdPlacement::Rewarded, RewardedAdUnitId);
}

void ADS_Manager::OnInterstitialLoadedEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Interstitial loaded");
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    interstitialRetryAttempt = 0;
}

void ADS_Manager::OnInterstitialLoadFailedEvent(const std::string&, const engine::AdErrorInfo& errorInfo) {
    Debug::LogWarning(std::string("Interstitial failed to load with error code: ") +
                      engine::AdErrorCodeName(errorInfo.code));
    ++interstitialRetryAttempt;
    // The failure is already counted, so the first retry waits 2 seconds, the second 4, and the
    // sixth and later ones 64.
    engine::Invoker::Invoke(this, "LoadInterstitial", RetryDelay(interstitialRetryAttempt),
                            [this] { LoadInterstitial(); });
    result = false;
    endShow = true;
}

// Since hiddenSeen stays false, the wait ends at its next check without a grace period, and the
// caller hears false. The next ad is requested straight away.
void ADS_Manager::OnInterstitialDisplayFailedEvent(const std::string&, const engine::AdErrorInfo& errorInfo,
                                                   const engine::AdInfo&) {
    Debug::LogWarning(std::string("Interstitial failed to display with error code: ") +
                      engine::AdErrorCodeName(errorInfo.code));
    LoadInterstitial();
    result = false;
    endShow = true;
}

// For an interstitial hiddenSeen adds no waiting. If no payment has arrived by the next check, the
// result is still the false set by PlayAd.
void ADS_Manager::OnInterstitialHiddenEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Interstitial dismissed");
    LoadInterstitial();
    // An ad that paid and was then closed was shown: the close keeps the outcome the payment set.
    hiddenSeen = true;
    endShow = true;
}

// Interstitials have no reward event, so the paid impression is what turns their outcome true.
void ADS_Manager::OnInterstitialRevenuePaidEvent(const std::string&, const engine::AdInfo& adInfo) {
    Debug::Log("Interstitial revenue paid");
    result = true;
    endShow = true;
    TrackAdRevenue(adInfo);
}

void ADS_Manager::OnRewardedAdLoadedEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void ADS_Manager::OnRewardedAdLoadFailedEvent(const std::string&, const engine::AdErrorInfo& errorInfo) {
    Debug::LogWarning(std::string("Rewarded ad failed to load with error code: ") +
                      engine::AdErrorCodeName(errorInfo.code));
    // Counted apart from the interstitial's failures, so trouble with one placement does not
    // lengthen the other's delays.
    ++rewardedRetryAttempt;
    engine::Invoker::Invoke(this, "LoadRewardedAd", RetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
    result = false;
    endShow = true;
    closeADS = true;
}

void ADS_Manager::OnRewardedAdDisplayFailedEvent(const std::string&, const engine::AdErrorInfo& errorInfo,
                                                 const engine::AdInfo&) {
    Debug::LogWarning(std::string("Rewarded ad failed to display with error code: ") +
                      engine::AdErrorCodeName(errorInfo.code));
    LoadRewardedAd();
    result = false;
    endShow = true;
    closeADS = true;
}

void ADS_Manager::OnRewardedAdDisplayedEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Rewarded ad displayed");
}

void ADS_Manager::OnRewardedAdClickedEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Rewarded ad clicked");
}

// The result is left as it stands, because the reward may arrive before or after the close. With
// no reward yet, hiddenSeen makes WaitForOutcome hold on for rewardGrace.
void ADS_Manager::OnRewardedAdHiddenEvent(const std::string&, const engine::AdInfo&) {
    Debug::Log("Rewarded ad dismissed");
    LoadRewardedAd();
    hiddenSeen = true;
    endShow = true;
}

// The reward's kind and amount are ignored; the caller learns only that it was earned and decides
// what to give.
void ADS_Manager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&, const engine::AdInfo&) {
    Debug::Log("Rewarded ad received reward");
    result = true;
    endShow = true;
    closeADS = true;
}

// Unlike the interstitial's, this payment leaves the outcome alone: an impression can be paid for
// although the viewer earned no reward.
void ADS_Manager::OnRewardedAdRevenuePaidEvent(const std::string&, const engine::AdInfo& adInfo) {
    Debug::Log("Rewarded ad revenue paid");
    TrackAdRevenue(adInfo);
}

// The two services are independent, so a missing one does not stop the report to the other. The ad
// unit identifier serves as both name and id in the keyed report.
void ADS_Manager::TrackAdRevenue(const engine::AdInfo& adInfo) {
    if (engine::EventAnalytics* analytics = engine::EventAnalytics::Current())
        analytics->LogEvent("ad_impression", {{"ad_platform", std::string(engine::AdMediation::kPlatformName)},
                                              {"ad_source", adInfo.networkName},
                                              {"ad_unit_name", adInfo.adUnitIdentifier},
                                              {"ad_format", adInfo.adFormat},
                                              {"value", adInfo.revenue},
                                              {"currency", std::string("USD")}});
    if (engine::KeyedAnalytics* analytics = engine::KeyedAnalytics::Current()) {
        engine::AdRevenue revenue;
        revenue.amount = adInfo.revenue;
        revenue.currency = "USD";
        revenue.adNetwork = adInfo.networkName;
        revenue.adType = AdKindOf(adInfo.adFormat);
        revenue.adUnitName = adInfo.adUnitIdentifier;
        revenue.adUnitId = adInfo.adUnitIdentifier;
        revenue.precision = "publisher_defined";
        revenue.payload = {{"network_placement", adInfo.networkPlacement}, {"creative_id", adInfo.creativeIdentifier}};
        analytics->ReportAdRevenue(revenue);
    }
}

void ADS_Manager::RewardedVideoShowing(std::function<void(bool)> callback) {
    PlayAd(AdPlacement::Rewarded, std::move(callback));
}

void ADS_Manager::ShowInterstitialADC(std::function<void(bool)> callback) {
    PlayAd(AdPlacement::Interstitial, std::move(callback));
}

void ADS_Manager::PlayAd(AdPlacement placement, std::function<void(bool)> callback) {
    // One ad at a time: a second request would share the first one's outcome and end its pause.
    if (flowRunning) {
        // A refused caller still gets its answer, so code that goes on from the callback is not
        // left waiting.
        if (callback) callback(false);
        return;
    }
    // The offer must not come up during the ad; WaitForOutcome arms this timer again at the end.
    AdvAlgorithm.Kill();
    // The flags are cleared before ShowAd, so an event raised from inside that call is not wiped
    // out.
    endShow = false;
    result = false;
    hiddenSeen = false;
    const std::string unit = placement == AdPlacement::Rewarded ? RewardedAdUnitId : InterstitialAdUnitId;
    engine::AdMediation* ads = engine::AdMediation::Current();
    const bool shown = ads && ads->IsAdReady(placement, unit);
    if (shown) {
        // Stamped only when an ad really starts, so a request that found nothing ready does not
        // put off the forced ad.
        timeInterstitialADS = engine::Time::time();
        BeginAdPause();
        ads->ShowAd(placement, unit);
    } else {
        // Asks for an ad for next time. With endShow already set, the coroutine finishes at its
        // first check, so this case shares the normal ending and the caller hears false.
        if (ads) ads->LoadAd(placement, unit);
        endShow = true;
        // Nothing was shown, whichever placement was asked for.
        result = false;
    }
    // Raised before the coroutine starts: with the outcome already known it can finish without
    // waiting, and raising the flag afterwards would leave it stuck at true and refuse later ads.
    flowRunning = true;
    WaitForOutcome(placement, shown, std::move(callback)).Forget(this);
}

// The callback is taken by value so that it lives in the coroutine frame across the waits.
// Unscaled time keeps both limits running while game time is paused.
engine::Task<> ADS_Manager::WaitForOutcome(AdPlacement placement, bool shown, std::function<void(bool)> callback) {
    const float startedAt = engine::Time::unscaledTime();
    // Negative until the wait first notices a hidden rewarded ad without its reward.
    float hiddenAt = -1.0f;
    while (true) {
        const float now = engine::Time::unscaledTime();
        if (endShow) {
            // A reward that comes just after the ad was hidden still counts.
            if (result || !hiddenSeen || placement != AdPlacement::Rewarded) break;
            if (hiddenAt < 0.0f) hiddenAt = now;
            // With a grace of 0.5 and the close noticed at 10.0, a reward at 10.3 makes the next
            // check end with true; without one, the first frame at 10.5 or later ends with false.
            if (now - hiddenAt >= rewardGrace) break;
        } else if (now - startedAt >= outcomeTimeout) {
            Debug::LogWarning(std::string("No outcome from the ") + engine::AdPlacementName(placement) +
                              " ad; the game goes on without it");
            result = false;
            break;
        }
        co_await engine::NextFrame();
    }
    // Lowered before the callback, so the callback may request another ad without being refused.
    flowRunning = false;
    // Only a shown ad went through BeginAdPause; otherwise the saved pause and music would be left
    // over from an earlier ad. Ending it first lets the callback run in the restored game.
    if (shown) EndAdPause();
    const bool earned = result;
    if (callback) callback(earned);
    StartAdvertisingAlgorithm();
}

// The pause and the track are read before either is changed, since EndAdPause relies on what was
// there. If calm music played with no pause, pausedByAd becomes true and Calm is saved; under a
// modal screen's pause, pausedByAd stays false and that pause is left in place.
void ADS_Manager::BeginAdPause() {
    GameCicle* pause = GameCicle::Instance;
    MusicManager* music = MusicManager::Instance;
    pauseWasOn = pause && pause->pauseStatus;
    musicBefore = music ? music->currentState : MusicManager::MusicState::None;
    if (pause) pause->StartPauseGame();
    pausedByAd = pause && !pauseWasOn;
    if (music) music->StopMusic();
}

void ADS_Manager::EndAdPause() {
    MusicManager* music = MusicManager::Instance;
    // A track asked for during the ad (a restart under it) is the one to keep.
    const bool silenced = music && music->currentState == MusicManager::MusicState::None;
    // A pause a modal screen held before the ad is that screen's to end.
    if (pausedByAd && GameCicle::Instance) GameCicle::Instance->StopPauseGame();
    // Cleared so that a repeated call cannot end a pause somebody else began later.
    pausedByAd = false;
    if (!silenced) return;
    switch (musicBefore) {
        case MusicManager::MusicState::Menu: music->PlayMenuMusic(); break;
        case MusicManager::MusicState::Calm: music->PlayCalmMusic(); break;
        case MusicManager::MusicState::Lose: music->PlayLoseMusic(); break;
        case MusicManager::MusicState::None: break;
    }
}

// Each call restarts the offer countdown from zero, but an existing forced-ad timer is left
// running, so frequent ads or offers do not keep pushing it back.
void ADS_Manager::StartAdvertisingAlgorithm() {
    AdvAlgorithm.Kill();
    const engine::Ref<ADS_Manager> self(this);
    AdvAlgorithm = engine::Tween::DelayedCall(float(Algorithm), [self] {
                       // Both are checked when the timer fires, because the manager or the scene's
                       // button may be gone by then.
                       if (self && self->buttonADVBonus) self->buttonADVBonus->OnButton();
                   }).SetLink(gameObject());
    if (AdvNecessarily.IsActive()) return;
    // With auto-kill off the finished timer stays alive, which lets CheckForcedAd restart it
    // instead of building a new one.
    AdvNecessarily = engine::Tween::DelayedCall(float(Necessarily),
                                                [self] {
                                                    if (self) self->CheckForcedAd();
                                                })
                         .SetAutoKill(false)
                         .SetLink(gameObject());
}

void ADS_Manager::CheckForcedAd() {
    // With Necessarily at 300 and the last ad at 500, a check at 700 finds only 200 seconds and
    // restarts the timer; the next, at 1000, finds 500 and plays a video. A gap of exactly 300 is
    // not enough.
    if (engine::Time::time() - timeInterstitialADS > float(Necessarily)) {
        const engine::Ref<ADS_Manager> self(this);
        // The outcome is ignored: the timer restarts whether the video was watched, failed or was
        // refused, so the checks go on.
        RewardedVideoShowing([self](bool) {
            if (self) self->AdvNecessarily.Restart();
        });
        return;
    }
    AdvNecessarily.Restart();
}

// Moves the mark without showing an ad or arming a timer, so time spent in the tutorial does not
// count towards a forced ad.
void ADS_Manager::EndTraining() { timeInterstitialADS = engine::Time::time(); }

}  // namespace game
