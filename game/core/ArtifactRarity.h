#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Rarity grade of an artifact for the designers.
enum class ArtifactRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

// Every member with its exact name, in value order.
inline constexpr std::array kArtifactRarityNames{EnumText<ArtifactRarity>{ArtifactRarity::Common, "Common"},
                                                 EnumText<ArtifactRarity>{ArtifactRarity::Uncommon, "Uncommon"},
                                                 EnumText<ArtifactRarity>{ArtifactRarity::Rare, "Rare"},
                                                 EnumText<ArtifactRarity>{ArtifactRarity::Epic, "Epic"},
                                                 EnumText<ArtifactRarity>{ArtifactRarity::Legendary, "Legendary"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ArtifactRarity value) { return EnumToString(value, kArtifactRarityNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ArtifactRarity& out) {
    return EnumTryParse(name, out, kArtifactRarityNames);
}

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ArtifactRarity value) { return out << ToString(value); }

}  // namespace game
