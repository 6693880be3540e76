/*
 * Reads the optional settings file of the local services into a struct that starts out with the
 * defaults. Members are checked one by one and overwrite a default only when usable, so one bad
 * member does not cost the others. Parsing is done without exceptions, and problems end as
 * warnings that name the file.
 */
#include "engine/services/LocalServiceSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// A placeholder ad never stays longer than this, whatever the file says.
constexpr float kLongestAd = 600.0f;

void Warn(const std::filesystem::path& file, const std::string& what) {
    Debug::LogWarning("Services: " + file.string() + ": " + what + "; using the default");
}

// Appends the placement's scripted codes to the list, which must come in empty because a bad item
// clears it. A missing section or a missing loadFailures leaves it empty without a warning.
void ReadFailures(const nlohmann::json& root, const char* placement, std::vector<AdErrorCode>& out,
                  const std::filesystem::path& file) {
    if (!root.contains(placement)) return;
    // The root is const, so operator[] cannot add a missing key and must only be used after
    // contains has confirmed it; the same holds for the other lookups here.
    const nlohmann::json& section = root[placement];
    if (!section.is_object() || !section.contains("loadFailures")) return;
    const nlohmann::json& list = section["loadFailures"];
    if (!list.is_array()) return Warn(file, std::string(placement) + ".loadFailures is not a list");
    for (const nlohmann::json& item : list) {
        AdErrorCode code;
        if (!item.is_string() || !ParseAdErrorCode(item.get<std::string>(), code)) {
            Warn(file, std::string(placement) + ".loadFailures holds " +
                           item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            // One bad item rejects the whole list: ["NoFill", 7] leaves no scripted failures, not
            // one, so a half-read script never runs.
            out.clear();
            return;
        }
        out.push_back(code);
    }
}

}  // namespace

LocalServiceSettings LocalServiceSettings::Read(const std::filesystem::path& file) {
    LocalServiceSettings settings;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as absent and
    // gives the defaults.
    if (!std::filesystem::exists(file, error)) return settings;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    // One test covers three cases: the file could not be opened, its text is not JSON (a discarded
    // value is no object), or its top level is something else, such as a list.
    if (!in || !root.is_object()) {
        Warn(file, "not a JSON object");
        return settings;
    }
    if (root.contains("adSeconds")) {
        const nlohmann::json& seconds = root["adSeconds"];
        // The type test must come first, since get<double> throws on a non-number. Both bounds are
        // allowed: 0 and 600 are taken, while 600.5 warns and leaves 5.
        if (seconds.is_number() && std::isfinite(seconds.get<double>()) && seconds.get<double>() >= 0.0 &&
            seconds.get<double>() <= kLongestAd)
            settings.adSeconds = seconds.get<float>();
        else
            Warn(file, "adSeconds is not a number of seconds from 0 to 600");
    }
    ReadFailures(root, "interstitial", settings.loadFailures[0], file);
    ReadFailures(root, "rewarded", settings.loadFailures[1], file);
    if (root.contains("dependencyStatus")) {
        const nlohmann::json& status = root["dependencyStatus"];
        if (!status.is_string() || !ParseDependencyStatus(status.get<std::string>(), settings.dependencyStatus))
            Warn(file, "dependencyStatus is not a known status");
    }
    return settings;
}

}  // namespace engine
