/*
 * Registers one component as the manager and uses it to start the analytics service. Awake settles
 * which instance counts, Start lets that one begin, and the dependency check reports back through
 * a callback that switches collection on. The initialized flag is set at the end of that callback,
 * so a failed check leaves it false.
 */
#include "game/core/social/EventAnalyticsManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/services/EventAnalytics.h"

namespace game {

ENGINE_STATIC_RESET(EventAnalyticsManager::Instance);

using engine::Debug;

void EventAnalyticsManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void EventAnalyticsManager::Start() {
    if (Instance == this) InitializeAnalytics();
}

void EventAnalyticsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the registered manager.
    if (Instance == this) Instance = nullptr;
}

void EventAnalyticsManager::InitializeAnalytics() {
    // After a failed check the flag is still false, so a later call tries again.
    if (_analyticsInitialized) return;
    engine::EventAnalytics* analytics = engine::EventAnalytics::Current();
    if (!analytics) return;
    Debug::Log("Event analytics: starting");
    // The callback may run after this component is destroyed; the Ref then tests false.
    const engine::Ref<EventAnalyticsManager> self(this);
    analytics->CheckAndFixDependencies([self](engine::DependencyStatus status) {
        if (!self) return;
        if (status != engine::DependencyStatus::Available) {
            Debug::LogError(std::string("Event analytics: could not resolve all dependencies: ") +
                            engine::DependencyStatusName(status));
            return;
        }
        // Looked up again because the service may have changed since the check began.
        engine::EventAnalytics* service = engine::EventAnalytics::Current();
        if (!service) return;
        Debug::Log("Event analytics: all dependencies are in order");
        service->FetchDefaultInstance();
        Debug::Log("Enabling data collection.");
        service->SetAnalyticsCollectionEnabled(true);
        Debug::Log("Set user properties.");
        Debug::Log("Event analytics: initialized");
        self->_analyticsInitialized = true;
    });
}

}  // namespace game
