/*
 * Forwards the static preference calls to one process-wide store, which can be swapped while the
 * program runs. The store is made on first use as an in-memory one, so no setup call is needed
 * before a read or write. Typed access goes through a shared helper that never converts between
 * kinds.
 */
#include "engine/services/PlayerPrefs.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Returns the owning pointer by reference so that UseStore and Reset can replace the store. It is
// never null on return, which lets callers dereference it unchecked.
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

const char* KindName(const PreferenceValue& value) {
    // The cases follow the order of the alternatives in PreferenceValue; reordering that variant
    // means changing these and the in_place_index numbers of the setters.
    switch (value.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a string";
    }
}

// Reads the key as T; another kind gives the default with a warning, since it means two callers disagree.
template <typename T, typename D>
T GetTyped(std::string_view key, D&& defaultValue, const char* wanted) {
    // An int 3 read as a float with default 1.5 gives 1.5 and a warning, not 3.0. The default is
    // built into T only on the paths that need it, and explicitly, because a string_view does not
    // convert to std::string by itself.
    const auto value = Current()->Get(key);
    if (!value) return T(std::forward<D>(defaultValue));
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    Debug::LogWarning(
        Format("PlayerPrefs: \"{0}\" holds {1}, not {2}; using the default", key, KindName(*value), wanted));
    return T(std::forward<D>(defaultValue));
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<std::int32_t>(key, defaultValue, "an int");
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    // Choosing the alternative by index fixes the stored kind, whatever conversions the argument
    // would allow.
    Current()->Set(key, PreferenceValue(std::in_place_index<0>, value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<float>(key, defaultValue, "a float");
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current()->Set(key, PreferenceValue(std::in_place_index<1>, value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<std::string>(key, defaultValue, "a string");
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current()->Set(key, PreferenceValue(std::in_place_index<2>, std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Current()->HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }

bool PlayerPrefs::Save() { return Current()->Save(); }

std::filesystem::path PlayerPrefs::DefaultDataDir(std::string_view environmentVariable, std::string_view folderName) {
    // The application's own variable is used as the folder itself, without the folder name
    // appended. An empty variable counts as unset throughout.
    if (const char* dir = NonEmptyEnv(std::string(environmentVariable).c_str())) return fs::path(dir);
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / folderName;
    if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / ".local" / "share" / folderName;
    // With none of the variables usable the result is relative to the working directory: "game"
    // gives "game-data".
    return fs::path(std::string(folderName) + "-data");
}

std::filesystem::path PlayerPrefs::FileIn(const std::filesystem::path& dataDir) { return dataDir / "prefs.sqlite"; }

bool PlayerPrefs::OpenFile(const std::filesystem::path& file, SqliteStoreOptions options) {
    auto store = std::make_unique<SqlitePreferenceStore>(file, options);
    // Asked before the move, which leaves the local pointer null. The store is put to use even
    // when the answer is false, so the caller has to act on the result.
    const bool durable = store->IsDurable();
    UseStore(std::move(store));
    return durable;
}

PreferenceStore& PlayerPrefs::UseStore(std::unique_ptr<PreferenceStore> store) {
    auto& current = Current();
    // Must look at the old store before the assignment below destroys it. The returned reference
    // holds only until the next switch or Reset.
    if (current->HasUnsavedChanges())
        Debug::LogWarning("PlayerPrefs: switching stores drops preferences that were never saved");
    current = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
    return *current;
}

PreferenceStore& PlayerPrefs::Store() { return *Current(); }

// Unlike UseStore, drops unsaved writes without a warning.
void PlayerPrefs::Reset() { Current() = std::make_unique<MemoryPreferenceStore>(); }

}  // namespace engine
