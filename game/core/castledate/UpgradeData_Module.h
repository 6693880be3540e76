#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/core/Location.h"

namespace game {

class ModuleData;

// The upgrade state of one module kind at one mount; the fitted module listens to its five events.
// Stats are cumulative totals: upgrades add steps to them. The record never saves itself.
class UpgradeData_Module {
public:
    // Damage of the automatic action.
    float damage_Auto = 0.0f;
    // Charges of the automatic action; announced truncated to an int.
    float charges_Auto = 0.0f;
    // Cooldown of the automatic action.
    float cooldown_Auto = 0.0f;
    // Damage of the manual ability.
    float damage_Ability = 0.0f;
    // Charges of the manual ability; announced truncated to a whole number.
    float charges_Ability = 0.0f;
    // Cooldown of the manual ability.
    float cooldown_Ability = 0.0f;
    // Tier level of the ability.
    int32_t level_Ability = 0;
    // Tier level of the automatic action.
    int32_t level_Automatic = 0;
    // Tier level of the cooldown.
    int32_t level_Cooldown = 0;
    // First legendary flag.
    bool legendary_0 = false;
    // Second legendary flag.
    bool legendary_1 = false;
    // Mount of the module.
    Location location = Location::None;
    // Index of the module kind within its mount's catalogue list; -1 while unset.
    int32_t moduleIndex = -1;

    // Automatic damage and whole charges.
    engine::Event<float, int> Upgrade_Automatic;
    // Ability damage and whole charges.
    engine::Event<float, float> Upgrade_Ability;
    // Automatic and ability cooldowns.
    engine::Event<float, float> Upgrade_Cooldown;
    // The two legendary flags.
    engine::Event<bool, bool> Upgrade_Legendary;
    // Cooldown, ability and automatic tier levels.
    engine::Event<int, int, int> Upgrade_Lavel;

    // An unset record: every stat 0, at no mount.
    UpgradeData_Module() = default;
    // A fresh record of a catalogue item: every stat at its limit's minimum, at the item's mount.
    UpgradeData_Module(const ModuleData& moduleData, int index);
    // A zero record at a mount.
    UpgradeData_Module(Location loc, int index);

    // Tier level of the ability.
    int Lavel_Ability() const { return level_Ability; }
    // Tier level of the automatic action.
    int Lavel_Automatic() const { return level_Automatic; }
    // Tier level of the cooldown.
    int Lavel_Cooldown() const { return level_Cooldown; }

    // Adds automatic damage (rounded to 2 places) and charges, then announces them.
    void UpgradeModule_Automatic(float damage, int charges);
    // Adds ability damage (rounded to 2 places) and charges, then announces them.
    void UpgradeModule_Ability(float damage, int charges);
    // Adds to both cooldowns (each rounded to 2 places), then announces them.
    void UpgradeModule_Cooldown(float autoDelta, float abilityDelta);
    // Toggles the legendary flags on (a true argument on a clear flag sets it, anything else clears it).
    void UpgradeModule_Legendary(bool type_0, bool type_1);
    // Sets the three tier levels and announces them.
    void UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel);
    // Announces the whole record, in the order automatic, ability, cooldown, legendary, levels.
    void Initialize();

    // "{location}_{moduleIndex}", e.g. Top_2: the record's key in the upgrade store and in saved keys.
    std::string GetKey() const;
    // True when the record holds anything worth saving: a stat or level other than 0, or a flag set.
    bool HasUpgrades() const;

    // Sum rounded to 2 decimal places with ties to even, computed in double as the saved values are.
    static float RoundStat(float value);
    // Truncation toward zero into an int; out-of-range values saturate and NaN gives 0.
    static int TruncateToInt(float value);
};

}  // namespace game
