#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/services/KeyedAnalytics.h"

namespace engine {

// The key-activated analytics service of the test world: it keeps every call.
class RecordingKeyedAnalytics final : public KeyedAnalytics {
public:
    // Every activation, in order.
    std::vector<KeyedAnalyticsConfig> activations;
    // Every named event with its JSON parameters, in order.
    std::vector<std::pair<std::string, std::string>> events;
    // Every ad-revenue report, in order.
    std::vector<AdRevenue> revenues;

    void Activate(const KeyedAnalyticsConfig& config) override { activations.push_back(config); }
    void ReportEvent(const std::string& name, const std::string& jsonParameters) override {
        events.emplace_back(name, jsonParameters);
    }
    void ReportAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
};

}  // namespace engine
