#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/ResourceType.h"

namespace game {

// An amount of the three currencies: a price, a reward, an entity's coin content, a tank load.
// Arithmetic is componentwise and saturates: a result past the 32-bit range stops at its end
// (INT32_MAX + 1 is INT32_MAX, INT32_MIN - 1 is INT32_MIN, INT32_MIN * -1 is INT32_MAX), so a sum
// of prices never turns negative and cheap. Nothing wraps and nothing fails.
struct CurrencyCost {
    int32_t gold = 0;
    int32_t rubies = 0;
    int32_t diamonds = 0;

    // All three amounts zero.
    CurrencyCost() = default;
    // The three amounts, in the order gold, rubies, diamonds.
    CurrencyCost(int32_t gold, int32_t rubies, int32_t diamonds);

    // True when this holding covers every part of the price.
    bool CanAfford(const CurrencyCost& price) const;
    // True when all three amounts are zero.
    bool IsEmpty() const;
    // The amount of one currency; 0 for XP or any value that is not a currency.
    int32_t GetCost(ResourceType type) const;
    // Sets the amount of one currency; XP or any value that is not a currency changes nothing.
    void SetCost(ResourceType type, int32_t value);
    // "10 Gold, 2 Diamonds": the positive amounts in the order gold, rubies, diamonds, or "Free".
    std::string ToString() const;
    // The amounts with every negative one read as 0: what a price can ask, so it never pays.
    CurrencyCost WithoutNegativeParts() const;
    // The price of two things bought together: their non-negative parts summed, saturating.
    static CurrencyCost PriceSum(const CurrencyCost& a, const CurrencyCost& b);

    // Componentwise sum, saturating.
    friend CurrencyCost operator+(const CurrencyCost& a, const CurrencyCost& b);
    // Componentwise difference, saturating.
    friend CurrencyCost operator-(const CurrencyCost& a, const CurrencyCost& b);
    // Every amount times n, saturating.
    friend CurrencyCost operator*(const CurrencyCost& cost, int32_t n);
    // Every amount times n, saturating.
    friend CurrencyCost operator*(int32_t n, const CurrencyCost& cost);
    // Equal when all three amounts are.
    friend bool operator==(const CurrencyCost& a, const CurrencyCost& b) = default;
};

// Streams the text form.
std::ostream& operator<<(std::ostream& out, const CurrencyCost& cost);

// Writes {"gold", "rubies", "diamonds"} in that order.
void to_json(nlohmann::json& json, const CurrencyCost& cost);
// Writes {"gold", "rubies", "diamonds"} in that order.
void to_json(nlohmann::ordered_json& json, const CurrencyCost& cost);
// Reads the three members; a missing one keeps its value. A member that is not a whole number
// within the 32-bit range throws, so a damaged record never turns into a different amount.
void from_json(const nlohmann::json& json, CurrencyCost& cost);
// As above, for member-order-keeping JSON.
void from_json(const nlohmann::ordered_json& json, CurrencyCost& cost);

}  // namespace game
