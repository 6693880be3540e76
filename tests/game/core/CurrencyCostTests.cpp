/*
 * Pins down how a price of gold, rubies and diamonds behaves: its text, the affordability test,
 * access by currency, arithmetic and JSON. Most tests run a table of cases, with a trace naming
 * the row that failed. Negative parts are legal values throughout, but the text leaves them out
 * and PriceSum counts them as nothing. Sums and products stop at the ends of the int range instead
 * of wrapping, which the affordability of a maxed price depends on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "game/core/CurrencyCost.h"

namespace game {
namespace {

// Empty and "Free" are separate questions: {-5, 0, 0} is not empty, yet it has no positive part to
// list and so reads "Free".
struct TextCase {
    CurrencyCost cost;
    bool empty;
    const char* text;
};

TEST(CurrencyCost, TextListsPositivePartsOrFree) {
    const TextCase cases[] = {
        {{0, 0, 0}, true, "Free"},
        {{}, true, "Free"},
        {{-5, 0, 0}, false, "Free"},
        {{-1, -2, -3}, false, "Free"},
        {{10, 0, 2}, false, "10 Gold, 2 Diamonds"},
        {{0, 5, 0}, false, "5 Rubies"},
        {{1, 2, 3}, false, "1 Gold, 2 Rubies, 3 Diamonds"},
        {{-4, 7, -1}, false, "7 Rubies"},
        {{INT_MAX, 0, 0}, false, "2147483647 Gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.cost.IsEmpty(), c.empty);
        EXPECT_EQ(c.cost.ToString(), c.text);
        // Formatting a cost as an argument must give the same text as ToString.
        EXPECT_EQ(engine::Format("{0}", c.cost), c.text);
    }
}

struct AffordCase {
    CurrencyCost holder;
    CurrencyCost price;
    bool affordable;
};

TEST(CurrencyCost, CanAffordNeedsEveryPart) {
    // Parts are compared one by one as plain numbers. Nothing can pay -1 because 0 >= -1, while a
    // holder with -1 gold cannot pay even a price of zero.
    const AffordCase cases[] = {
        {{10, 5, 1}, {10, 5, 1}, true},  {{10, 5, 1}, {11, 5, 1}, false}, {{10, 5, 1}, {10, 6, 1}, false},
        {{10, 5, 1}, {10, 5, 2}, false}, {{10, 5, 1}, {0, 0, 0}, true},   {{0, 0, 0}, {-1, 0, 0}, true},
        {{-1, 0, 0}, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holder << " for " << c.price);
        EXPECT_EQ(c.holder.CanAfford(c.price), c.affordable);
    }
}

TEST(CurrencyCost, GetAndSetTouchOnlyTheirCurrency) {
    struct Case {
        ResourceType type;
        int32_t read;
        CurrencyCost afterSet7;
    };
    const CurrencyCost base{1, 2, 3};
    // XP and the undefined value 42 are not part of a cost: reading them gives 0 and setting them
    // changes nothing.
    const Case cases[] = {
        {ResourceType::Gold, 1, {7, 2, 3}},
        {ResourceType::Rubies, 2, {1, 7, 3}},
        {ResourceType::Diamonds, 3, {1, 2, 7}},
        {ResourceType::XP, 0, {1, 2, 3}},
        {static_cast<ResourceType>(42), 0, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(base.GetCost(c.type), c.read);
        // A copy, so the 7 written for one row does not reach the next.
        CurrencyCost changed = base;
        changed.SetCost(c.type, 7);
        EXPECT_EQ(changed, c.afterSet7);
    }
}

// The result is computed while the table is being built, so the loop only compares.
struct ArithmeticCase {
    const char* name;
    CurrencyCost result;
    CurrencyCost expected;
};

TEST(CurrencyCost, ArithmeticIsComponentwiseAndSaturates) {
    // Examples of the limits: 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits and must
    // stop at INT_MAX. INT_MIN * -1 is one more than INT_MAX, so it stops there too. INT_MAX * -2
    // lies below the range and stops at INT_MIN. A part that stops does not affect the other two.
    const ArithmeticCase cases[] = {
        {"sum", CurrencyCost{1, 2, 3} + CurrencyCost{10, 20, 30}, {11, 22, 33}},
        {"difference goes negative", CurrencyCost{1, 2, 3} - CurrencyCost{2, 2, 0}, {-1, 0, 3}},
        {"times n", CurrencyCost{1, -2, 3} * 4, {4, -8, 12}},
        {"n times", 3 * CurrencyCost{1, 0, 2}, {3, 0, 6}},
        {"times zero", CurrencyCost{5, 6, 7} * 0, {0, 0, 0}},
        {"max + 1 stays max", CurrencyCost{INT_MAX, 0, 0} + CurrencyCost{1, 0, 0}, {INT_MAX, 0, 0}},
        {"max + max stays max", CurrencyCost{0, INT_MAX, 0} + CurrencyCost{0, INT_MAX, 0}, {0, INT_MAX, 0}},
        {"min + -1 stays min", CurrencyCost{0, 0, INT_MIN} + CurrencyCost{0, 0, -1}, {0, 0, INT_MIN}},
        {"min - 1 stays min", CurrencyCost{0, INT_MIN, 0} - CurrencyCost{0, 1, 0}, {0, INT_MIN, 0}},
        {"max - min stays max", CurrencyCost{INT_MAX, 0, 0} - CurrencyCost{INT_MIN, 0, 0}, {INT_MAX, 0, 0}},
        {"only the part that overflows stops",
         CurrencyCost{INT_MAX, 5, -5} + CurrencyCost{10, 5, -5},
         {INT_MAX, 10, -10}},
        {"product stops at max", CurrencyCost{0, 0, 65536} * 65536, {0, 0, INT_MAX}},
        {"min times -1 is max", CurrencyCost{INT_MIN, 0, 0} * -1, {INT_MAX, 0, 0}},
        {"max times 2", CurrencyCost{INT_MAX, 0, 0} * 2, {INT_MAX, 0, 0}},
        {"max times -2 stops at min", CurrencyCost{INT_MAX, 0, 0} * -2, {INT_MIN, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

// Two halves of one upgrade step are bought together: a half at its end of range (the maxed price)
// keeps the sum unaffordable, and a negative half never makes the other one cheaper.
TEST(CurrencyCost, PriceSumsSaturateAndReadNegativePartsAsNothing) {
    const CurrencyCost maxed{INT_MAX, 0, 0};
    // Negative parts become 0 before the addition: 100 gold plus -90 gold gives 100, where a plain
    // sum would give 10. The maxed price plus 57 stays at INT_MAX, whichever half comes first.
    const ArithmeticCase cases[] = {
        {"two prices", CurrencyCost::PriceSum({120, 0, 3}, {30, 4, 0}), {150, 4, 3}},
        {"maxed half plus a price", CurrencyCost::PriceSum(maxed, {57, 0, 0}), maxed},
        {"price plus maxed half", CurrencyCost::PriceSum({57, 0, 0}, maxed), maxed},
        {"both maxed", CurrencyCost::PriceSum(maxed, maxed), maxed},
        {"negative half adds nothing", CurrencyCost::PriceSum({100, 0, 0}, {-90, -1, -1}), {100, 0, 0}},
        {"negative price is free", CurrencyCost::PriceSum({-5, -5, -5}, {}), {}},
        {"empty halves", CurrencyCost::PriceSum({}, {}), {}},
        {"without negative parts", CurrencyCost{-1, 2, INT_MIN}.WithoutNegativeParts(), {0, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
    const CurrencyCost wallet{INT_MAX, INT_MAX, INT_MAX};
    EXPECT_TRUE(wallet.CanAfford(maxed)) << "a full wallet covers the maxed price itself";
    // One gold short of the maxed price. If the sum wrapped, the price would turn negative and
    // this holder could pay it.
    EXPECT_FALSE(CurrencyCost(INT_MAX - 1, 0, 0).CanAfford(CurrencyCost::PriceSum(maxed, {1, 0, 0})));
}

TEST(CurrencyCost, JsonKeepsFieldOrderAndRoundTrips) {
    const CurrencyCost cost{10, -3, INT_MAX};
    // The ordered type keeps the order in which members were written, which the exact text below
    // relies on. The plain json type sorts its keys, so it is only tested for the round trip.
    const nlohmann::ordered_json json = cost;
    EXPECT_EQ(json.dump(), R"({"gold":10,"rubies":-3,"diamonds":2147483647})");
    EXPECT_EQ(json.get<CurrencyCost>(), cost);
    EXPECT_EQ(nlohmann::json(cost).get<CurrencyCost>(), cost);
}

TEST(CurrencyCost, JsonReadKeepsMissingMembersAndRefusesDamagedOnes) {
    struct Case {
        const char* text;
        bool ok;
        CurrencyCost expected;
    };
    // The limits are tested one past each end of the int range. 4.0 is accepted because it is a
    // whole number, 1.5 is not. A member that is absent is no error, but a value that is not an
    // object is.
    const Case cases[] = {
        {R"({"gold":5})", true, {5, 2, 3}},
        {R"({})", true, {1, 2, 3}},
        {R"({"gold":-7,"rubies":0,"diamonds":9})", true, {-7, 0, 9}},
        {R"({"diamonds":4.0})", true, {1, 2, 4}},
        {R"({"gold":2147483648})", false, {1, 2, 3}},
        {R"({"gold":-2147483649})", false, {1, 2, 3}},
        {R"({"rubies":1.5})", false, {1, 2, 3}},
        {R"({"gold":1,"rubies":"many"})", false, {1, 2, 3}},
        {R"([1,2,3])", false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Distinct non-zero start values show which members the read left alone: {"gold":5} must
        // give {5, 2, 3}.
        CurrencyCost cost{1, 2, 3};
        // Each text is well-formed JSON and is parsed outside the expectation, so an expected
        // exception has to come from from_json.
        const auto json = nlohmann::json::parse(c.text);
        if (c.ok) {
            EXPECT_NO_THROW(from_json(json, cost));
        } else {
            EXPECT_ANY_THROW(from_json(json, cost));
        }
        // Checked after a refused read as well, where the cost must still hold its start values.
        EXPECT_EQ(cost, c.expected);
    }
}

}  // namespace
}  // namespace game
