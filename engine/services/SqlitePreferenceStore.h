#pragma once
#include <filesystem>
#include <memory>

#include "engine/services/PreferenceStore.h"

namespace engine {

// Preference store kept in one SQLite file. Everything is read at open and kept in memory;
// Save writes the changes since the last Save in one transaction. A file that cannot be read
// is reported, renamed to <file>.corrupt-<n> and replaced by an empty store.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens (or creates, with its directories) the file; never throws.
    explicit SqlitePreferenceStore(std::filesystem::path file);
    // Closes the file without saving: unsaved writes are dropped.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool HasUnsavedChanges() const override;

    // The file this store reads and writes.
    const std::filesystem::path& File() const;
    // False when the file could not be used: the store then lives in memory and Save fails.
    bool IsDurable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
