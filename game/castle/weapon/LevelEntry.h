#pragma once
#include <algorithm>
#include <vector>

namespace game {

// The entry of a per-level list for a level: a level past the end takes the last entry, a negative
// one the first; an empty list has none (null).
template <typename T>
const T* LevelEntry(const std::vector<T>& entries, int level) {
    if (entries.empty()) return nullptr;
    const int last = static_cast<int>(entries.size()) - 1;
    return &entries[static_cast<size_t>(std::clamp(level, 0, last))];
}

}  // namespace game
