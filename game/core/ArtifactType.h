#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Category of an artifact for the designers.
enum class ArtifactType : int32_t { Survival = 0, Damage = 1, Economy = 2, Utility = 3, Special = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kArtifactTypeNames{
    EnumText<ArtifactType>{ArtifactType::Survival, "Survival"}, EnumText<ArtifactType>{ArtifactType::Damage, "Damage"},
    EnumText<ArtifactType>{ArtifactType::Economy, "Economy"}, EnumText<ArtifactType>{ArtifactType::Utility, "Utility"},
    EnumText<ArtifactType>{ArtifactType::Special, "Special"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ArtifactType value) { return EnumToString(value, kArtifactTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ArtifactType& out) { return EnumTryParse(name, out, kArtifactTypeNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ArtifactType value) { return out << ToString(value); }

}  // namespace game
