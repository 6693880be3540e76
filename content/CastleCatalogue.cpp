/*
 * Assembles one shared catalogue of castle records. Each helper makes a record, fills in its texts
 * and figures, and appends one prefab per castle level, so a position in a level list is the
 * zero-based level. BuildCastleCatalogue stores the body and chassis records, then hands the same
 * object to the module and captain helpers to be filled further.
 */
#include "content/CastleCatalogue.h"

#include "content/CastleTemplates.h"
#include "content/catalogue/DefaultCaptainsAndArtifacts.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/SpiderChassis.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/core/AllCastleFeatures.h"

namespace content {

namespace {

// The body and chassis lists here all get this many entries, for levels 0 to 3. The body template
// has four stone colours and clamps its index, so a fifth level would still grow in size but
// repeat the last colour.
constexpr int kCastleLevels = 4;

std::shared_ptr<game::CastleBodyDate> BodyLine() {
    auto body = std::make_shared<game::CastleBodyDate>();
    body->name = "PlayerCastleBody";
    for (int level = 0; level < kCastleLevels; ++level) body->Bodys_Level.push_back(PlayerCastleBodyTemplate(level));
    body->nameSpeed = "Speed";
    body->infoSpeed = "How fast the castle rolls";
    body->speed = {8.0f, 20.0f, 50};
    body->nameLives = "Lives";
    body->infoLives = "How much the castle can take";
    body->lives = {100.0f, 500.0f, 60};
    body->nameTank = "Tank";
    body->infoTank = "How much the castle carries";
    body->tank = {20.0f, 100.0f, 40};
    return body;
}

std::shared_ptr<game::ChassisData> WheelsLine(const WheelsLook& look, const char* title, const char* description,
                                              game::CurrencyCost cost) {
    auto data = std::make_shared<game::ChassisData>();
    data->typeModule = game::TypeModule::Chassis;
    data->location = game::Location::Chassis;
    data->chassisType = game::ChassisType::Wheels;
    data->name = look.name;
    data->nameData = title;
    data->description = description;
    data->icon = look.name;
    data->cost = cost;
    // The record comes to own these templates, while each template takes the record as a weak
    // pointer; a shared one would form a cycle that never frees either. The record must therefore
    // be kept alive elsewhere, here by the catalogue, for a built chassis to find it.
    for (int level = 0; level < kCastleLevels; ++level)
        data->Chassis_Level.push_back(WheelsChassisTemplate(look, level, data));
    return data;
}

std::shared_ptr<game::ChassisData> SpiderLine() {
    auto data = std::make_shared<game::ChassisData>();
    data->typeModule = game::TypeModule::Chassis;
    data->location = game::Location::Chassis;
    data->chassisType = game::ChassisType::SpiderLegs;
    data->nameData = "Spider";
    data->description = "Six legs that walk the castle and stomp what they step on";
    data->specialAbilityName = "Stomp";
    data->specialAbilityDescription = "Every step that lands hurts what is under the foot";
    data->icon = "Spider Legs";
    data->cost = game::CurrencyCost(1500, 0, 0);
    for (int level = 0; level < kCastleLevels; ++level)
        data->Chassis_Level.push_back(SpiderChassisTemplate(level, data));
    return data;
}

}  // namespace

std::shared_ptr<game::AllCastleFeatures> BuildCastleCatalogue() {
    auto catalogue = std::make_shared<game::AllCastleFeatures>();
    catalogue->body_AllData = BodyLine();
    // The cart costs nothing, while the war wagon and the spider cost 500 and 1500 in the first
    // cost field.
    catalogue->chassis_AllData = {
        WheelsLine({"Cart Wheels", {0.35f, 0.25f, 0.18f, 1}, {0.12f, 0.12f, 0.12f, 1}, 5.0f, 0.05f, 3.0f}, "Cart",
                   "Four wooden wheels", game::CurrencyCost(0, 0, 0)),
        WheelsLine({"War Wagon Wheels", {0.3f, 0.32f, 0.38f, 1}, {0.55f, 0.45f, 0.2f, 1}, 8.0f, 0.06f, 4.0f},
                   "War wagon", "Iron-shod wheels and a longer boost", game::CurrencyCost(500, 0, 0)),
        SpiderLine(),
    };
    AddDefaultModules(*catalogue);
    AddDefaultCaptainsAndArtifacts(*catalogue);
    return catalogue;
}

}  // namespace content
