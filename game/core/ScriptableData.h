#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/CurrencyCost.h"
#include "game/core/Location.h"
#include "game/core/TypeModule.h"

namespace game {

// Base of every catalogue item (chassis, module and crew, captain and artifact records): a data
// object authored outside the code and shared, never copied, by everything that refers to it.
class ScriptableData {
public:
    virtual ~ScriptableData() = 0;

    // What kind of part the item is; selects how the player castle fits it.
    TypeModule typeModule = TypeModule::None;
    // The mount the part sits on.
    Location location = Location::None;
    // The data object's own name (its asset name), as the castle builder shows it.
    std::string name;
    // Display name.
    std::string nameData = "name";
    // Display description.
    std::string description = "Описание";
    // Sprite id of the icon on buttons and cards; empty for none.
    std::string icon;
    // Purchase price.
    CurrencyCost cost;

protected:
    ScriptableData() = default;
};

inline ScriptableData::~ScriptableData() = default;

// Writes the base fields (name, typeModule, location, nameData, description, icon, cost) into an object;
// the enumerations as their numbers.
void to_json(nlohmann::json& json, const ScriptableData& data);
// As above, keeping member order.
void to_json(nlohmann::ordered_json& json, const ScriptableData& data);
// Reads the base fields a record's from_json shares; a missing member keeps its value, an
// enumeration may be given by number or by exact member name, anything else throws.
void from_json(const nlohmann::json& json, ScriptableData& data);
// As above, for member-order-keeping JSON.
void from_json(const nlohmann::ordered_json& json, ScriptableData& data);

}  // namespace game
