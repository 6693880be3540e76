#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The tabs of the castle builder.
enum class ConfigurateType : int32_t { Chassis = 0, Captain = 1, Crew = 2, Module = 3, Artifact = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kConfigurateTypeNames{EnumText<ConfigurateType>{ConfigurateType::Chassis, "Chassis"},
                                                  EnumText<ConfigurateType>{ConfigurateType::Captain, "Captain"},
                                                  EnumText<ConfigurateType>{ConfigurateType::Crew, "Crew"},
                                                  EnumText<ConfigurateType>{ConfigurateType::Module, "Module"},
                                                  EnumText<ConfigurateType>{ConfigurateType::Artifact, "Artifact"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ConfigurateType value) { return EnumToString(value, kConfigurateTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ConfigurateType& out) {
    return EnumTryParse(name, out, kConfigurateTypeNames);
}

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ConfigurateType value) { return out << ToString(value); }

}  // namespace game
