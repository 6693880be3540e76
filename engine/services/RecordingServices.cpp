/*
 * Adds four recording services to an engine through AddSystem and hands back their pointers in one
 * struct, so a test can script answers and read recorded calls without looking the systems up.
 */
#include "engine/services/RecordingServices.h"

#include "engine/core/Engine.h"
#include "engine/services/RecordingAdMediation.h"
#include "engine/services/RecordingEventAnalytics.h"
#include "engine/services/RecordingKeyedAnalytics.h"
#include "engine/services/RecordingSocialService.h"

namespace engine {

RecordingServices RecordingServices::Install(Engine& engine) {
    RecordingServices s;
    s.ads = engine.AddSystem<RecordingAdMediation>();
    s.keyedAnalytics = engine.AddSystem<RecordingKeyedAnalytics>();
    s.eventAnalytics = engine.AddSystem<RecordingEventAnalytics>();
    s.social = engine.AddSystem<RecordingSocialService>();
    return s;
}

}  // namespace engine
