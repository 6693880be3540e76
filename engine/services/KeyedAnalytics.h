#pragma once
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/services/AdRevenue.h"

namespace engine {

// How the key-activated analytics service is activated.
struct KeyedAnalyticsConfig {
    // The application key, in the form of a UUID.
    std::string apiKey;
    // True makes the first activation count as an update of an earlier install.
    bool handleFirstActivationAsUpdate = false;
};

// The analytics service activated with an application key: named events with JSON parameters and
// ad-revenue reports.
class KeyedAnalytics : public EngineSystem {
public:
    // The service of the current engine; null when it has none.
    static KeyedAnalytics* Current();

    // Activates the service once with its configuration.
    virtual void Activate(const KeyedAnalyticsConfig& config) = 0;
    // A named event with its parameters as JSON text.
    virtual void ReportEvent(const std::string& name, const std::string& jsonParameters) = 0;
    // One paid ad impression.
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
