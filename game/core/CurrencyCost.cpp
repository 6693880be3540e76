/*
 * Implements arithmetic, text and JSON conversion for a three-currency amount. The operators widen
 * each component to 64 bits and clamp it back through Saturate, and PriceSum builds on them after
 * dropping negative parts. Both JSON flavours share one pair of templates, in which reading
 * validates each member and assigns the target only when all of them pass.
 */
#include "game/core/CurrencyCost.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace game {

namespace {
// Done in 64 bits, where no 32-bit sum, difference or product can overflow, then held in range.
int32_t Saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
// The left operand is widened before the operation, since widening the result would come too late:
// 2000000000 + 2000000000 gives 4000000000, which is held at 2147483647.
int32_t SatAdd(int32_t a, int32_t b) { return Saturate(int64_t{a} + b); }
int32_t SatSub(int32_t a, int32_t b) { return Saturate(int64_t{a} - b); }
int32_t SatMul(int32_t a, int32_t b) { return Saturate(int64_t{a} * b); }

template <typename Json>
void WriteJson(Json& json, const CurrencyCost& cost) {
    // Starting from a fresh object discards whatever the value held. Ordered JSON keeps the
    // insertion order below, while plain nlohmann::json sorts its keys, giving diamonds, gold,
    // rubies.
    json = Json::object();
    json["gold"] = cost.gold;
    json["rubies"] = cost.rubies;
    json["diamonds"] = cost.diamonds;
}

template <typename Json>
void ReadAmount(const Json& json, const char* member, int32_t& field) {
    const auto it = json.find(member);
    // Only an absent member keeps the field; an explicit null goes on to the last throw.
    if (it == json.end()) return;
    if (it->is_number_integer()) {
        // Unsigned values are compared as unsigned, because reading 18446744073709551615 as
        // int64_t would turn it into -1 and pass the range test.
        if (it->is_number_unsigned()) {
            const auto value = it->template get<uint64_t>();
            if (value <= static_cast<uint64_t>(INT32_MAX)) {
                field = static_cast<int32_t>(value);
                return;
            }
        } else {
            const auto value = it->template get<int64_t>();
            if (value >= INT32_MIN && value <= INT32_MAX) {
                field = static_cast<int32_t>(value);
                return;
            }
        }
        throw std::out_of_range(engine::Format("CurrencyCost.{0} is outside the 32-bit range", member));
    }
    if (it->is_number_float()) {
        const double value = it->template get<double>();
        // Accepts 5.0 as 5 and rejects 5.5. NaN fails the equality and infinity fails the range
        // test, so the cast only sees values that fit.
        if (std::trunc(value) == value && value >= INT32_MIN && value <= INT32_MAX) {
            field = static_cast<int32_t>(value);
            return;
        }
        throw std::out_of_range(engine::Format("CurrencyCost.{0} is not a whole 32-bit amount", member));
    }
    throw std::invalid_argument(engine::Format("CurrencyCost.{0} is not a number", member));
}

template <typename Json>
void ReadJson(const Json& json, CurrencyCost& cost) {
    // Looking up a key in an array or a number finds nothing, so without this check such input
    // would pass as an object with every member missing.
    if (!json.is_object()) throw std::invalid_argument("CurrencyCost is not a JSON object");
    // Read into a copy so a bad member leaves the target as it was.
    CurrencyCost read = cost;
    ReadAmount(json, "gold", read.gold);
    ReadAmount(json, "rubies", read.rubies);
    ReadAmount(json, "diamonds", read.diamonds);
    cost = read;
}
}  // namespace

CurrencyCost::CurrencyCost(int32_t gold, int32_t rubies, int32_t diamonds)
    : gold(gold), rubies(rubies), diamonds(diamonds) {}

// Currencies are compared separately and never exchanged: 100 gold does not cover a price of 1
// ruby. A negative part of a price is covered by a holding of 0.
bool CurrencyCost::CanAfford(const CurrencyCost& price) const {
    return gold >= price.gold && rubies >= price.rubies && diamonds >= price.diamonds;
}

bool CurrencyCost::IsEmpty() const { return gold == 0 && rubies == 0 && diamonds == 0; }

int32_t CurrencyCost::GetCost(ResourceType type) const {
    switch (type) {
        case ResourceType::Gold: return gold;
        case ResourceType::Rubies: return rubies;
        case ResourceType::Diamonds: return diamonds;
        default: return 0;
    }
}

void CurrencyCost::SetCost(ResourceType type, int32_t value) {
    switch (type) {
        case ResourceType::Gold: gold = value; break;
        case ResourceType::Rubies: rubies = value; break;
        case ResourceType::Diamonds: diamonds = value; break;
        default: break;
    }
}

// Negative amounts are left out just like zeros, so -5 gold alone also reads "Free".
std::string CurrencyCost::ToString() const {
    std::vector<std::string> parts;
    if (gold > 0) parts.push_back(engine::Format("{0} Gold", gold));
    if (rubies > 0) parts.push_back(engine::Format("{0} Rubies", rubies));
    if (diamonds > 0) parts.push_back(engine::Format("{0} Diamonds", diamonds));
    if (parts.empty()) return "Free";
    std::string text = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) text += ", " + parts[i];
    return text;
}

CurrencyCost CurrencyCost::WithoutNegativeParts() const {
    return {std::max(gold, 0), std::max(rubies, 0), std::max(diamonds, 0)};
}

CurrencyCost CurrencyCost::PriceSum(const CurrencyCost& a, const CurrencyCost& b) {
    // Negatives are dropped before adding, so one item's negative part can't discount the other:
    // 10 gold plus -4 gold gives 10, not 6.
    return a.WithoutNegativeParts() + b.WithoutNegativeParts();
}

CurrencyCost operator+(const CurrencyCost& a, const CurrencyCost& b) {
    return {SatAdd(a.gold, b.gold), SatAdd(a.rubies, b.rubies), SatAdd(a.diamonds, b.diamonds)};
}

CurrencyCost operator-(const CurrencyCost& a, const CurrencyCost& b) {
    // The result may go below zero, as 3 - 5 gives -2; a caller that needs a covered payment has
    // to ask CanAfford first.
    return {SatSub(a.gold, b.gold), SatSub(a.rubies, b.rubies), SatSub(a.diamonds, b.diamonds)};
}

CurrencyCost operator*(const CurrencyCost& cost, int32_t n) {
    return {SatMul(cost.gold, n), SatMul(cost.rubies, n), SatMul(cost.diamonds, n)};
}

CurrencyCost operator*(int32_t n, const CurrencyCost& cost) { return cost * n; }

std::ostream& operator<<(std::ostream& out, const CurrencyCost& cost) { return out << cost.ToString(); }

// nlohmann finds these four overloads through argument-dependent lookup, so they must stay in the
// namespace of CurrencyCost.
void to_json(nlohmann::json& json, const CurrencyCost& cost) { WriteJson(json, cost); }
void to_json(nlohmann::ordered_json& json, const CurrencyCost& cost) { WriteJson(json, cost); }
void from_json(const nlohmann::json& json, CurrencyCost& cost) { ReadJson(json, cost); }
void from_json(const nlohmann::ordered_json& json, CurrencyCost& cost) { ReadJson(json, cost); }

}  // namespace game
