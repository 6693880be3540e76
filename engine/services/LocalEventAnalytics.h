#pragma once
#include <memory>

#include "engine/services/EventAnalytics.h"
#include "engine/services/FrameQueue.h"

namespace engine {

class ServiceLog;

// The event analytics service of a desktop: the dependency check answers the configured status on
// the next frame; every call goes to the service log and nowhere else.
class LocalEventAnalytics final : public EventAnalytics {
public:
    LocalEventAnalytics(DependencyStatus status, std::shared_ptr<ServiceLog> log);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void FetchDefaultInstance() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    void AfterUpdate() override { answers_.Run(); }

private:
    DependencyStatus status_;
    std::shared_ptr<ServiceLog> log_;
    FrameQueue answers_;
};

}  // namespace engine
