#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace castle {

// Facts about a finished run that the report states.
// Its implicit members only move and free JSON values, which tidy cannot tell from throwing.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct RunFacts {
    std::string mode;
    // The scene that ran.
    std::string scene = "default";
    int frames = 0;
    double seconds = 0;
    int seed = 0;
    // The first lines logged at each level.
    std::vector<std::string> errorMessages;
    std::vector<std::string> warningMessages;
    // Wall time per frame: median, p99, the longest and its frame number.
    nlohmann::json frameTimes;
};

// The end-of-run report: the run's facts, the log's error and warning counts, and the game's own
// description.
nlohmann::json BuildReport(engine::Engine& engine, const RunFacts& facts);
// Writes pretty JSON; false when the file cannot be written.
bool WriteReport(const std::string& path, const nlohmann::json& report, std::string& error);

}  // namespace castle
