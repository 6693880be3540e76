#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference: an int, a float or a UTF-8 text, remembered with its kind.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// Backend of PlayerPrefs. Writes are visible to reads at once; only Save makes them durable.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The value under a key, or nothing when the key is absent.
    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    // Stores a value, replacing whatever the key held (of any kind).
    virtual void Set(std::string_view key, PreferenceValue value) = 0;
    // True when the key holds a value of any kind.
    virtual bool HasKey(std::string_view key) const = 0;
    // Removes one key; an absent key is ignored.
    virtual void DeleteKey(std::string_view key) = 0;
    // Removes every key.
    virtual void DeleteAll() = 0;
    // Makes everything written so far durable in one step; false (with an error logged) when it could not.
    virtual bool Save() = 0;
    // True when something was written since the last successful Save.
    virtual bool HasUnsavedChanges() const = 0;
};

}  // namespace engine
