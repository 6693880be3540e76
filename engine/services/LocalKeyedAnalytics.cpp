/*
 * Turns the calls of the key-activated analytics into entries of the shared service log, each
 * written during the call itself. Activation masks the key before it reaches the log, and event
 * parameters and revenue payloads are nested as JSON so that an entry stays structured.
 */
#include "engine/services/LocalKeyedAnalytics.h"

#include <utility>

#include "engine/services/ServiceLog.h"

namespace engine {

namespace {
constexpr const char* kService = "keyed_analytics";
}

LocalKeyedAnalytics::LocalKeyedAnalytics(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

// Masks in place, so length and hyphen positions survive: "abcd-1234-wxyz" has 14 characters, the
// first 10 are covered, and the result is "****-****-wxyz".
std::string LocalKeyedAnalytics::MaskKey(const std::string& key) {
    std::string masked = key;
    // Despite its name this counts the leading characters to hide. The size test keeps the
    // unsigned subtraction from wrapping round on a key shorter than four.
    const size_t shown = masked.size() > 4 ? masked.size() - 4 : 0;
    for (size_t i = 0; i < shown; ++i)
        if (masked[i] != '-') masked[i] = '*';
    return masked;
}

void LocalKeyedAnalytics::Activate(const KeyedAnalyticsConfig& config) {
    log_->Call(
        kService, "Activate",
        {{"apiKey", MaskKey(config.apiKey)}, {"handleFirstActivationAsUpdate", config.handleFirstActivationAsUpdate}});
}

void LocalKeyedAnalytics::ReportEvent(const std::string& name, const std::string& jsonParameters) {
    // Parsing with exceptions off yields a discarded value on bad input instead of throwing. The
    // text {"level":3} is logged as a nested object, while the text level 3 is logged as a string.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::parse(jsonParameters, nullptr, false);
    // Parameters that are not JSON are kept as the text they were.
    if (parameters.is_discarded()) parameters = jsonParameters;
    log_->Call(kService, "ReportEvent", {{"name", name}, {"parameters", parameters}});
}

void LocalKeyedAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    // The payload is rebuilt as an object of its own, so its keys cannot collide with the fixed
    // fields; without entries it logs as {}.
    for (const auto& [key, value] : revenue.payload) payload[key] = value;
    log_->Call(kService, "ReportAdRevenue",
               {{"amount", revenue.amount},
                {"currency", revenue.currency},
                {"adNetwork", revenue.adNetwork},
                {"adType", AdKindName(revenue.adType)},
                {"adUnitName", revenue.adUnitName},
                {"adUnitId", revenue.adUnitId},
                {"precision", revenue.precision},
                {"payload", payload}});
}

}  // namespace engine
