#pragma once
#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdMediation.h"
#include "engine/services/FrameQueue.h"
#include "engine/services/LocalServiceSettings.h"

namespace engine {

class GameObject;
class ServiceLog;
class Text;

// The ad-mediation service of a desktop with no ad network: answers on the next frame, loads succeed
// unless the settings script a failure, and a shown ad is a placeholder overlay for a fixed span of
// real time. A completed ad raises displayed, (reward received,) revenue paid and hidden; one closed
// early raises only hidden. Every call and event goes to the service log.
class LocalAdMediation final : public AdMediation {
public:
    // Name of the overlay's root object.
    static constexpr const char* kOverlayName = "Ad Placeholder";
    // Name of the overlay's close button.
    static constexpr const char* kCloseButtonName = "Close Ad";

    LocalAdMediation(LocalServiceSettings settings, std::shared_ptr<ServiceLog> log);

    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdPlacement placement, const std::string& adUnitId) override;
    bool IsAdReady(AdPlacement placement, const std::string& adUnitId) const override;
    void ShowAd(AdPlacement placement, const std::string& adUnitId) override;

    // True while a placeholder ad is on screen.
    bool IsShowing() const { return showing_; }
    // Ends the ad on screen before its time, as its close button does: hidden, no reward.
    void CloseAd();

    void AfterUpdate() override;

private:
    AdInfo Describe(AdPlacement placement, const std::string& adUnitId) const;
    void Emit(AdPlacement placement, AdEventKind kind, const std::string& adUnitId, const AdErrorInfo& error = {});
    void Finish(bool completed);
    void BuildOverlay();
    void UpdateOverlay();

    LocalServiceSettings settings_;
    std::shared_ptr<ServiceLog> log_;
    FrameQueue answers_;
    bool initialized_ = false;
    std::array<std::set<std::string>, 2> ready_;
    std::array<size_t, 2> loads_{};
    bool showing_ = false;
    AdPlacement shownPlacement_ = AdPlacement::Rewarded;
    std::string shownUnit_;
    float shownAt_ = 0.0f;
    Ref<GameObject> overlay_;
    Ref<Text> countdown_;
};

}  // namespace engine
