/*
 * Converts the fields shared by all catalogue records to and from JSON, for both the key-sorted
 * and the order-keeping nlohmann types. The four public overloads forward to one writer and one
 * reader template, so both JSON flavours follow the same rules. Reading goes field by field
 * straight into the target, so when a field throws, the ones before it have already changed.
 */
#include "game/core/ScriptableData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace game {

namespace {
template <typename Json>
void WriteJson(Json& json, const ScriptableData& data) {
    // Only a non-object is replaced, so members a derived record wrote earlier survive.
    if (!json.is_object()) json = Json::object();
    json["name"] = data.name;
    json["typeModule"] = static_cast<int32_t>(data.typeModule);
    json["location"] = static_cast<int32_t>(data.location);
    json["nameData"] = data.nameData;
    json["description"] = data.description;
    json["icon"] = data.icon;
    json["cost"] = data.cost;
}

// The enum's own TryParse is picked by the type of field. For typeModule, "Crew" and 2 both give
// Crew, while 2.0 counts as a float and throws.
template <typename E, typename Json>
void ReadEnum(const Json& json, const char* member, E& field) {
    const auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_string()) {
        if (!TryParse(it->template get<std::string>(), field))
            throw std::invalid_argument(
                engine::Format("ScriptableData.{0}: no member named \"{1}\"", member, it->template get<std::string>()));
        return;
    }
    if (it->is_number_integer()) {
        field = static_cast<E>(it->template get<int32_t>());
        return;
    }
    throw std::invalid_argument(engine::Format("ScriptableData.{0} is neither a name nor a number", member));
}

// An explicit null is not the same as a missing member: it is present but not a string, so it
// throws.
template <typename Json>
void ReadText(const Json& json, const char* member, std::string& field) {
    const auto it = json.find(member);
    if (it == json.end()) return;
    if (!it->is_string()) throw std::invalid_argument(engine::Format("ScriptableData.{0} is not text", member));
    field = it->template get<std::string>();
}

template <typename Json>
void ReadJson(const Json& json, ScriptableData& data) {
    if (!json.is_object()) throw std::invalid_argument("ScriptableData is not a JSON object");
    ReadText(json, "name", data.name);
    ReadEnum(json, "typeModule", data.typeModule);
    ReadEnum(json, "location", data.location);
    ReadText(json, "nameData", data.nameData);
    ReadText(json, "description", data.description);
    ReadText(json, "icon", data.icon);
    // The price's layout is left to CurrencyCost's own conversion.
    const auto cost = json.find("cost");
    if (cost != json.end()) cost->get_to(data.cost);
}
}  // namespace

void to_json(nlohmann::json& json, const ScriptableData& data) { WriteJson(json, data); }
void to_json(nlohmann::ordered_json& json, const ScriptableData& data) { WriteJson(json, data); }
void from_json(const nlohmann::json& json, ScriptableData& data) { ReadJson(json, data); }
void from_json(const nlohmann::ordered_json& json, ScriptableData& data) { ReadJson(json, data); }

}  // namespace game
