/*
 * Logs the social calls and answers Init through a queue that AfterUpdate runs, so initialization
 * completes after Init has returned.
 */
#include "engine/services/LocalSocialService.h"

#include <utility>

#include "engine/services/ServiceLog.h"

namespace engine {

namespace {
constexpr const char* kService = "social";
}

LocalSocialService::LocalSocialService(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

// The second callback is unnamed because it is never called: nothing here covers the game.
void LocalSocialService::Init(std::function<void()> onInitialized, std::function<void(bool)>) {
    log_->Call(kService, "Init");
    answers_.Later([this, onInitialized = std::move(onInitialized)] {
        // Set before the callback runs, so code in it that asks IsInitialized already gets true.
        initialized_ = true;
        log_->Event(kService, "initialized");
        if (onInitialized) onInitialized();
    });
}

void LocalSocialService::ActivateApp() { log_->Call(kService, "ActivateApp"); }

void LocalSocialService::LogAppEvent(const std::string& name) { log_->Call(kService, "LogAppEvent", {{"name", name}}); }

}  // namespace engine
