#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Rarity grade of a captain for the designers.
enum class CaptainRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kCaptainRarityNames{EnumText<CaptainRarity>{CaptainRarity::Common, "Common"},
                                                EnumText<CaptainRarity>{CaptainRarity::Uncommon, "Uncommon"},
                                                EnumText<CaptainRarity>{CaptainRarity::Rare, "Rare"},
                                                EnumText<CaptainRarity>{CaptainRarity::Epic, "Epic"},
                                                EnumText<CaptainRarity>{CaptainRarity::Legendary, "Legendary"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(CaptainRarity value) { return EnumToString(value, kCaptainRarityNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, CaptainRarity& out) { return EnumTryParse(name, out, kCaptainRarityNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, CaptainRarity value) { return out << ToString(value); }

}  // namespace game
