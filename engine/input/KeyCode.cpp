/*
 * Translates between key codes and text names through a table made from the same macro list as the
 * enum, so a name's index is its key's value.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

#define ENGINE_KEY_CODE_NAME(name) #name,
constexpr std::array<const char*, size_t(KeyCode::Count)> kNames{ENGINE_KEY_CODES(ENGINE_KEY_CODE_NAME)};
#undef ENGINE_KEY_CODE_NAME

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string KeyCodeName(KeyCode key) {
    const auto index = size_t(key);
    // A negative value turns into a huge size_t, so one comparison covers both ends.
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Relies on Alpha0 to Alpha9 being consecutive.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KeyCode(int(KeyCode::Alpha0) + (name[0] - '0'));
    for (size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return KeyCode(int(i));
    return std::nullopt;
}

}  // namespace engine
