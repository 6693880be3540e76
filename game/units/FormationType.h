#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The slot layout of a unit group or an enemy-castle spawn point.
enum class FormationType : int32_t {
    VShape = 0,
    Line = 1,
    Circle = 2,
    CircleFilled = 3,
    Spiral = 4,
    Wedge = 5,
    Random = 6
};

// Every member with its exact name, in value order.
inline constexpr std::array kFormationTypeNames{EnumText<FormationType>{FormationType::VShape, "VShape"},
                                                EnumText<FormationType>{FormationType::Line, "Line"},
                                                EnumText<FormationType>{FormationType::Circle, "Circle"},
                                                EnumText<FormationType>{FormationType::CircleFilled, "CircleFilled"},
                                                EnumText<FormationType>{FormationType::Spiral, "Spiral"},
                                                EnumText<FormationType>{FormationType::Wedge, "Wedge"},
                                                EnumText<FormationType>{FormationType::Random, "Random"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(FormationType value) { return EnumToString(value, kFormationTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, FormationType& out) { return EnumTryParse(name, out, kFormationTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, FormationType value) { return out << ToString(value); }

}  // namespace game
