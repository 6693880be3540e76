/*
 * Guards the enums and base record that other game data builds on. The name tables are walked in
 * both directions, from value to text and back, and parsing is shown to refuse near misses. The
 * record test then uses those names through JSON, checking defaults, partial input, a round trip
 * and refused values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "game/core/ArtifactEffectType.h"
#include "game/core/BonusType.h"
#include "game/core/Location.h"
#include "game/core/ScriptableData.h"
#include "game/core/TypeDamage.h"

namespace game {
namespace {

// Every table lists distinct values and names, and each name parses back to its own value.
template <typename Table>
void ExpectTableRoundTrips(const Table& table, size_t expectedSize) {
    EXPECT_EQ(table.size(), expectedSize);
    // Sets drop duplicates, so a repeated value or name makes the final size smaller than
    // expected.
    std::set<int32_t> values;
    std::set<std::string> names;
    for (const auto& entry : table) {
        values.insert(static_cast<int32_t>(entry.value));
        names.insert(std::string(entry.name));
        // Starts as the first entry only to get the table's enum type; a successful parse
        // overwrites it.
        auto parsed = table[0].value;
        // On failure this leaves the helper, not the test, so the remaining tables are still
        // checked.
        ASSERT_TRUE(TryParse(entry.name, parsed)) << entry.name;
        EXPECT_EQ(parsed, entry.value);
        EXPECT_EQ(ToString(entry.value), entry.name);
    }
    EXPECT_EQ(values.size(), expectedSize);
    EXPECT_EQ(names.size(), expectedSize);
}

TEST(SharedEnums, NamesRoundTrip) {
    // The sizes are fixed by hand, so a new entry in one of the tables needs its number changed
    // here.
    ExpectTableRoundTrips(kLocationNames, 10);
    ExpectTableRoundTrips(kTypeDamageNames, 10);
    ExpectTableRoundTrips(kBonusTypeNames, 6);
    ExpectTableRoundTrips(kArtifactEffectTypeNames, 9);
}

TEST(SharedEnums, KeysAndLogLinesPrintMemberNames) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // A value without a name prints as its number, as 12 and -1 show. Composed keys such as
    // "Side_Left_2" use the member name, so renaming a member changes the key.
    const Case cases[] = {
        {engine::Format("{0}_{1}", Location::Side_Left, 2), "Side_Left_2"},
        {engine::Format("{0}_{1}", Location::None, 0), "None_0"},
        {engine::Format("{0}", BonusType::EffectPower), "EffectPower"},
        {ToString(TypeDamage::NoneSet), "NoneSet"},
        {ToString(static_cast<Location>(12)), "12"},
        {ToString(static_cast<BonusType>(-1)), "-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
    // Pins the numbers as well as the names, since a location can be read from JSON as a number.
    EXPECT_EQ(static_cast<int>(Location::Chassis), 9);
    EXPECT_EQ(static_cast<int>(TypeDamage::Laser), 9);
}

TEST(SharedEnums, ParseRefusesAnythingButAnExactName) {
    // In order: wrong case, trailing blank, empty text, a number as text, and a missing
    // underscore.
    for (const char* text : {"side_left", "Side_Left ", "", "7", "SideLeft"}) {
        SCOPED_TRACE(text);
        // A valid value that none of the texts name, so a refused parse that still wrote to it
        // would show.
        Location out = Location::Top;
        EXPECT_FALSE(TryParse(text, out));
        EXPECT_EQ(out, Location::Top);
    }
}

// Adds no fields, so the test sees the base fields alone.
struct TestRecord : ScriptableData {};

TEST(ScriptableData, DefaultsAndJsonOfTheBaseFields) {
    TestRecord record;
    EXPECT_EQ(record.typeModule, TypeModule::None);
    EXPECT_EQ(record.location, Location::None);
    EXPECT_EQ(record.nameData, "name");
    EXPECT_EQ(record.description, "Описание");
    EXPECT_TRUE(record.icon.empty());
    EXPECT_TRUE(record.cost.IsEmpty());

    EXPECT_TRUE(record.name.empty());
    // The type is given by name and the location by number, as both forms are accepted. The
    // description is left out and must keep its default, and the cost names gold only, so the
    // other two parts stay 0.
    from_json(nlohmann::json::parse(R"({"name":"SideCannons","typeModule":"Module","location":7,"nameData":"Pushka",
                                        "icon":"ui/cannon","cost":{"gold":150}})"),
              record);
    EXPECT_EQ(record.name, "SideCannons");
    EXPECT_EQ(record.typeModule, TypeModule::Module);
    EXPECT_EQ(record.location, Location::Side_Left);
    EXPECT_EQ(record.nameData, "Pushka");
    EXPECT_EQ(record.description, "Описание");
    EXPECT_EQ(record.cost, CurrencyCost(150, 0, 0));

    nlohmann::ordered_json written;
    to_json(written, record);
    // Starts from defaults that differ from the record, so equal fields must have come through the
    // JSON.
    TestRecord copy;
    from_json(written, copy);
    EXPECT_EQ(copy.name, record.name);
    EXPECT_EQ(copy.location, record.location);
    EXPECT_EQ(copy.icon, record.icon);
    EXPECT_EQ(copy.cost, record.cost);

    // Text is accepted for a location only if it names a member, and a name field refuses a
    // number.
    EXPECT_ANY_THROW(from_json(nlohmann::json::parse(R"({"location":"Sideways"})"), record));
    EXPECT_ANY_THROW(from_json(nlohmann::json::parse(R"({"nameData":5})"), record));
}

}  // namespace
}  // namespace game
