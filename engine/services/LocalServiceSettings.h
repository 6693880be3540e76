#pragma once
#include <array>
#include <filesystem>
#include <vector>

#include "engine/services/AdErrorInfo.h"
#include "engine/services/DependencyStatus.h"

namespace engine {

// How the local services behave, read from an optional JSON file beside the preferences:
// {"adSeconds": 5, "interstitial": {"loadFailures": ["NoFill"]}, "rewarded": {"loadFailures": []},
//  "dependencyStatus": "Available"}.
struct LocalServiceSettings {
    // Real seconds a placeholder ad stays on screen before it completes.
    float adSeconds = 5.0f;
    // Codes the first loads of each placement (interstitial, rewarded) fail with, in order; later
    // loads succeed.
    std::array<std::vector<AdErrorCode>, 2> loadFailures;
    // The event analytics' dependency check answer.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    // The settings of the file; defaults when it is absent. A file or member that cannot be used is a
    // warning naming it, and its default.
    static LocalServiceSettings Read(const std::filesystem::path& file);
};

}  // namespace engine
