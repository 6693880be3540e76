#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The drive kind named on a chassis record.
enum class ChassisType : int32_t { Wheels = 0, SpiderLegs = 1, Caterpillar = 2, Walkers = 3, Magnetic = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kChassisTypeNames{
    EnumText<ChassisType>{ChassisType::Wheels, "Wheels"}, EnumText<ChassisType>{ChassisType::SpiderLegs, "SpiderLegs"},
    EnumText<ChassisType>{ChassisType::Caterpillar, "Caterpillar"},
    EnumText<ChassisType>{ChassisType::Walkers, "Walkers"}, EnumText<ChassisType>{ChassisType::Magnetic, "Magnetic"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ChassisType value) { return EnumToString(value, kChassisTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ChassisType& out) { return EnumTryParse(name, out, kChassisTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ChassisType value) { return out << ToString(value); }

}  // namespace game
