#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// A currency of the wallet; XP is tracked by the wallet but is not part of a CurrencyCost.
enum class ResourceType : int32_t { Gold = 0, Rubies = 1, Diamonds = 2, XP = 3 };

// Every member with its exact name, in value order.
inline constexpr std::array kResourceTypeNames{
    EnumText<ResourceType>{ResourceType::Gold, "Gold"}, EnumText<ResourceType>{ResourceType::Rubies, "Rubies"},
    EnumText<ResourceType>{ResourceType::Diamonds, "Diamonds"}, EnumText<ResourceType>{ResourceType::XP, "XP"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ResourceType value) { return EnumToString(value, kResourceTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ResourceType& out) { return EnumTryParse(name, out, kResourceTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ResourceType value) { return out << ToString(value); }

}  // namespace game
