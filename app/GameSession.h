#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameTimes.h"
#include "app/InputTimeline.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class Engine;
class InputSystem;
class ManualClock;
class SqlitePreferenceStore;
}  // namespace engine

namespace castle {

// One run of the game, window or not: preferences, seed, input timeline, the engine with its
// systems and scene, the frame loop's bookkeeping, and the report at the end.
class GameSession {
public:
    explicit GameSession(const CommandLine& commandLine);
    ~GameSession();

    // Reads the timeline, checks that the output files can be written and opens the preferences.
    // Returns 0, or the exit code to stop with (the message in `error`).
    int Prepare(std::string& error);
    // Makes the engine with these backends and builds the default scene.
    void Start(std::unique_ptr<engine::RenderBackend> render, std::unique_ptr<engine::AudioBackend> audio);

    // Seconds of one frame at the frame-rate target.
    static double TargetFrameTime();
    // Runs one frame of dt seconds on a screen of the given size.
    void Frame(double dt, int screenWidth, int screenHeight);
    // The run has reached its --seconds or the game asked to quit.
    bool Done() const;
    // Seconds of game time run so far (unscaled).
    double elapsed() const { return elapsed_; }
    int frames() const { return frames_; }

    engine::Engine& engine() { return *engine_; }
    engine::InputSystem& input();
    const CommandLine& commandLine() const { return commandLine_; }

    // Tells the game it is quitting, writes the report. Returns the exit code.
    int Finish(std::string& error);

private:
    // Keeps the first log lines of each level and empties the capture, so a long run stays small.
    void HarvestLog();

    CommandLine commandLine_;
    InputTimeline timeline_;
    // Where the preferences and the outside services' log live.
    std::filesystem::path dataDir_;
    int seed_ = 0;
    engine::ManualClock* manualClock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    double elapsed_ = 0;
    int frames_ = 0;
    std::vector<std::string> errorMessages_;
    std::vector<std::string> warningMessages_;
    FrameTimes frameTimes_;
    // The preference file in use (owned by PlayerPrefs).
    engine::SqlitePreferenceStore* prefs_ = nullptr;
    // A test's request to be killed before this frame (1 is the first); 0 for none.
    int killAtFrame_ = 0;
};

}  // namespace castle
