#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/EventAnalytics.h"
#include "engine/services/FrameQueue.h"

namespace engine {

// The event analytics service of the test world: it keeps every call, and the dependency check
// answers `status` on the next frame (or never, when `answerChecks` is false).
class RecordingEventAnalytics final : public EventAnalytics {
public:
    // One logged event.
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    DependencyStatus status = DependencyStatus::Available;
    bool answerChecks = true;
    int checks = 0;
    int defaultInstanceFetches = 0;
    // The last collection switch, if any.
    std::optional<bool> collectionEnabled;
    std::vector<LoggedEvent> events;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        ++checks;
        if (!answerChecks) return;
        answers_.Later([this, continuation = std::move(continuation)] {
            if (continuation) continuation(status);
        });
    }
    void FetchDefaultInstance() override { ++defaultInstanceFetches; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }

    void AfterUpdate() override { answers_.Run(); }

private:
    FrameQueue answers_;
};

}  // namespace engine
