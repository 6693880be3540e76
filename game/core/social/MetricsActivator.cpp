#include "game/core/social/MetricsActivator.h"

#include "engine/core/Statics.h"
#include "engine/services/KeyedAnalytics.h"

namespace game {

namespace {
// Once per application run; every test world starts a new one.
bool activated = false;
}  // namespace

ENGINE_STATIC_RESET(activated);

void MetricsActivator::Activate() {
    if (activated) return;
    engine::KeyedAnalytics* analytics = engine::KeyedAnalytics::Current();
    if (!analytics) return;
    activated = true;
    engine::KeyedAnalyticsConfig config;
    config.apiKey = ApiKey;
    config.handleFirstActivationAsUpdate = !IsFirstLaunch();
    analytics->Activate(config);
}

}  // namespace game
