/*
 * Wires up the local services: reads the settings, opens one log description for the data folder,
 * and registers four services that share it.
 */
#include "engine/services/LocalServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalEventAnalytics.h"
#include "engine/services/LocalKeyedAnalytics.h"
#include "engine/services/LocalServiceSettings.h"
#include "engine/services/LocalSocialService.h"
#include "engine/services/ServiceLog.h"

namespace engine {

LocalServices LocalServices::Install(Engine& engine, const std::filesystem::path& dataDir) {
    // The settings are read once, before any service exists, so editing the file later has no
    // effect until the next Install.
    const LocalServiceSettings settings = LocalServiceSettings::Read(dataDir / kSettingsFileName);
    // Each service keeps a shared pointer to this one log, so it lives until the last of them is
    // gone, and their entries go to the same place.
    auto log = std::make_shared<ServiceLog>(dataDir / kLogFileName);
    LocalServices s;
    s.ads = engine.AddSystem<LocalAdMediation>(settings, log);
    s.keyedAnalytics = engine.AddSystem<LocalKeyedAnalytics>(log);
    s.eventAnalytics = engine.AddSystem<LocalEventAnalytics>(settings.dependencyStatus, log);
    s.social = engine.AddSystem<LocalSocialService>(log);
    return s;
}

}  // namespace engine
