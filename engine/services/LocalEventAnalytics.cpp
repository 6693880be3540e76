/*
 * Records event analytics calls in the service log and sends nothing out. A call is logged at
 * once; the dependency check also queues an answer, which runs when AfterUpdate drains the queue
 * and hands the configured status to the caller.
 */
#include "engine/services/LocalEventAnalytics.h"

#include <utility>

#include "engine/services/ServiceLog.h"

namespace engine {

namespace {
constexpr const char* kService = "event_analytics";
}

LocalEventAnalytics::LocalEventAnalytics(DependencyStatus status, std::shared_ptr<ServiceLog> log)
    : status_(status), log_(std::move(log)) {}

// The continuation is never run inside this call, so a caller can finish its own setup first. It
// may be empty: the status event is logged either way, and the check avoids the exception an empty
// std::function throws when called.
void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    log_->Call(kService, "CheckAndFixDependencies");
    answers_.Later([this, continuation = std::move(continuation)] {
        log_->Event(kService, "dependency status", {{"status", DependencyStatusName(status_)}});
        if (continuation) continuation(status_);
    });
}

void LocalEventAnalytics::FetchDefaultInstance() { log_->Call(kService, "FetchDefaultInstance"); }

void LocalEventAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    log_->Call(kService, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void LocalEventAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Starting from an object makes an event without parameters log {} rather than null. Insertion
    // order is kept, and a repeated name overwrites the earlier value in its first position.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&values, &p](const auto& v) { values[p.name] = v; }, p.value);
    log_->Call(kService, "LogEvent", {{"name", name}, {"parameters", values}});
}

}  // namespace engine
