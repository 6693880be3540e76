/*
 * Converts Limits to and from JSON, with one template body serving both the sorted and the
 * order-keeping JSON type. Reading is strict about kind and range but lenient about absence, and
 * it either applies completely or throws and leaves the target untouched.
 */
#include "game/core/castledate/Limits.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace game {

namespace {
template <typename Json>
void WriteJson(Json& json, const Limits& limits) {
    // Starting from an empty object drops whatever the value held before.
    json = Json::object();
    json["min"] = limits.min;
    json["max"] = limits.max;
    json["basePrice"] = limits.basePrice;
}

template <typename Json>
void ReadFloat(const Json& json, const char* member, float& field) {
    // Only an absent member keeps its old value; an explicit null is present but not a number, so
    // it throws.
    const auto it = json.find(member);
    if (it == json.end()) return;
    if (!it->is_number()) throw std::invalid_argument(engine::Format("Limits.{0} is not a number", member));
    // A double beyond float range has no float value; converting it anyway is undefined.
    const double value = it->template get<double>();
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
        throw std::out_of_range(engine::Format("Limits.{0} is beyond the range of a float", member));
    field = static_cast<float>(value);
}

template <typename Json>
void ReadJson(const Json& json, Limits& limits) {
    if (!json.is_object()) throw std::invalid_argument("Limits is not a JSON object");
    // Reads go into a copy that is assigned back at the end, so a throw halfway leaves the
    // caller's limits unchanged.
    Limits read = limits;
    ReadFloat(json, "min", read.min);
    ReadFloat(json, "max", read.max);
    if (const auto it = json.find("basePrice"); it != json.end()) {
        // A price that is not a whole 32-bit amount would turn into a different price; refuse it.
        const bool whole =
            it->is_number_integer() ||
            (it->is_number_float() && std::trunc(it->template get<double>()) == it->template get<double>());
        const double value = whole ? it->template get<double>() : 0.0;
        // The check is made in double, which holds every 32-bit integer exactly, and it must
        // precede the cast. 100 and 100.0 pass, while 99.5 and 3000000000 are refused.
        if (!whole || value < INT32_MIN || value > INT32_MAX)
            throw std::out_of_range("Limits.basePrice is not a whole 32-bit amount");
        read.basePrice = static_cast<int32_t>(value);
    }
    limits = read;
}
}  // namespace

// The library finds these overloads by argument type, so they must stay in the namespace of
// Limits.
void to_json(nlohmann::json& json, const Limits& limits) { WriteJson(json, limits); }
void to_json(nlohmann::ordered_json& json, const Limits& limits) { WriteJson(json, limits); }
void from_json(const nlohmann::json& json, Limits& limits) { ReadJson(json, limits); }
void from_json(const nlohmann::ordered_json& json, Limits& limits) { ReadJson(json, limits); }

}  // namespace game
