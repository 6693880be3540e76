#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Types.h"
#include "game/core/ResourceType.h"

namespace game {

// Display data and starting amount of one currency, as the designers set them.
struct ResourceData {
    // The currency this entry describes.
    ResourceType type = ResourceType::Gold;
    // Name shown for the currency; empty for the built-in one.
    std::string displayName;
    // Sprite id of its icon; empty for none.
    std::string icon;
    // Colour of its texts.
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Amount a fresh wallet starts with (used when above 0).
    int32_t defaultAmount = 0;
    // True for currencies bought with real money.
    bool isPremium = false;
    // Longer description.
    std::string description;
};

// Reads an entry; "type" may be a member name or a number, "color" is [r, g, b, a]; a missing
// member keeps its value.
void from_json(const nlohmann::json& json, ResourceData& data);

}  // namespace game
