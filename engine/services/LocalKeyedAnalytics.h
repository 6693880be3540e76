#pragma once
#include <memory>

#include "engine/services/KeyedAnalytics.h"

namespace engine {

class ServiceLog;

// The key-activated analytics service of a desktop: every call goes to the service log and nowhere
// else. The application key is logged masked.
class LocalKeyedAnalytics final : public KeyedAnalytics {
public:
    explicit LocalKeyedAnalytics(std::shared_ptr<ServiceLog> log);

    void Activate(const KeyedAnalyticsConfig& config) override;
    void ReportEvent(const std::string& name, const std::string& jsonParameters) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;

    // The key with every character but the hyphens and the last four hidden.
    static std::string MaskKey(const std::string& key);

private:
    std::shared_ptr<ServiceLog> log_;
};

}  // namespace engine
