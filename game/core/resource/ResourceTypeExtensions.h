#pragma once
#include <string>

#include "engine/core/Types.h"
#include "game/core/ResourceType.h"

namespace game {

// Built-in display helpers of the currencies, used where the settings say nothing.
class ResourceTypeExtensions {
public:
    // "Gold", "Rubies", "Diamonds"; otherwise the member's name.
    static std::string GetDisplayName(ResourceType type);
    // The member's name in lower case: gold, rubies, diamonds, xp.
    static std::string GetId(ResourceType type);
    // The currency's built-in colour; white for any other type.
    static engine::Color GetDefaultColor(ResourceType type);
};

}  // namespace game
