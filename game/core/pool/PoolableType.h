#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The kinds of pooled objects; each value indexes the manager's pool array.
enum class PoolableType : int32_t {
    Gold = 0,
    Arrow = 1,
    CannonBool_Auto = 2,
    CannonBool_Abil = 3,
    Mine = 4,
    VFX_Impact_Ram = 5,
    MortarCore = 6,
    AttackZone = 7,
    Archer = 8,
    Rubies = 9,
    Diamonds = 10,
    Sheep = 11,
    Peasant = 12,
    Alien_Black = 13,
    Alien_Red = 14,
    Alien_Violet = 15,
    Alien_Start = 16,
    Alien_Atack = 17,
    VFX_Impact_Atack = 18
};

// Every member with its exact name, in value order.
inline constexpr std::array kPoolableTypeNames{
    EnumText<PoolableType>{PoolableType::Gold, "Gold"},
    EnumText<PoolableType>{PoolableType::Arrow, "Arrow"},
    EnumText<PoolableType>{PoolableType::CannonBool_Auto, "CannonBool_Auto"},
    EnumText<PoolableType>{PoolableType::CannonBool_Abil, "CannonBool_Abil"},
    EnumText<PoolableType>{PoolableType::Mine, "Mine"},
    EnumText<PoolableType>{PoolableType::VFX_Impact_Ram, "VFX_Impact_Ram"},
    EnumText<PoolableType>{PoolableType::MortarCore, "MortarCore"},
    EnumText<PoolableType>{PoolableType::AttackZone, "AttackZone"},
    EnumText<PoolableType>{PoolableType::Archer, "Archer"},
    EnumText<PoolableType>{PoolableType::Rubies, "Rubies"},
    EnumText<PoolableType>{PoolableType::Diamonds, "Diamonds"},
    EnumText<PoolableType>{PoolableType::Sheep, "Sheep"},
    EnumText<PoolableType>{PoolableType::Peasant, "Peasant"},
    EnumText<PoolableType>{PoolableType::Alien_Black, "Alien_Black"},
    EnumText<PoolableType>{PoolableType::Alien_Red, "Alien_Red"},
    EnumText<PoolableType>{PoolableType::Alien_Violet, "Alien_Violet"},
    EnumText<PoolableType>{PoolableType::Alien_Start, "Alien_Start"},
    EnumText<PoolableType>{PoolableType::Alien_Atack, "Alien_Atack"},
    EnumText<PoolableType>{PoolableType::VFX_Impact_Atack, "VFX_Impact_Atack"}};

// Number of kinds, the size of the pool array.
inline constexpr int kPoolableTypeCount = static_cast<int>(kPoolableTypeNames.size());

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(PoolableType value) { return EnumToString(value, kPoolableTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, PoolableType& out) { return EnumTryParse(name, out, kPoolableTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, PoolableType value) { return out << ToString(value); }

}  // namespace game
