#pragma once
#include <filesystem>

namespace engine {

class Engine;
class LocalAdMediation;
class LocalKeyedAnalytics;
class LocalEventAnalytics;
class LocalSocialService;

// The outside services of a program that makes no network traffic: ad mediation, the two analytics
// services and the social service, answering locally and recording every call and event as one JSON
// line in "services.log" of the data folder. "services.json" there, when present, scripts them
// (LocalServiceSettings).
struct LocalServices {
    // Name of the log file in the data folder.
    static constexpr const char* kLogFileName = "services.log";
    // Name of the optional settings file in the data folder.
    static constexpr const char* kSettingsFileName = "services.json";

    LocalAdMediation* ads = nullptr;
    LocalKeyedAnalytics* keyedAnalytics = nullptr;
    LocalEventAnalytics* eventAnalytics = nullptr;
    LocalSocialService* social = nullptr;

    // Adds the four services to the engine, after its standard systems.
    static LocalServices Install(Engine& engine, const std::filesystem::path& dataDir);
};

}  // namespace engine
