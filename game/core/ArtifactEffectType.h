#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Named artifact effects for the designers.
enum class ArtifactEffectType : int32_t {
    None = 0,
    Phoenix = 1,
    Catalyst = 2,
    EmergencyBoost = 3,
    Shepherd = 4,
    QuickReload = 5,
    Recycling = 6,
    ProfessionalTools = 7,
    Kapitalistus = 8
};

// Every member with its exact name, in value order.
inline constexpr std::array kArtifactEffectTypeNames{
    EnumText<ArtifactEffectType>{ArtifactEffectType::None, "None"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::Phoenix, "Phoenix"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::Catalyst, "Catalyst"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::EmergencyBoost, "EmergencyBoost"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::Shepherd, "Shepherd"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::QuickReload, "QuickReload"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::Recycling, "Recycling"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::ProfessionalTools, "ProfessionalTools"},
    EnumText<ArtifactEffectType>{ArtifactEffectType::Kapitalistus, "Kapitalistus"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(ArtifactEffectType value) { return EnumToString(value, kArtifactEffectTypeNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, ArtifactEffectType& out) {
    return EnumTryParse(name, out, kArtifactEffectTypeNames);
}

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, ArtifactEffectType value) { return out << ToString(value); }

}  // namespace game
