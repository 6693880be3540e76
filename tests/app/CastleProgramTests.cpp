/*
 * Runs the built castle program as a separate process and checks its command line from outside:
 * exit codes, error text, the help and the JSON report. Each run works in a temporary folder,
 * where the tests first write the timelines or preferences it needs and afterwards read what it
 * left behind. Exit code 2 is expected for unusable input or arguments, and 1 for an output that
 * can't be written or a missing display. Without CASTLE_EXE no test is compiled.
 */
#include <gtest/gtest.h>

#include "CastleProgram.h"

#ifdef CASTLE_EXE
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace {

using contenttests::RunProgram;
using enginetests::ReadFile;
using enginetests::TempDirectory;

// Ends in a space because further arguments are appended directly. The prefs folder is relative,
// so it lands in the test's temporary folder, where RunProgram starts the program.
const char* kRun = "run --headless --seconds 0.5 --data-dir prefs ";

// The words of the help text between two of its lines.
std::vector<std::string> WordsBetween(const std::string& text, const std::string& from, const std::string& to) {
    const size_t start = text.find(from);
    const size_t end = text.find(to, start);
    std::vector<std::string> words;
    // A missing marker gives an empty list; this has to be checked before the positions are used
    // in arithmetic.
    if (start == std::string::npos || end == std::string::npos) return words;
    std::istringstream in(text.substr(start + from.size(), end - start - from.size()));
    // Keeps only what stands before an equals sign, so a word such as "A=B" gives "A".
    for (std::string word; in >> word;) words.push_back(word.substr(0, word.find('=')));
    return words;
}

TEST(CastleCommandLine, EveryKeyNameTheHelpListsIsAcceptedInATimeline) {
    TempDirectory dir;
    const auto help = RunProgram("--help", dir);
    ASSERT_EQ(help.exitCode, 0);
    std::vector<std::string> names = WordsBetween(help.out, "Key names (any letter case):", "Also accepted");
    const std::vector<std::string> aliases = WordsBetween(help.out, "Also accepted (any letter case):", "Pointer ids");
    // Guards the rest of the test: if the help's headings changed, the list would be empty and the
    // timeline below would prove nothing.
    ASSERT_GT(names.size(), 90u);
    for (const char* used : {"W", "K", "P", "LeftShift", "Return", "Escape"})
        EXPECT_NE(std::find(names.begin(), names.end(), used), names.end()) << used;
    // The README's names for keys.
    for (const char* readme : {"Enter", "Shift", "Esc"})
        EXPECT_NE(std::find(aliases.begin(), aliases.end(), readme), aliases.end()) << readme;

    names.insert(names.end(), aliases.begin(), aliases.end());
    std::string timeline;
    // For W this adds "0.1 key W down" and "0.2 key W up". The times jump back to 0.1 with the
    // next name, so the run also depends on lines being accepted out of time order.
    for (const std::string& name : names) timeline += "0.1 key " + name + " down\n0.2 key " + name + " up\n";
    // The same key in two spellings, to show that letter case doesn't matter.
    timeline += "0.3 key enter down\n0.3 key ENTER up\n";
    dir.Write("all.txt", timeline);
    const auto run = RunProgram(std::string(kRun) + "--input all.txt", dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(CastleCommandLine, InputsAndOutputsThatCannotBeUsedStopTheProgramBeforeTheRun) {
    const struct {
        const char* name;
        const char* arguments;
        int exitCode;
        const char* named;
    } cases[] = {
        {"timeline is a folder", "--input folder", 2, "'folder': it is a folder"},
        {"timeline is missing", "--input nowhere.txt", 2, "'nowhere.txt'"},
        {"report in a missing folder", "--report missing/r.json", 1, "'missing/r.json'"},
        {"report is a folder", "--report folder", 1, "'folder': it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a prefs folder left by one can't affect the check in the
        // next.
        TempDirectory dir;
        std::filesystem::create_directories(dir / "folder");
        const auto run = RunProgram(std::string("run --headless --seconds 600 --data-dir prefs ") + c.arguments, dir);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // Stopped before the game was built: nothing was logged, no preferences were opened.
        EXPECT_EQ(run.err.find("EnsureInitialized"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs"));
    }
    TempDirectory dir;
    // The screenshot path is tried with play, which gets past the display check because RunProgram
    // selects the offscreen driver by default.
    const auto shot = RunProgram("play --seconds 600 --data-dir prefs --screenshot missing/shot.png", dir);
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.err.find("'missing/shot.png'"), std::string::npos) << shot.err;
}

TEST(CastleCommandLine, TimelineErrorsQuoteAShortPrintableExcerptAndAByteOrderMarkIsSkipped) {
    // Two samples in the table below pass an explicit length, since a string built from a plain
    // literal would end at the NUL inside it.
    const std::string huge = "1.0 key " + std::string(10'000'000, 'Q') + " down\n";
    const struct {
        const char* name;
        std::string timeline;
        int exitCode;
    } cases[] = {
        {"a ten megabyte line", huge, 2},
        {"binary", std::string("0.5 key \x01\x1b[2J\0\xff\xfe down\n", 19), 2},
        {"a NUL before the error", std::string("0.5 jump\0 now\n", 14), 2},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "0.1 key W down\n0.2 key W up\n",
         0},
        {"the README's Enter", "0.1 key Enter down\n0.2 key Enter up\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        dir.Write("timeline.txt", c.timeline);
        const auto run = RunProgram(std::string(kRun) + "--input timeline.txt", dir);
        // Output is cut to 300 characters here, as an error that echoed the huge line would flood
        // the test log.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.substr(0, 300);
        if (c.exitCode == 0) continue;
        const size_t at = run.err.find("castle: line 1:");
        ASSERT_NE(at, std::string::npos) << run.err.substr(0, 300);
        // Takes the message up to the end of its line. If no newline follows, the count is merely
        // too large and substr stops at the end of the text.
        const std::string message = run.err.substr(at, run.err.find('\n', at) - at);
        EXPECT_LT(message.size(), 260u);
        EXPECT_TRUE(engine::Utf8::IsValid(message));
        // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
        // comparison although they belong to valid UTF-8.
        for (const char ch : message) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << message;
    }
}

TEST(CastleCommandLine, PlayWithoutADisplaySaysSoAndNamesTheWaysOut) {
    TempDirectory dir;
    // These assignments come after RunProgram's own in the env command, so the empty
    // SDL_VIDEODRIVER replaces the offscreen one.
    const auto run = RunProgram("play --seconds 1 --data-dir prefs", dir, "SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY=");
    EXPECT_EQ(run.exitCode, 1);
    for (const char* named : {"no display was found", "castle run --headless", "xvfb-run"})
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
}

TEST(CastleCommandLine, TheReportGivesFrameTimesAndPoolCountsAndStaysValidTextWhateverWasLogged) {
    TempDirectory dir;
    {
        // A damaged key list: the warning that skips it quotes the bad bytes.
        engine::SqlitePreferenceStore store(dir / "prefs/prefs.sqlite");
        // 0xff and 0xfe never occur in valid UTF-8. The enclosing block closes the store before
        // the program opens the same file.
        store.Set("ModuleUpgradeKeys", engine::PreferenceValue(std::in_place_index<2>, "Top_\xff\xfe"));
        ASSERT_TRUE(store.Save());
    }
    const auto run = RunProgram("run --headless --seconds 2 --data-dir prefs --seed 3 --report r.json", dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = ReadFile(dir / "r.json");
    ASSERT_TRUE(engine::Utf8::IsValid(text));
    const auto report = nlohmann::json::parse(text);
    // Each of the two bad bytes must have become one replacement character, U+FFFD, which is EF BF
    // BD in UTF-8. dump leaves such characters unescaped by default, so the bytes can be searched
    // for directly.
    EXPECT_NE(report["warningMessages"].dump().find("Top_\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos)
        << report["warningMessages"].dump();

    const auto& frames = report["frameTime"];
    EXPECT_GT(frames["medianMs"].get<double>(), 0.0);
    EXPECT_LE(frames["medianMs"].get<double>(), frames["p99Ms"].get<double>());
    EXPECT_LE(frames["p99Ms"].get<double>(), frames["longestMs"].get<double>());
    // Frames are numbered from 1, so the last possible value equals the frame count.
    EXPECT_GE(frames["longestFrame"].get<int>(), 1);
    EXPECT_LE(frames["longestFrame"].get<int>(), report["frames"].get<int>());

    const auto& pools = report["game"]["pools"];
    // Asserted first because indexing a constant JSON object with a missing key is undefined.
    ASSERT_TRUE(pools.contains("Gold")) << pools.dump();
    for (const auto& [kind, counts] : pools.items()) {
        SCOPED_TRACE(kind);
        EXPECT_GE(counts["live"].get<int>(), 0);
        EXPECT_GE(counts["pooled"].get<int>(), 0);
    }
    // Adds both counts because a gold object may be in use or waiting in the pool when the run
    // ends.
    EXPECT_GT(pools["Gold"]["live"].get<int>() + pools["Gold"]["pooled"].get<int>(), 0);
}

}  // namespace

#endif
