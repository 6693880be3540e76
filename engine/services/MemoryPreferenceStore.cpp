/*
 * Keeps preferences in two maps: reads and writes work on the live one, Save copies it over the
 * saved one, and Kill copies back.
 */
#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) const {
    const auto it = live_.find(key);
    if (it == live_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    live_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return live_.find(key) != live_.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto it = live_.find(key);
    // Removing an absent key returns before the dirty flag is set, whereas DeleteAll sets it even
    // on an empty store.
    if (it == live_.end()) return;
    live_.erase(it);
    dirty_ = true;
}

void MemoryPreferenceStore::DeleteAll() {
    live_.clear();
    dirty_ = true;
}

bool MemoryPreferenceStore::Save() {
    // Copying the whole map makes deletions durable too, not just new values.
    saved_ = live_;
    dirty_ = false;
    ++saveCount_;
    return true;
}

bool MemoryPreferenceStore::HasUnsavedChanges() const { return dirty_; }

std::optional<PreferenceValue> MemoryPreferenceStore::GetSaved(std::string_view key) const {
    const auto it = saved_.find(key);
    if (it == saved_.end()) return std::nullopt;
    return it->second;
}

// After Set 1, Save, Set 2, Get gives 2 and GetSaved gives 1; after Kill both give 1. The save
// count is not reset.
void MemoryPreferenceStore::Kill() {
    live_ = saved_;
    dirty_ = false;
}

}  // namespace engine
