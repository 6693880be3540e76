/*
 * Finds a currency's settings by scanning the list that from_json fills, and falls back to a
 * starting amount of 0.
 */
#include "game/core/resource/ResourceSettingsSO.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

const ResourceData* ResourceSettingsSO::GetResourceData(ResourceType type) const {
    // The result points into the vector, so it holds only until resources changes.
    for (const ResourceData& data : resources)
        if (data.type == type) return &data;
    return nullptr;
}

int32_t ResourceSettingsSO::GetDefaultAmount(ResourceType type) const {
    const ResourceData* data = GetResourceData(type);
    return data ? data->defaultAmount : 0;
}

void from_json(const nlohmann::json& json, ResourceSettingsSO& settings) {
    if (!json.is_object()) throw std::invalid_argument("ResourceSettingsSO is not a JSON object");
    // A missing key leaves the list untouched.
    if (const auto it = json.find("resources"); it != json.end()) it->get_to(settings.resources);
}

}  // namespace game
