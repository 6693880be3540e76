#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/Location.h"
#include "game/core/ScriptableData.h"
#include "game/core/castledate/Limits.h"

namespace game {

// Catalogue item of a module or crew kind: its per-level templates, texts and upgrade limits.
class ModuleData : public ScriptableData {
public:
    // The module's template for each castle level.
    std::vector<engine::Prefab> module_Level;
    // Starting automatic damage, shown by the debug editor only.
    float damage_Auto_Base = 1.0f;
    // Starting automatic charges, shown by the debug editor only.
    int32_t charges_Auto_Base = 1;
    // Starting automatic cooldown, shown by the debug editor only.
    float cooldown_Auto_Base = 1.0f;
    // Starting ability damage, shown by the debug editor only.
    float damage_Ability_Base = 1.0f;
    // Starting ability charges, shown by the debug editor only.
    int32_t charges_Ability_Base = 1;
    // Starting ability cooldown, shown by the debug editor only.
    float cooldown_Ability_Base = 5.0f;
    // Title of the damage stat on the upgrade screens.
    std::string nameDamage;
    // Explanation of the damage stat.
    std::string infoDamage;
    // Title of the charges stat.
    std::string nameCharges;
    // Explanation of the charges stat.
    std::string infoCharges;
    // Title of the cooldown stat.
    std::string nameCooldown;
    // Explanation of the cooldown stat.
    std::string infoCooldown;
    // Icon id of the damage stat.
    std::string spriteDamage;
    // Icon id of the charges stat.
    std::string spriteCharges;
    // Icon id of the cooldown stat.
    std::string spriteCooldown;
    // Range and base price of the automatic damage.
    Limits damage_Auto;
    // Range and base price of the automatic charges.
    Limits charges_Auto;
    // Range and base price of the automatic cooldown.
    Limits cooldown_Auto;
    // The module has no manual ability; the screens hide and do not price its ability half.
    bool isNoAbility = false;
    // Range and base price of the ability damage.
    Limits damage_Ability;
    // Range and base price of the ability charges.
    Limits charges_Ability;
    // Range and base price of the ability cooldown.
    Limits cooldown_Ability;

    // Read-only views of the fields above, for the castle, the screens and the debug editor.
    const std::vector<engine::Prefab>& Module_Level() const { return module_Level; }
    game::Location Location() const { return location; }
    const Limits& Cooldown_Auto_Limit() const { return cooldown_Auto; }
    const Limits& Cooldown_Ability_Limit() const { return cooldown_Ability; }
    const Limits& Damage_Auto_Limit() const { return damage_Auto; }
    const Limits& Charges_Auto_Limit() const { return charges_Auto; }
    const Limits& Damage_Ability_Limit() const { return damage_Ability; }
    const Limits& Charges_Ability_Limit() const { return charges_Ability; }
    float Cooldown_Auto_Base() const { return cooldown_Auto_Base; }
    float Cooldown_Ability_Base() const { return cooldown_Ability_Base; }
    float Damage_Auto_Base() const { return damage_Auto_Base; }
    int32_t Charges_Auto_Base() const { return charges_Auto_Base; }
    float Damage_Ability_Base() const { return damage_Ability_Base; }
    int32_t Charges_Ability_Base() const { return charges_Ability_Base; }
    const std::string& NameDamage() const { return nameDamage; }
    const std::string& NameCharges() const { return nameCharges; }
    const std::string& NameCooldown() const { return nameCooldown; }
    const std::string& InfoDamage() const { return infoDamage; }
    const std::string& InfoCharges() const { return infoCharges; }
    const std::string& InfoCooldown() const { return infoCooldown; }
    const std::string& SpriteDamage() const { return spriteDamage; }
    const std::string& SpriteCharges() const { return spriteCharges; }
    const std::string& SpriteCooldown() const { return spriteCooldown; }
    bool IsNoAbility() const { return isNoAbility; }
};

}  // namespace game
