#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/services/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder on the real disk (syncs cost what they cost a player), removed afterwards.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("castle-bench-prefs-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// One experience gain's flush as the game makes it: three ints written, then saved.
void BM_ExperienceFlush(benchmark::State& state) {
    Folder folder;
    engine::SqlitePreferenceStore store(folder.path / "prefs.sqlite");
    int amount = 0;
    for (auto _ : state) {
        ++amount;
        store.Set("Progress_Amount", engine::PreferenceValue(std::in_place_index<0>, amount));
        store.Set("Progress_Level", engine::PreferenceValue(std::in_place_index<0>, 1));
        store.Set("Progress_NextReq", engine::PreferenceValue(std::in_place_index<0>, 250));
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.SetLabel(store.UsesWriteAheadLog() ? "write-ahead log, syncs on the checkpoint thread" : "rollback journal");
}
BENCHMARK(BM_ExperienceFlush)->Unit(benchmark::kMicrosecond);

// The same flush the way the store made it before: rollback journal, full sync on the calling
// thread, statements prepared for every save.
void BM_ExperienceFlushSyncedOnTheCaller(benchmark::State& state) {
    Folder folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "prefs.sqlite").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", nullptr,
                 nullptr, nullptr);
    int amount = 0;
    for (auto _ : state) {
        ++amount;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, 0, ?2)", -1, &upsert,
                           nullptr);
        for (const auto& [key, value] : {std::pair<const char*, int>{"Progress_Amount", amount},
                                         {"Progress_Level", 1},
                                         {"Progress_NextReq", 250}}) {
            sqlite3_reset(upsert);
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, value);
            sqlite3_step(upsert);
        }
        sqlite3_finalize(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_ExperienceFlushSyncedOnTheCaller)->Unit(benchmark::kMicrosecond);

}  // namespace
