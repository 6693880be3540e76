#pragma once
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/FrameQueue.h"

namespace engine {

// The ad-mediation service of the test world: records every call and answers as scripted, each call
// on its own. Unscripted, it starts on the next frame, every load succeeds on the next frame and every
// show plays through (displayed on the next frame; reward, revenue and hidden on the one after).
class RecordingAdMediation final : public AdMediation {
public:
    // One call the game made.
    struct Call {
        std::string op;  // "InitializeSdk", "LoadAd", "ShowAd"
        AdPlacement placement = AdPlacement::Rewarded;
        std::string adUnitId;
    };
    // One scripted event of a shown ad and the frame after the show it comes on (1 = the next).
    struct Step {
        AdEventKind kind;
        int frame = 1;
        AdErrorCode code = AdErrorCode::Unspecified;
    };

    // Every call so far, in order.
    std::vector<Call> calls;
    // False leaves InitializeSdk unanswered.
    bool answerInitialize = true;
    // The ad description every event carries (the unit id and format are filled in per event).
    AdInfo info{"", "", "TestNetwork", "test_placement", "creative-1", 0.015};

    // The answers of the next loads of a placement, in order: nothing for loaded, a code for failed.
    void ScriptLoads(AdPlacement placement, const std::vector<std::optional<AdErrorCode>>& answers);
    // The events of the next show of a placement (an empty list: no event at all). Scripts queue.
    void ScriptShow(AdPlacement placement, std::vector<Step> steps);
    // Makes a unit ready without a load, as if one had been loaded earlier.
    void MakeReady(AdPlacement placement, const std::string& adUnitId);
    // Raises an event now, as the service would.
    void Fire(AdPlacement placement, AdEventKind kind, const std::string& adUnitId,
              AdErrorCode code = AdErrorCode::Unspecified);
    // How many calls of that operation (for that placement) were made.
    int Count(const std::string& op, AdPlacement placement) const;
    int Count(const std::string& op) const;

    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdPlacement placement, const std::string& adUnitId) override;
    bool IsAdReady(AdPlacement placement, const std::string& adUnitId) const override;
    void ShowAd(AdPlacement placement, const std::string& adUnitId) override;

    void AfterUpdate() override { answers_.Run(); }

private:
    FrameQueue answers_;
    bool initialized_ = false;
    std::array<std::set<std::string>, 2> ready_;
    std::array<std::deque<std::optional<AdErrorCode>>, 2> loadAnswers_;
    std::array<std::deque<std::vector<Step>>, 2> showScripts_;
};

}  // namespace engine
