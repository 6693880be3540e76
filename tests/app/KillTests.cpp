/*
 * Checks that flushed preferences survive a SIGKILL. A scripted run is killed at a chosen flush or
 * frame while it logs what it has flushed; the test then compares the last log entry with the
 * store on disk, and finally starts the program again on the same folder and compares its gold.
 * Needs CASTLE_EXE.
 */
#include <gtest/gtest.h>

#include "CastleProgram.h"

#ifdef CASTLE_EXE
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FlushWatch.h"
#include "engine/core/Debug.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace {

using contenttests::RunProgram;
using enginetests::ReadFile;
using enginetests::TempDirectory;

// Straight ahead through the plants (experience flushes on each) and over the bank (the wallet flushes).
const char* kDriveAndBank = "0.5 key W down\n6 key W up\n";

// The last line of the flush log: what this run had written when its latest flush succeeded.
nlohmann::json LastFlush(const std::filesystem::path& log) {
    std::istringstream lines(ReadFile(log));
    // Flush 0 stands for an empty or absent log, which the test rejects, since there would be
    // nothing to compare.
    nlohmann::json last = {{"flush", 0}, {"cleared", false}, {"values", nlohmann::json::object()}};
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = nlohmann::json::parse(line);
    return last;
}

TEST(KillTest, EveryValueFlushedBeforeASigkillIsReadBackWhenTheGameStartsAgainOnTheSameFolder) {
    engine::Debug::SetEcho(false);
    for (const char* point : {"flush:1", "frame:120", "flush:21", "frame:300", "flush:33", "frame:385"}) {
        SCOPED_TRACE(point);
        // Every kill point starts from an empty folder, so values from an earlier round can't hide
        // a loss.
        TempDirectory dir;
        dir.Write("drive.txt", kDriveAndBank);
        const auto killed = RunProgram("run --headless --seconds 6.5 --input drive.txt --data-dir prefs --seed 3", dir,
                                       std::string("CASTLE_TEST_KILL=") + point + " CASTLE_TEST_FLUSH_LOG=flushes.log");
        ASSERT_EQ(killed.signal, SIGKILL) << "exit " << killed.exitCode << ": " << killed.err.substr(0, 500);

        const nlohmann::json flushed = LastFlush(dir / "flushes.log");
        ASSERT_GT(flushed["flush"].get<int>(), 0) << "the run was killed before anything was flushed";
        {
            engine::Debug::BeginCapture();
            // Lives in its own block so that the store is closed before the program is started
            // again on the file.
            engine::SqlitePreferenceStore store(dir / "prefs/prefs.sqlite");
            EXPECT_TRUE(store.IsDurable());
            // The message after << is evaluated only on failure, so element 0 is read only when
            // something was captured.
            EXPECT_TRUE(engine::Debug::Captured().empty()) << engine::Debug::Captured()[0].message;
            engine::Debug::EndCapture();
            for (const auto& [key, value] : flushed["values"].items())
                EXPECT_EQ(castle::FlushWatch::Encoded(store.Get(key)), value)
                    << key << " of flush " << flushed["flush"];
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs/prefs.sqlite.corrupt-1"));

        const auto restarted =
            RunProgram("run --headless --seconds 0.5 --data-dir prefs --seed 3 --report r.json", dir);
        ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
        const auto report = nlohmann::json::parse(ReadFile(dir / "r.json"));
        EXPECT_EQ(report["errors"], 0) << report.dump(2);
        const auto& values = flushed["values"];
        // An early kill can come before the wallet's first flush; without a PlayerGold value the
        // restarted game must show 0.
        const int gold = values.contains("PlayerGold") ? values["PlayerGold"]["int"].get<int>() : 0;
        EXPECT_EQ(report["game"]["wallet"]["gold"], gold);
    }
    engine::Debug::SetEcho(true);
}

}  // namespace

#endif
