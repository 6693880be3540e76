#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/PreferenceStore.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {

// The game's key-value preference store. Writes are readable at once; Save makes them durable.
// Until the app opens a file, everything lives in a MemoryPreferenceStore, so tests never touch disk.
// A typed read of a key stored with another kind gives the default and logs a warning.
class PlayerPrefs {
public:
    // The int under the key, or the default when it is absent or not an int.
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Stores an int under the key.
    static void SetInt(std::string_view key, int value);
    // The float under the key, or the default when it is absent or not a float.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Stores a float under the key.
    static void SetFloat(std::string_view key, float value);
    // The text under the key, or the default when it is absent or not a text.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Stores a UTF-8 text under the key.
    static void SetString(std::string_view key, std::string_view value);
    // True when the key holds a value of any kind.
    static bool HasKey(std::string_view key);
    // Removes one key; an absent key is ignored.
    static void DeleteKey(std::string_view key);
    // Removes every key.
    static void DeleteAll();
    // Makes every write so far durable; false (with an error logged) when that failed.
    static bool Save();

    // Folder for an application's saved data: $<environmentVariable> when set, else
    // $XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>.
    static std::filesystem::path DefaultDataDir(std::string_view environmentVariable, std::string_view folderName);
    // The preference file inside a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
    // Switches to a SQLite file (created with its folders when missing); false when it is not durable.
    static bool OpenFile(const std::filesystem::path& file, SqliteStoreOptions options = {});
    // Switches to the given store (null: a fresh in-memory one). Unsaved writes of the old store are dropped.
    static PreferenceStore& UseStore(std::unique_ptr<PreferenceStore> store);
    // The store in use.
    static PreferenceStore& Store();
    // Back to a fresh in-memory store (between tests).
    static void Reset();
};

}  // namespace engine
