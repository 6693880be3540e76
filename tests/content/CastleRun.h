#pragma once
// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/TempDirectory.h"
#include "engine/services/PlayerPrefs.h"

namespace contenttests {

// Runs `castle run --headless` in the folder for some seconds of game time with a timeline, seed 3
// and the given data dir below the folder; the report, or null (and a test failure) when it failed.
inline nlohmann::json RunHeadless(const std::string& timeline, double seconds, const enginetests::TempDirectory& dir,
                                  const std::string& dataDir = "prefs") {
    dir.Write("timeline.txt", timeline);
    const std::string command = "cd '" + dir.Path().string() + "' && SDL_AUDIODRIVER=dummy '" +
                                std::string(CASTLE_EXE) + "' run --headless --seconds " + std::to_string(seconds) +
                                " --input timeline.txt --data-dir " + dataDir +
                                " --seed 3 --report r.json > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "castle failed: " << enginetests::ReadFile(dir / "err.txt");
        return nullptr;
    }
    return nlohmann::json::parse(enginetests::ReadFile(dir / "r.json"));
}

// Stores a preference in the data dir below the folder before the program runs on it.
inline void SeedPreference(const enginetests::TempDirectory& dir, const std::string& key, const std::string& value,
                           const std::string& dataDir = "prefs") {
    std::filesystem::create_directories(dir / dataDir);
    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(dir / dataDir / "prefs.sqlite"));
    engine::PlayerPrefs::SetString(key, value);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Reset();
}

// A quest save in which the tutorial's three quests were claimed: the tutorial is over from the first frame.
inline const char* kTutorialDone =
    R"({"activeQuests": [], "completedQuests": [{"questId": "Training_Move", "claimed": true},)"
    R"( {"questId": "Training_EatAlien", "claimed": true}, {"questId": "Training_GoBase", "claimed": true}]})";

}  // namespace contenttests

#endif
