#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// What kind of part a catalogue item is; also the key of cooldown bonuses.
enum class TypeModule : int32_t { None = 0, Captain = 1, Crew = 2, Chassis = 3, Module = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kTypeModuleNames{
    EnumText<TypeModule>{TypeModule::None, "None"}, EnumText<TypeModule>{TypeModule::Captain, "Captain"},
    EnumText<TypeModule>{TypeModule::Crew, "Crew"}, EnumText<TypeModule>{TypeModule::Chassis, "Chassis"},
    EnumText<TypeModule>{TypeModule::Module, "Module"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(TypeModule value) { return EnumToString(value, kTypeModuleNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, TypeModule& out) { return EnumTryParse(name, out, kTypeModuleNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, TypeModule value) { return out << ToString(value); }

}  // namespace game
