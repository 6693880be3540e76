#pragma once

namespace engine {

class Engine;
class RecordingAdMediation;
class RecordingKeyedAnalytics;
class RecordingEventAnalytics;
class RecordingSocialService;

// The outside services of the test world: each records its calls and answers as the test scripts.
struct RecordingServices {
    RecordingAdMediation* ads = nullptr;
    RecordingKeyedAnalytics* keyedAnalytics = nullptr;
    RecordingEventAnalytics* eventAnalytics = nullptr;
    RecordingSocialService* social = nullptr;

    // Adds the four services to the engine, after its standard systems.
    static RecordingServices Install(Engine& engine);
};

}  // namespace engine
