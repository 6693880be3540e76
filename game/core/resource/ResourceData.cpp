/*
 * Fills a ResourceData from JSON, field by field, through the from_json hook that nlohmann::json
 * finds by argument type. Fields are written as they are read, so an entry that throws midway
 * leaves the earlier ones changed.
 */
#include "game/core/resource/ResourceData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace game {

// Shape errors throw std::invalid_argument, while a member of the wrong JSON type throws the
// library's own exception; a caller that wants both must catch std::exception.
void from_json(const nlohmann::json& json, ResourceData& data) {
    if (!json.is_object()) throw std::invalid_argument("ResourceData is not a JSON object");
    if (const auto it = json.find("type"); it != json.end()) {
        if (it->is_string()) {
            if (!TryParse(it->get<std::string>(), data.type))
                throw std::invalid_argument(
                    engine::Format("ResourceData.type: no currency \"{0}\"", it->get<std::string>()));
        } else {
            data.type = static_cast<ResourceType>(it->get<int32_t>());
        }
    }
    if (const auto it = json.find("displayName"); it != json.end()) it->get_to(data.displayName);
    if (const auto it = json.find("icon"); it != json.end()) it->get_to(data.icon);
    if (const auto it = json.find("color"); it != json.end()) {
        // The size is checked first because indexing a const array past its end is undefined.
        if (!it->is_array() || it->size() != 4) throw std::invalid_argument("ResourceData.color is not [r, g, b, a]");
        data.color =
            engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
    }
    if (const auto it = json.find("defaultAmount"); it != json.end()) it->get_to(data.defaultAmount);
    if (const auto it = json.find("isPremium"); it != json.end()) it->get_to(data.isPremium);
    if (const auto it = json.find("description"); it != json.end()) it->get_to(data.description);
}

}  // namespace game
