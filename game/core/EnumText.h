#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One member of an enumeration and its exact name, as saved keys and log lines print it.
template <typename E>
struct EnumText {
    E value;
    std::string_view name;
};

// The member's name; a value outside the table prints as its number, so nothing is ever lost.
template <typename E, typename Table>
std::string EnumToString(E value, const Table& table) {
    for (const auto& entry : table)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int32_t>(value));
}

// The member with exactly this name (case matters); false and out untouched when none has it.
template <typename E, typename Table>
bool EnumTryParse(std::string_view name, E& out, const Table& table) {
    for (const auto& entry : table) {
        if (entry.name == name) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace game
