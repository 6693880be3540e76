#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// The kind of extra granted to a castle; log lines print these names.
enum class BonusType : int32_t { Health = 0, Damage = 1, Speed = 2, Gold = 3, EffectPower = 4, Cooldown = 5 };

// Every member with its exact name, in value order.
inline constexpr std::array kBonusTypeNames{EnumText<BonusType>{BonusType::Health, "Health"},
                                            EnumText<BonusType>{BonusType::Damage, "Damage"},
                                            EnumText<BonusType>{BonusType::Speed, "Speed"},
                                            EnumText<BonusType>{BonusType::Gold, "Gold"},
                                            EnumText<BonusType>{BonusType::EffectPower, "EffectPower"},
                                            EnumText<BonusType>{BonusType::Cooldown, "Cooldown"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(BonusType value) { return EnumToString(value, kBonusTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, BonusType& out) { return EnumTryParse(name, out, kBonusTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, BonusType value) { return out << ToString(value); }

}  // namespace game
