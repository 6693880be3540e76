/*
 * Accumulates upgrade steps for one module and announces the resulting totals, not the steps. Each
 * upgrade method changes its own group of fields and then fires that group's event, while
 * Initialize fires all five without changing anything, which brings a new listener up to date.
 * Damage and cooldown totals are rounded after each addition so float error doesn't build up.
 */
#include "game/core/castledate/UpgradeData_Module.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "game/castle/modules/ModuleData.h"

namespace game {

UpgradeData_Module::UpgradeData_Module(const ModuleData& moduleData, int index)
    : damage_Auto(moduleData.damage_Auto.min),
      charges_Auto(moduleData.charges_Auto.min),
      cooldown_Auto(moduleData.cooldown_Auto.min),
      damage_Ability(moduleData.damage_Ability.min),
      charges_Ability(moduleData.charges_Ability.min),
      cooldown_Ability(moduleData.cooldown_Ability.min),
      location(moduleData.location),
      moduleIndex(index) {}

// The stats stay at 0 here, so their totals hold only the steps added later.
UpgradeData_Module::UpgradeData_Module(Location loc, int index) : location(loc), moduleIndex(index) {}

float UpgradeData_Module::RoundStat(float value) {
    // Scaling in double keeps the float's exact value: 0.125 becomes 12.5, rounds to the even 12
    // and gives 0.12, while 0.375 gives 0.38.
    const double scaled = static_cast<double>(value) * 100.0;
    // Beyond 2^52 a double has no fraction left to round; NaN and infinities stay as they are.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

int UpgradeData_Module::TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    // The largest int has no exact float, so the test uses 2^31, the first float too big. The
    // lower limit, -2^31, is itself a float and fits. Casting a value outside this range would be
    // undefined.
    if (t >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (t < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

void UpgradeData_Module::UpgradeModule_Automatic(float damage, int charges) {
    damage_Auto = RoundStat(damage_Auto + damage);
    // The stored total keeps its fraction and only the announced value is cut: 1.5 plus 1 is
    // stored as 2.5 and announced as 2.
    charges_Auto += static_cast<float>(charges);
    Upgrade_Automatic.Invoke(damage_Auto, TruncateToInt(charges_Auto));
}

void UpgradeData_Module::UpgradeModule_Ability(float damage, int charges) {
    damage_Ability = RoundStat(damage_Ability + damage);
    charges_Ability += static_cast<float>(charges);
    // This event carries a float, so the charges are cut to a whole number without the int limits
    // used for the automatic ones.
    Upgrade_Ability.Invoke(damage_Ability, std::trunc(charges_Ability));
}

void UpgradeData_Module::UpgradeModule_Cooldown(float autoDelta, float abilityDelta) {
    // Deltas are added as given, so a negative one shortens the cooldown.
    cooldown_Auto = RoundStat(cooldown_Auto + autoDelta);
    cooldown_Ability = RoundStat(cooldown_Ability + abilityDelta);
    Upgrade_Cooldown.Invoke(cooldown_Auto, cooldown_Ability);
}

void UpgradeData_Module::UpgradeModule_Legendary(bool type_0, bool type_1) {
    // Both flags are rewritten on every call: true and false on a record with only the second flag
    // set leaves only the first one set.
    legendary_0 = type_0 && !legendary_0;
    legendary_1 = type_1 && !legendary_1;
    Upgrade_Legendary.Invoke(legendary_0, legendary_1);
}

// The order is cooldown, ability, automatic. All three are ints, so a swapped call would still
// compile.
void UpgradeData_Module::UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel) {
    level_Ability = ability_Lavel;
    level_Automatic = automatic_Lavel;
    level_Cooldown = cooldown_Lavel;
    Upgrade_Lavel.Invoke(cooldown_Lavel, ability_Lavel, automatic_Lavel);
}

void UpgradeData_Module::Initialize() {
    Upgrade_Automatic.Invoke(damage_Auto, TruncateToInt(charges_Auto));
    Upgrade_Ability.Invoke(damage_Ability, std::trunc(charges_Ability));
    Upgrade_Cooldown.Invoke(cooldown_Auto, cooldown_Ability);
    Upgrade_Legendary.Invoke(legendary_0, legendary_1);
    Upgrade_Lavel.Invoke(level_Cooldown, level_Ability, level_Automatic);
}

// Records with the same mount and index share a key, so a store can hold only one of them under
// it.
std::string UpgradeData_Module::GetKey() const { return engine::Format("{0}_{1}", location, moduleIndex); }

// A record built from catalogue data with a nonzero minimum counts as upgraded from the start; one
// built from just a mount and index doesn't.
bool UpgradeData_Module::HasUpgrades() const {
    // Any change from zero counts, a lowered cooldown included, so a bought step is never left unsaved.
    return damage_Auto != 0.0f || charges_Auto != 0.0f || cooldown_Auto != 0.0f || damage_Ability != 0.0f ||
           charges_Ability != 0.0f || cooldown_Ability != 0.0f || level_Ability != 0 || level_Automatic != 0 ||
           level_Cooldown != 0 || legendary_0 || legendary_1;
}

}  // namespace game
