#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/ResourceType.h"
#include "game/core/resource/ResourceData.h"

namespace game {

// The wallet's display settings: per-currency names, icons, colours and starting amounts.
class ResourceSettingsSO {
public:
    // One entry per described currency; the first entry of a type wins.
    std::vector<ResourceData> resources;

    // The first entry of the type, or null.
    const ResourceData* GetResourceData(ResourceType type) const;
    // The entry's starting amount, or 0 without an entry.
    int32_t GetDefaultAmount(ResourceType type) const;
};

// Reads {"resources": [...]}.
void from_json(const nlohmann::json& json, ResourceSettingsSO& settings);

}  // namespace game
