/*
 * Stands in for an ad service by recording each call and queueing its answer, which AfterUpdate
 * later raises as an event. Loads and shows take their answers from per-placement script queues,
 * first in first out, and fall back to success when a queue is empty. A set of ready units per
 * placement ties the two together: a loaded event adds a unit and a show removes it.
 */
#include "engine/services/RecordingAdMediation.h"

#include <algorithm>
#include <utility>

namespace engine {

// Appends to what is still queued, so repeated calls extend the script. Arrays here are indexed by
// the placement's number and have two slots, so it must be 0 or 1.
void RecordingAdMediation::ScriptLoads(AdPlacement placement, const std::vector<std::optional<AdErrorCode>>& answers) {
    for (auto& a : answers) loadAnswers_[int(placement)].push_back(a);
}

void RecordingAdMediation::ScriptShow(AdPlacement placement, std::vector<Step> steps) {
    showScripts_[int(placement)].push_back(std::move(steps));
}

void RecordingAdMediation::MakeReady(AdPlacement placement, const std::string& adUnitId) {
    ready_[int(placement)].insert(adUnitId);
}

void RecordingAdMediation::Fire(AdPlacement placement, AdEventKind kind, const std::string& adUnitId,
                                AdErrorCode code) {
    // Works on a copy, so the unit id and format of one event do not leak into the next.
    AdInfo described = info;
    described.adUnitIdentifier = adUnitId;
    if (described.adFormat.empty()) described.adFormat = placement == AdPlacement::Rewarded ? "REWARDED" : "INTER";
    // Marked before the event is raised, so a handler that shows the ad straight away finds it
    // ready.
    if (kind == AdEventKind::Loaded) ready_[int(placement)].insert(adUnitId);
    // Error and reward go along with every kind of event; a handler should read only what fits the
    // kind.
    Raise(placement, kind, adUnitId, described, AdErrorInfo{code, "scripted"}, AdReward{"coins", 1});
}

int RecordingAdMediation::Count(const std::string& op, AdPlacement placement) const {
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](const Call& c) { return c.op == op && c.placement == placement; }));
}

int RecordingAdMediation::Count(const std::string& op) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
}

void RecordingAdMediation::InitializeSdk() {
    // The placement is a filler here, so counting this operation for the other placement gives 0.
    calls.push_back({"InitializeSdk", AdPlacement::Rewarded, ""});
    if (!answerInitialize) return;
    answers_.Later([this] {
        initialized_ = true;
        Initialized.Invoke();
    });
}

void RecordingAdMediation::LoadAd(AdPlacement placement, const std::string& adUnitId) {
    calls.push_back({"LoadAd", placement, adUnitId});
    std::optional<AdErrorCode> answer;
    auto& scripted = loadAnswers_[int(placement)];
    if (!scripted.empty()) {
        // The answer is taken at the call, not when the event fires, so two loads in one frame get
        // their answers in call order. An empty optional means loaded, the same as no script.
        answer = scripted.front();
        scripted.pop_front();
    }
    // Placement and unit id are captured by value because the caller's string may be gone by the
    // time the answer runs.
    answers_.Later([this, placement, adUnitId, answer] {
        Fire(placement, answer ? AdEventKind::LoadFailed : AdEventKind::Loaded, adUnitId,
             answer.value_or(AdErrorCode::Unspecified));
    });
}

bool RecordingAdMediation::IsAdReady(AdPlacement placement, const std::string& adUnitId) const {
    return ready_[int(placement)].contains(adUnitId);
}

void RecordingAdMediation::ShowAd(AdPlacement placement, const std::string& adUnitId) {
    calls.push_back({"ShowAd", placement, adUnitId});
    std::vector<Step> steps;
    auto& scripts = showScripts_[int(placement)];
    // A script wins over readiness: it plays even for a unit that was never loaded, and an empty
    // one raises nothing.
    if (!scripts.empty()) {
        steps = std::move(scripts.front());
        scripts.pop_front();
    } else if (!IsAdReady(placement, adUnitId)) {
        steps = {{AdEventKind::DisplayFailed, 1, AdErrorCode::FullscreenAdNotReady}};
    } else {
        // A rewarded show queues displayed for frame 1, then reward, revenue and hidden for frame
        // 2; other placements skip the reward.
        steps = {{AdEventKind::Displayed, 1}};
        if (placement == AdPlacement::Rewarded) steps.push_back({AdEventKind::RewardReceived, 2});
        steps.push_back({AdEventKind::RevenuePaid, 2});
        steps.push_back({AdEventKind::Hidden, 2});
    }
    // Comes after the readiness test above and applies to scripted shows as well. A second
    // unscripted show without a new load therefore gets DisplayFailed.
    ready_[int(placement)].erase(adUnitId);
    for (const Step& step : steps)
        answers_.Later([this, placement, adUnitId, step] { Fire(placement, step.kind, adUnitId, step.code); },
                       step.frame);
}

}  // namespace engine
