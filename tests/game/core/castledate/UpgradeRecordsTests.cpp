/*
 * Checks the upgrade records a castle keeps for its modules and its body, plus the Limits triple
 * read from JSON. Most cases build a fresh record, attach a listener to one of its events, call
 * one upgrade method and compare both the stored field and the announced value, since the two can
 * differ. Event order is tested by collecting formatted strings from several listeners in one
 * vector. Start values are often written straight into public fields, which skips the rounding
 * done by the methods under test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/castledate/Limits.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace game {
namespace {

// Picks which upgrade method a rounding case goes through, so one table can show that the three
// paths round alike.
enum class Step { Automatic, Ability, Cooldown };

// The method under test receives delta, while start goes into the field beforehand. The expected
// result is start plus delta, rounded to two places.
struct RoundCase {
    const char* name;
    Step step;
    float start;
    float delta;
    float stored;
};

// A tie needs a value that binary floats hold exactly: 0.125 is 12.5 hundredths and goes to the
// even 12, while 0.375 is 37.5 hundredths and goes to the even 38. Decimal 1.005 has no exact
// float; the nearest one lies just below the midpoint, so it gives 1.00 and not 1.01.
TEST(UpgradeData_Module, StatSumsRoundToTwoPlacesTiesToEven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RoundCase cases[] = {
        {"1.005 as a float lies below the midpoint", Step::Automatic, 1.0f, 0.005f, 1.0f},
        {"exact tie 0.125 rounds to even", Step::Automatic, 0.0f, 0.125f, 0.12f},
        {"exact tie 0.375 rounds to even", Step::Automatic, 0.0f, 0.375f, 0.38f},
        {"negative tie", Step::Automatic, 0.0f, -0.125f, -0.12f},
        {"zero step only rounds", Step::Automatic, 1.234f, 0.0f, 1.23f},
        {"ability damage rounds alike", Step::Ability, 2.0f, 0.125f, 2.12f},
        {"cooldown falls and rounds", Step::Cooldown, 5.0f, -0.333f, 4.67f},
        {"huge values are kept", Step::Automatic, 1e20f, 0.0f, 1e20f},
        {"NaN stays NaN", Step::Automatic, nan, 0.0f, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeData_Module record(Location::Top, 0);
        // No case expects -1, so a listener that is not called, or a field that is not read back,
        // makes the comparison fail.
        float announced = -1.0f;
        float stored = -1.0f;
        switch (c.step) {
            case Step::Automatic:
                // Written directly so that the start value is still unrounded when the step is
                // added: 1.234 stays as it is until the zero step turns it into 1.23.
                record.damage_Auto = c.start;
                record.Upgrade_Automatic.Add([&](float damage, int) { announced = damage; });
                record.UpgradeModule_Automatic(c.delta, 0);
                stored = record.damage_Auto;
                break;
            case Step::Ability:
                record.damage_Ability = c.start;
                record.Upgrade_Ability.Add([&](float damage, float) { announced = damage; });
                record.UpgradeModule_Ability(c.delta, 0);
                stored = record.damage_Ability;
                break;
            case Step::Cooldown:
                // Both cooldowns get the same start and the same step, so comparing them with each
                // other is enough to cover the ability half.
                record.cooldown_Auto = c.start;
                record.cooldown_Ability = c.start;
                record.Upgrade_Cooldown.Add([&](float autoValue, float abilityValue) {
                    announced = autoValue;
                    EXPECT_EQ(abilityValue, autoValue);
                });
                record.UpgradeModule_Cooldown(c.delta, c.delta);
                stored = record.cooldown_Auto;
                EXPECT_EQ(record.cooldown_Ability, stored);
                break;
        }
        // NaN compares unequal even to itself, so the equality checks below could not pass for
        // this case.
        if (std::isnan(c.stored)) {
            EXPECT_TRUE(std::isnan(stored));
            EXPECT_TRUE(std::isnan(announced));
        } else {
            EXPECT_FLOAT_EQ(stored, c.stored);
            // Exact equality, unlike the tolerant check above: listeners must get the very value
            // that was stored, after rounding.
            EXPECT_EQ(announced, stored);
        }
    }
}

// The same stored charges reach listeners in two forms: the automatic event passes an int, the
// ability event a float that has lost its fraction.
struct ChargesCase {
    float charges;
    int autoAnnounced;
    float abilityAnnounced;
};

// Truncation drops the fraction, so -2.9 becomes -2 where a floor would give -3. Converting an
// out-of-range float or NaN to int is undefined in C++, so the int form has to clamp: 3e10 is
// announced as INT_MAX and NaN as 0. The float form keeps 3e10 and NaN unchanged.
TEST(UpgradeData_Module, ChargesAddUnroundedAndAnnounceTruncatedTowardZero) {
    const ChargesCase cases[] = {
        {2.9f, 2, 2.0f},
        {-1.5f, -1, -1.0f},
        {-2.9f, -2, -2.0f},
        {0.999f, 0, 0.0f},
        {3e10f, INT_MAX, 3e10f},
        {-3e10f, INT_MIN, -3e10f},
        {std::numeric_limits<float>::quiet_NaN(), 0, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charges);
        UpgradeData_Module record(Location::Top, 0);
        record.charges_Auto = c.charges;
        record.charges_Ability = c.charges;
        // A start value that no case expects, so a missing announcement shows up as a failure.
        int autoCharges = 12345;
        float abilityCharges = 12345.0f;
        record.Upgrade_Automatic.Add([&](float, int charges) { autoCharges = charges; });
        record.Upgrade_Ability.Add([&](float, float charges) { abilityCharges = charges; });
        // Announces the fields as they stand, which lets the table test the conversion without any
        // addition taking part.
        record.Initialize();
        EXPECT_EQ(autoCharges, c.autoAnnounced);
        if (std::isnan(c.abilityAnnounced))
            EXPECT_TRUE(std::isnan(abilityCharges));
        else
            EXPECT_EQ(abilityCharges, c.abilityAnnounced);
    }

    // The fraction survives in the field although listeners do not see it: 0.4 plus 2 is stored as
    // 2.4 and announced as 2. Storing the announced value instead would lose 0.4 here.
    UpgradeData_Module record(Location::Top, 0);
    record.charges_Auto = 0.4f;
    int announced = -1;
    record.Upgrade_Automatic.Add([&](float, int charges) { announced = charges; });
    record.UpgradeModule_Automatic(0.0f, 2);
    EXPECT_FLOAT_EQ(record.charges_Auto, 2.4f);
    EXPECT_EQ(announced, 2);
    // The field starts at 0, so this also shows that charges may go below zero and are not
    // clamped.
    record.UpgradeModule_Ability(0.0f, -3);
    EXPECT_FLOAT_EQ(record.charges_Ability, -3.0f);
}

// Flags before the call, the two arguments, and the flags expected afterwards.
struct LegendaryCase {
    bool before0, before1;
    bool arg0, arg1;
    bool after0, after1;
};

// Each flag ends up set only if its argument is true and it was clear before. With flags (false,
// true) and arguments (true, false), the first becomes true and the second is cleared, though
// nobody asked for the second. Passing true for a flag that is already set clears it, so repeating
// a call undoes it.
TEST(UpgradeData_Module, LegendaryArgumentSetsAClearFlagAndClearsEverythingElse) {
    const LegendaryCase cases[] = {
        {false, true, true, false, true, false},  {true, false, true, false, false, false},
        {false, false, true, true, true, true},   {true, true, true, true, false, false},
        {true, true, false, false, false, false}, {false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before0 << c.before1 << " with " << c.arg0 << c.arg1);
        UpgradeData_Module record(Location::Top, 0);
        record.legendary_0 = c.before0;
        record.legendary_1 = c.before1;
        // Starts empty, so a missing announcement cannot match the expected pair, not even when
        // both flags are false.
        std::vector<bool> announced;
        record.Upgrade_Legendary.Add([&](bool first, bool second) { announced = {first, second}; });
        record.UpgradeModule_Legendary(c.arg0, c.arg1);
        EXPECT_EQ(record.legendary_0, c.after0);
        EXPECT_EQ(record.legendary_1, c.after1);
        EXPECT_EQ(announced, (std::vector<bool>{c.after0, c.after1}));
    }
}

// Listeners may rely on the order automatic, ability, cooldown, legendary, levels. One shared
// vector records the calls across all five events, so a swapped pair fails even if each value is
// right.
TEST(UpgradeData_Module, InitializeAnnouncesEveryPartInOrder) {
    UpgradeData_Module record(Location::Front, 1);
    record.damage_Auto = 1.5f;
    record.charges_Auto = 3.7f;
    record.cooldown_Auto = 2.25f;
    record.damage_Ability = 8.0f;
    record.charges_Ability = 4.2f;
    record.cooldown_Ability = 9.5f;
    // Three different levels, so that an exchanged argument in the level event, which passes
    // cooldown, ability and automatic in that order, becomes visible.
    record.level_Ability = 2;
    record.level_Automatic = 3;
    record.level_Cooldown = 1;
    record.legendary_1 = true;

    std::vector<std::string> heard;
    record.Upgrade_Automatic.Add([&](float d, int c) { heard.push_back(engine::Format("auto {0} {1}", d, c)); });
    record.Upgrade_Ability.Add([&](float d, float c) { heard.push_back(engine::Format("ability {0} {1}", d, c)); });
    record.Upgrade_Cooldown.Add([&](float a, float b) { heard.push_back(engine::Format("cooldown {0} {1}", a, b)); });
    record.Upgrade_Legendary.Add([&](bool a, bool b) { heard.push_back(engine::Format("legendary {0} {1}", a, b)); });
    record.Upgrade_Lavel.Add([&](int cooldown, int ability, int automatic) {
        heard.push_back(engine::Format("levels {0} {1} {2}", cooldown, ability, automatic));
    });
    record.Initialize();

    // Charges lose their fraction on the way out, 3.7 to 3 and 4.2 to 4, while damage and cooldown
    // keep theirs. Format writes a bool as True or False and 8.0 as 8.
    EXPECT_EQ(heard, (std::vector<std::string>{"auto 1.5 3", "ability 8 4", "cooldown 2.25 9.5", "legendary False True",
                                               "levels 1 2 3"}));

    heard.clear();
    // Levels are replaced, not added to: the cooldown level goes from 1 to 7, not to 8. Only the
    // level event fires.
    record.UpgradeModule_Lavel(7, 8, 9);
    EXPECT_EQ(heard, (std::vector<std::string>{"levels 7 8 9"}));
    EXPECT_EQ(record.Lavel_Cooldown(), 7);
    EXPECT_EQ(record.Lavel_Ability(), 8);
    EXPECT_EQ(record.Lavel_Automatic(), 9);
}

// An enum value without a name falls back to its number, so 42 gives "42_1". A default record has
// location None and index -1, and therefore shares its key with an explicit (None, -1).
TEST(UpgradeData_Module, KeyIsLocationNameAndIndex) {
    struct Case {
        Location location;
        int index;
        const char* key;
    };
    const Case cases[] = {
        {Location::Top, 2, "Top_2"},
        {Location::Side_Left, 0, "Side_Left_0"},
        {Location::Side_Right, 3, "Side_Right_3"},
        {Location::None, -1, "None_-1"},
        {static_cast<Location>(42), 1, "42_1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradeData_Module(c.location, c.index).GetKey(), c.key);
    }
    EXPECT_EQ(UpgradeData_Module().GetKey(), "None_-1");
}

// The test is for a difference from zero, not for being greater than zero, so a cooldown lowered
// to -0.5 counts as an upgrade. Location and index only identify the record and do not count.
TEST(UpgradeData_Module, HasUpgradesWhenAnythingDiffersFromZero) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(UpgradeData_Module&);
        bool has;
    };
    const Case cases[] = {
        {"zero record", [](UpgradeData_Module&) {}, false},
        {"damage", [](UpgradeData_Module& r) { r.damage_Auto = 0.01f; }, true},
        {"ability charges", [](UpgradeData_Module& r) { r.charges_Ability = 1.0f; }, true},
        {"lowered cooldown from zero", [](UpgradeData_Module& r) { r.UpgradeModule_Cooldown(-0.5f, 0.0f); }, true},
        {"level", [](UpgradeData_Module& r) { r.level_Cooldown = 1; }, true},
        {"second flag", [](UpgradeData_Module& r) { r.legendary_1 = true; }, true},
        {"location and index alone",
         [](UpgradeData_Module& r) {
             r.moduleIndex = 5;
             r.location = Location::Back;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeData_Module record(Location::Top, 0);
        c.change(record);
        EXPECT_EQ(record.HasUpgrades(), c.has);
    }
}

// The record takes the first number of each triple, even where it is the larger one: cooldown_Auto
// starts at 3 although its other end is 1. Levels and legendary flags start clear.
TEST(UpgradeData_Module, BuiltFromModuleDataStartsAtTheMinimums) {
    ModuleData data;
    data.location = Location::Back;
    data.damage_Auto = {2.0f, 10.0f, 5};
    data.charges_Auto = {1.0f, 4.0f, 5};
    data.cooldown_Auto = {3.0f, 1.0f, 5};
    data.damage_Ability = {6.0f, 20.0f, 5};
    data.charges_Ability = {2.0f, 5.0f, 5};
    data.cooldown_Ability = {12.0f, 4.0f, 5};

    const UpgradeData_Module record(data, 4);
    EXPECT_EQ(record.location, Location::Back);
    EXPECT_EQ(record.moduleIndex, 4);
    EXPECT_EQ(record.damage_Auto, 2.0f);
    EXPECT_EQ(record.charges_Auto, 1.0f);
    EXPECT_EQ(record.cooldown_Auto, 3.0f);
    EXPECT_EQ(record.damage_Ability, 6.0f);
    EXPECT_EQ(record.charges_Ability, 2.0f);
    EXPECT_EQ(record.cooldown_Ability, 12.0f);
    EXPECT_EQ(record.level_Ability + record.level_Automatic + record.level_Cooldown, 0);
    EXPECT_FALSE(record.legendary_0 || record.legendary_1);
    // The starting values alone differ from zero, so a freshly built record already reports
    // upgrades. It takes module data full of zeros, as below, to get false.
    EXPECT_TRUE(record.HasUpgrades());

    EXPECT_FALSE(UpgradeData_Module(ModuleData{}, 0).HasUpgrades());
}

// Halves go to the even neighbour, so 10.5 and 2.5 go down while 11.5 and 3.5 go up. The rounded
// number is both stored and announced; speed and tank pass through with their fractions.
TEST(UpgradeData_Basic, LivesAreWholeTiesToEvenWhileSpeedAndTankAreKept) {
    struct Case {
        float value;
        float lives;
    };
    const Case cases[] = {{10.5f, 10.0f}, {11.5f, 12.0f}, {2.5f, 2.0f}, {3.5f, 4.0f},
                          {-2.5f, -2.0f}, {7.4f, 7.0f},   {7.6f, 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        UpgradeData_Basic record;
        float announced = -100.0f;
        record.Upgrade_Lives.Add([&](float lives) { announced = lives; });
        record.SetLives(c.value);
        EXPECT_EQ(record.lives, c.lives);
        EXPECT_EQ(announced, c.lives);
    }

    UpgradeData_Basic record;
    std::vector<std::string> heard;
    record.Upgrade_Speed.Add([&](float v) { heard.push_back(engine::Format("speed {0}", v)); });
    record.Upgrade_Tank.Add([&](float v) { heard.push_back(engine::Format("tank {0}", v)); });
    record.SetSpeed(3.25f);
    record.SetTank(12.75f);
    EXPECT_EQ(record.speed, 3.25f);
    EXPECT_EQ(record.tank, 12.75f);
    EXPECT_EQ(heard, (std::vector<std::string>{"speed 3.25", "tank 12.75"}));
}

// The constructor applies the same rounding as SetLives, turning 2.5 into 2, while speed and tank
// are copied unrounded. Listeners join after construction, so the three strings come from
// Initialize alone.
TEST(UpgradeData_Basic, BuiltFromBodyDataAndInitializeAnnouncesInOrder) {
    CastleBodyDate body;
    body.lives = {2.5f, 10.0f, 100};
    body.speed = {4.75f, 9.0f, 50};
    body.tank = {20.5f, 60.0f, 70};
    UpgradeData_Basic record(body);
    EXPECT_EQ(record.lives, 2.0f);
    EXPECT_EQ(record.speed, 4.75f);
    EXPECT_EQ(record.tank, 20.5f);

    std::vector<std::string> heard;
    record.Upgrade_Lives.Add([&](float v) { heard.push_back(engine::Format("lives {0}", v)); });
    record.Upgrade_Speed.Add([&](float v) { heard.push_back(engine::Format("speed {0}", v)); });
    record.Upgrade_Tank.Add([&](float v) { heard.push_back(engine::Format("tank {0}", v)); });
    record.Initialize();
    EXPECT_EQ(heard, (std::vector<std::string>{"lives 2", "speed 4.75", "tank 20.5"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Refused are numbers beyond the float range (1e300, -1e39), a string in place of a number, a
// fraction or a value above the int range for basePrice, and a text that is not an object. A
// member that is absent is no error.
TEST(Limits, ReadFromJsonKeepsMissingMembersAndRefusesWhatAFieldCannotHold) {
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {R"({"min": 1.5, "max": 10, "basePrice": 50})", true},
        {R"({"max": 3})", true},
        {R"({"min": 1e300})", false},
        {R"({"max": -1e39})", false},
        {R"({"min": "1"})", false},
        {R"({"basePrice": 2.5})", false},
        {R"({"basePrice": 3e9})", false},
        {R"([1, 2])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Values other than zero, so that a member kept as it was can be told from one reset to a
        // default.
        Limits limits{2.0f, 4.0f, 7};
        const Limits before = limits;
        bool read = true;
        try {
            nlohmann::json::parse(c.text).get_to(limits);
        } catch (const std::exception&) {
            read = false;
        }
        EXPECT_EQ(read, c.reads);
        // A refused text leaves the record as it was.
        EXPECT_TRUE(read || limits == before);
    }
    Limits limits{2.0f, 4.0f, 7};
    // Only max is given, so min keeps its 2 and basePrice its 7.
    nlohmann::json::parse(R"({"max": 3})").get_to(limits);
    EXPECT_EQ(limits, (Limits{2.0f, 3.0f, 7}));
}

}  // namespace
}  // namespace game
