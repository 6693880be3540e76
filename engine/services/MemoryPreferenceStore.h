#pragma once
#include <map>

#include "engine/services/PreferenceStore.h"

namespace engine {

// Preference store that never touches disk; keeps a "saved" copy so tests can see what a Save made durable.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool HasUnsavedChanges() const override;

    // The value the last Save left under a key (what a restarted game would read).
    std::optional<PreferenceValue> GetSaved(std::string_view key) const;
    // Number of Save calls so far.
    int SaveCount() const { return saveCount_; }
    // Drops every write since the last Save, as if the process had died and restarted.
    void Kill();

private:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;
    Map live_;
    Map saved_;
    bool dirty_ = false;
    int saveCount_ = 0;
};

}  // namespace engine
