#pragma once
#include <optional>
#include <string>

namespace castle {

// What the castle program was asked to do.
struct CommandLine {
    enum class Mode { Play, Run, Help };
    Mode mode = Mode::Play;
    bool headless = false;
    // Stop after this much game time (real time passes the same way in a window).
    std::optional<double> seconds;
    std::string screenshotPath;
    std::string inputPath;
    std::string reportPath;
    // Where the preferences file lives; empty for the default folder.
    std::string dataDir;
    std::optional<int> seed;
    // The scene to build: "default" (the game) or "spider-prototype".
    std::string scene = "default";
    int width = 1280;
    int height = 720;

    // Whether frames step exactly one frame time each (needed to replay a run exactly).
    bool fixedStep() const { return headless || seconds.has_value() || !inputPath.empty() || !screenshotPath.empty(); }
};

// Reads argv; false with a message when the arguments make no sense.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

// The text `castle --help` prints.
std::string HelpText();

}  // namespace castle
