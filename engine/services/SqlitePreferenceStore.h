#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/services/PreferenceStore.h"

namespace engine {

// Settings of a SqlitePreferenceStore.
struct SqliteStoreOptions {
    // How long opening or saving waits for another program that holds the file.
    std::chrono::milliseconds busyTimeout{2000};
};

// Preference store kept in one SQLite file. Everything is read at open and kept in memory;
// Save writes the changes since the last Save in one transaction, which a killed process never loses.
// The file is kept in write-ahead mode where it can be, so a Save only writes and the syncs to disk
// happen on a worker thread. A file that cannot be read is reported, renamed to <file>.corrupt-<n>
// and replaced by an empty store; a file that can be read but not written is kept as it is and the
// run goes on with its values in memory.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens (or creates, with its directories) the file; never throws.
    explicit SqlitePreferenceStore(std::filesystem::path file, SqliteStoreOptions options = {});
    // Closes the file without saving: unsaved writes are dropped.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // As PreferenceStore::Save; a failure is logged when it first happens or its reason changes, and counted.
    bool Save() override;
    bool HasUnsavedChanges() const override;

    // The file this store reads and writes.
    const std::filesystem::path& File() const;
    // False when the file could not be used: the store then lives in memory and Save fails.
    bool IsDurable() const;
    // Number of Save calls that failed so far.
    int FailedSaves() const;
    // True when commits go to a write-ahead log whose syncs run off the calling thread.
    bool UsesWriteAheadLog() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
