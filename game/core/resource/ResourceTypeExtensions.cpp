/*
 * Maps a currency to fixed text and colour through stateless switches, with a fallback for types
 * that have no case of their own.
 */
#include "game/core/resource/ResourceTypeExtensions.h"

#include <cctype>

namespace game {

std::string ResourceTypeExtensions::GetDisplayName(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return "Gold";
        case ResourceType::Rubies: return "Rubies";
        case ResourceType::Diamonds: return "Diamonds";
        default: return ToString(type);
    }
}

std::string ResourceTypeExtensions::GetId(ResourceType type) {
    std::string id = ToString(type);
    // The unsigned char cast is needed because tolower is undefined for negative values other than
    // EOF; "Gold" becomes "gold".
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

engine::Color ResourceTypeExtensions::GetDefaultColor(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return {1.0f, 0.84f, 0.0f, 1.0f};
        case ResourceType::Rubies: return {0.88f, 0.07f, 0.37f, 1.0f};
        case ResourceType::Diamonds: return {0.47f, 0.83f, 1.0f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace game
