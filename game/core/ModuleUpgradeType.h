#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Kinds of module upgrade for the designers.
enum class ModuleUpgradeType : int32_t { Automatic = 0, Ability = 1, Cooldown = 2, Legendary = 3 };

// Every member with its exact name, in value order.
inline constexpr std::array kModuleUpgradeTypeNames{
    EnumText<ModuleUpgradeType>{ModuleUpgradeType::Automatic, "Automatic"},
    EnumText<ModuleUpgradeType>{ModuleUpgradeType::Ability, "Ability"},
    EnumText<ModuleUpgradeType>{ModuleUpgradeType::Cooldown, "Cooldown"},
    EnumText<ModuleUpgradeType>{ModuleUpgradeType::Legendary, "Legendary"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ModuleUpgradeType value) { return EnumToString(value, kModuleUpgradeTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ModuleUpgradeType& out) {
    return EnumTryParse(name, out, kModuleUpgradeTypeNames);
}

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ModuleUpgradeType value) { return out << ToString(value); }

}  // namespace game
