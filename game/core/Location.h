#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The mount a part sits on; the names are part of the saved upgrade keys.
enum class Location : int32_t {
    None = 0,
    Captain = 1,
    Crew = 2,
    Top = 3,
    Front = 4,
    Back = 5,
    Side = 6,
    Side_Left = 7,
    Side_Right = 8,
    Chassis = 9
};

// Every member with its exact name, in value order.
inline constexpr std::array kLocationNames{EnumText<Location>{Location::None, "None"},
                                           EnumText<Location>{Location::Captain, "Captain"},
                                           EnumText<Location>{Location::Crew, "Crew"},
                                           EnumText<Location>{Location::Top, "Top"},
                                           EnumText<Location>{Location::Front, "Front"},
                                           EnumText<Location>{Location::Back, "Back"},
                                           EnumText<Location>{Location::Side, "Side"},
                                           EnumText<Location>{Location::Side_Left, "Side_Left"},
                                           EnumText<Location>{Location::Side_Right, "Side_Right"},
                                           EnumText<Location>{Location::Chassis, "Chassis"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(Location value) { return EnumToString(value, kLocationNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, Location& out) { return EnumTryParse(name, out, kLocationNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, Location value) { return out << ToString(value); }

}  // namespace game
