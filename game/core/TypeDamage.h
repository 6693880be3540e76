#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The kind of a hit; also the key of damage bonuses.
enum class TypeDamage : int32_t {
    NoneSet = 0,
    Arrow = 1,
    Mine = 2,
    Cannonball = 3,
    Ram = 4,
    FireMagic = 5,
    IceMagic = 6,
    Fire = 7,
    Ice = 8,
    Laser = 9
};

// Every member with its exact name, in value order.
inline constexpr std::array kTypeDamageNames{
    EnumText<TypeDamage>{TypeDamage::NoneSet, "NoneSet"},   EnumText<TypeDamage>{TypeDamage::Arrow, "Arrow"},
    EnumText<TypeDamage>{TypeDamage::Mine, "Mine"},         EnumText<TypeDamage>{TypeDamage::Cannonball, "Cannonball"},
    EnumText<TypeDamage>{TypeDamage::Ram, "Ram"},           EnumText<TypeDamage>{TypeDamage::FireMagic, "FireMagic"},
    EnumText<TypeDamage>{TypeDamage::IceMagic, "IceMagic"}, EnumText<TypeDamage>{TypeDamage::Fire, "Fire"},
    EnumText<TypeDamage>{TypeDamage::Ice, "Ice"},           EnumText<TypeDamage>{TypeDamage::Laser, "Laser"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(TypeDamage value) { return EnumToString(value, kTypeDamageNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, TypeDamage& out) { return EnumTryParse(name, out, kTypeDamageNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, TypeDamage value) { return out << ToString(value); }

}  // namespace game
