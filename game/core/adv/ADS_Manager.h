#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdPlacement.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/sound/MusicManager.h"

namespace engine {
struct AdErrorInfo;
struct AdInfo;
struct AdReward;
}  // namespace engine

namespace game {

class ButtonADVBonus;

// The game's side of the ad-mediation service: keeps one interstitial and one rewarded ad loaded,
// plays one on request under the global pause with the music stopped, hands its outcome to the
// caller and reports every paid impression to both analytics services. It also runs the advertising
// algorithm: the offer button some game time after it is armed, and a rewarded video by itself when
// no ad has played for long. Kept across scene loads; a second one removes itself.
class ADS_Manager : public engine::Behaviour {
public:
    // The manager of the application; cleared when it is destroyed.
    inline static ADS_Manager* Instance = nullptr;

    // Ad unit of the interstitial placement (fixed per build).
    static constexpr const char* InterstitialAdUnitId = "5c0e3a9b71d24f86";
    // Ad unit of the rewarded placement (fixed per build).
    static constexpr const char* RewardedAdUnitId = "a47d1e0c9b3f6258";

    // The offer button of the scene.
    engine::Ref<ButtonADVBonus> buttonADVBonus;
    // The ad being waited for has reached an outcome.
    bool endShow = false;
    // Set with the rewarded outcomes; nothing reads it.
    bool closeADS = false;
    // The outcome handed to the caller.
    bool result = false;
    // Game time when the last ad started.
    float timeInterstitialADS = 0.0f;
    // Kept for the designers; nothing reads it.
    int32_t adTypes = 0;
    // Kept for the designers; nothing reads it.
    bool isShow = false;
    // Failed interstitial loads in a row.
    int32_t interstitialRetryAttempt = 0;
    // Failed rewarded loads in a row.
    int32_t rewardedRetryAttempt = 0;
    // The offer timer.
    engine::TweenHandle AdvAlgorithm;
    // The forced-ad timer.
    engine::TweenHandle AdvNecessarily;
    // Seconds of game time from arming to the offer button.
    int32_t Algorithm = 45;
    // Seconds of the forced-ad timer, and the least game time between two ads for a forced one.
    int32_t Necessarily = 300;
    // Real seconds an ad may go without an outcome before the game takes it as failed and goes on.
    float outcomeTimeout = 120.0f;
    // Real seconds a rewarded ad hidden without its reward still waits for a late one.
    float rewardGrace = 0.5f;

    // Plays a rewarded video; the callback hears true when the reward was earned. While another ad
    // plays, it hears false at once and that ad goes on.
    void RewardedVideoShowing(std::function<void(bool)> callback);
    // The same with the interstitial placement; true when the ad showed and paid.
    void ShowInterstitialADC(std::function<void(bool)> callback);
    // Arms the advertising algorithm: (re)starts the offer timer, and the forced-ad timer the first
    // time. The end of the tutorial (or its skip) calls it.
    void StartAdvertisingAlgorithm();
    // Counts the least time between ads from now.
    void EndTraining();
    // True while an ad flow waits for its outcome.
    bool IsAdPlaying() const { return flowRunning; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& errorInfo);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& errorInfo,
                                          const engine::AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& errorInfo);
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& errorInfo,
                                        const engine::AdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward,
                                         const engine::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

    void TrackAdRevenue(const engine::AdInfo& adInfo);
    void CheckForcedAd();
    void PlayAd(engine::AdPlacement placement, std::function<void(bool)> callback);
    engine::Task<> WaitForOutcome(engine::AdPlacement placement, bool shown, std::function<void(bool)> callback);
    void BeginAdPause();
    void EndAdPause();

    bool flowRunning = false;
    // The ad in flight was hidden: a rewarded one may still hear its reward for a moment.
    bool hiddenSeen = false;
    // What the ad found, so its end puts back a modal screen's pause and the track that played.
    bool pauseWasOn = false;
    bool pausedByAd = false;
    MusicManager::MusicState musicBefore = MusicManager::MusicState::None;
};

}  // namespace game
