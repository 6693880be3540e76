#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/services/DependencyStatus.h"

namespace engine {

// The analytics service that must pass a dependency check before it collects: named events with
// typed parameters.
class EventAnalytics : public EngineSystem {
public:
    // The service of the current engine; null when it has none.
    static EventAnalytics* Current();

    // Checks (and fixes what it can of) the service's dependencies; the answer comes on a later
    // frame, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    // Fetches the service's default application instance.
    virtual void FetchDefaultInstance() = 0;
    // Switches analytics collection on or off.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // A named event with its parameters in order.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
