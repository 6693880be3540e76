/*
 * Limits debug changes to upgrade records before passing them to the records' own upgrade methods,
 * and parses typed amounts. Each stat step first goes through HeldDelta, which shortens a lowering
 * so it stops at the floor and leaves a finite raise untouched.
 */
#include "game/debug/DebugSteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/core/castledate/UpgradeData_Module.h"

namespace game::debugsteps {

namespace {

// The part of a lowering step that keeps value at floor or above.
float HeldDelta(float value, float delta, float floor) {
    // The negated test also sends a NaN delta here, where it becomes no change, as does positive
    // infinity.
    if (!(delta < 0.0f)) return std::isfinite(delta) ? delta : 0.0f;
    if (!(value > floor)) return 0.0f;
    // With value 0.5, delta -1 and floor 0.1 this gives max(-1, -0.4), so only about 0.4 is taken
    // off.
    return std::max(delta, floor - value);
}

int HeldDelta(float value, int delta) {
    if (delta >= 0) return delta;
    if (!(value > 0.0f)) return 0;
    // The value is a float but the step is whole, so 2.5 with delta -4 drops by 2 and keeps 0.5.
    return std::max(delta, -static_cast<int>(std::floor(value)));
}

}  // namespace

void StepCooldown(UpgradeData_Module& record, float autoDelta, float abilityDelta) {
    record.UpgradeModule_Cooldown(HeldDelta(record.cooldown_Auto, autoDelta, kShortestCooldown),
                                  HeldDelta(record.cooldown_Ability, abilityDelta, kShortestCooldown));
}

void StepAutomatic(UpgradeData_Module& record, float damage, int charges) {
    record.UpgradeModule_Automatic(HeldDelta(record.damage_Auto, damage, 0.0f),
                                   HeldDelta(record.charges_Auto, charges));
}

void StepAbility(UpgradeData_Module& record, float damage, int charges) {
    record.UpgradeModule_Ability(HeldDelta(record.damage_Ability, damage, 0.0f),
                                 HeldDelta(record.charges_Ability, charges));
}

void SetLegendary(UpgradeData_Module& record, bool type_0, bool type_1) {
    // The record's own step clears a flag that is already set, so a set flag is cleared first and
    // then set again.
    if ((record.legendary_0 && type_0) || (record.legendary_1 && type_1)) record.UpgradeModule_Legendary(false, false);
    record.UpgradeModule_Legendary(type_0, type_1);
}

std::optional<int32_t> ParseAmount(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign by itself, so the text must begin with a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing "12a" stops before the end of the text, and a number too big for 64 bits sets the
    // error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kLargestAmount) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace game::debugsteps
