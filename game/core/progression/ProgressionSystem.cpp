#include "game/core/progression/ProgressionSystem.h"

#include <algorithm>
#include <cmath>

#include "game/core/castledate/UpgradeData_Module.h"

namespace game {

namespace {

// Stats are kept to two decimals, so a step must move at least this far to change anything.
constexpr float kSmallestStep = 0.01f;

UpgradeResult Maxed(float currentValue) { return {currentValue, CurrencyCost(ProgressionSystem::MAXED_PRICE, 0, 0)}; }

bool Usable(float currentValue, const Limits& limits) {
    // A stat without a range, or with a broken number anywhere, offers no step rather than a NaN price.
    return std::isfinite(currentValue) && std::isfinite(limits.min) && std::isfinite(limits.max) &&
           limits.min != limits.max;
}

// Gold for a step at share t of the range covered; below the range t is negative and the curve
// rises again, as it does above it.
CurrencyCost Price(float t, int32_t basePrice) {
    t = std::min(t, 0.999f);
    const float price = (t * (t * ProgressionSystem::PRICE_CURVE) + 1.0f) * static_cast<float>(basePrice);
    const double rounded = std::nearbyint(static_cast<double>(price));
    // A negative price would pay the buyer; a huge one must not wrap into a cheap one.
    if (!(rounded > 0.0)) return CurrencyCost(0, 0, 0);
    if (rounded >= static_cast<double>(ProgressionSystem::MAXED_PRICE)) return Maxed(0.0f).nextPrice;
    return CurrencyCost(static_cast<int32_t>(rounded), 0, 0);
}

// The growing step, never beyond max.
float GrowingStep(float currentValue, float max) {
    return std::min(UpgradeData_Module::RoundStat(currentValue + (max - currentValue) * ProgressionSystem::STEP_FACTOR),
                    max);
}

}  // namespace

UpgradeResult ProgressionSystem::GetNextUpgrade(float currentValue, Limits limits) {
    if (!Usable(currentValue, limits) || currentValue >= limits.max * 0.999f) return Maxed(currentValue);
    const float t = (currentValue - limits.min) / (limits.max - limits.min);
    float next = GrowingStep(currentValue, limits.max);
    // Near the top the share rounds away to nothing; a paid step must still move the stat.
    if (next <= currentValue) next = std::min(UpgradeData_Module::RoundStat(currentValue + kSmallestStep), limits.max);
    return {next, Price(t, limits.basePrice)};
}

UpgradeResult ProgressionSystem::GetNextCooldownUpgrade(float currentValue, Limits limits) {
    if (!Usable(currentValue, limits) || currentValue <= limits.max * 1.001f) return Maxed(currentValue);
    const float t = (limits.min - currentValue) / (limits.min - limits.max);
    float next = UpgradeData_Module::RoundStat(currentValue - (currentValue - limits.max) * STEP_FACTOR_Cooldown);
    if (next >= currentValue) next = UpgradeData_Module::RoundStat(currentValue - kSmallestStep);
    return {std::max(next, limits.max), Price(t, limits.basePrice)};
}

UpgradeResult ProgressionSystem::GetNextUpgradeIntegerNumber(float currentValue, Limits limits) {
    if (!Usable(currentValue, limits) || currentValue >= limits.max * 0.999f) return Maxed(currentValue);
    const float t = (currentValue - limits.min) / (limits.max - limits.min);
    const float step = GrowingStep(currentValue, limits.max);
    // The count is what the whole part says, so a step that leaves it unchanged adds one unit.
    const bool countGrew = UpgradeData_Module::TruncateToInt(step) > UpgradeData_Module::TruncateToInt(currentValue);
    return {countGrew ? step : step + 1.0f, Price(t, limits.basePrice)};
}

}  // namespace game
