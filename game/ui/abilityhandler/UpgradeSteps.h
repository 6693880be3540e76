#pragma once
#include <memory>
#include <string>

#include "game/core/CurrencyCost.h"
#include "game/core/ResourceType.h"
#include "game/core/progression/UpgradeResult.h"

namespace game {

class CastleBodyDate;
class ModuleData;
class ScriptableData;
class UpgradeData_Basic;
class UpgradeData_Module;

// The stats an upgrade row buys.
enum class UpgradeStat { Damage, Charges, Cooldown, Lives, Speed, Tank };

// One step of an upgrade row: its automatic half (the only half of a body row) and its ability half.
// A half that is not offered is empty: next value 0, price 0.
struct UpgradeStep {
    float autoCurrent = 0.0f;
    UpgradeResult autoHalf;
    bool autoOffered = false;
    float abilityCurrent = 0.0f;
    UpgradeResult abilityHalf;
    bool abilityOffered = false;
    // Both halves' prices together, saturating; a half at its end of range keeps it at the maxed price.
    CurrencyCost price;

    // True when buying it would move a stat: not at its end of range and some offered half changes.
    // A step that cannot raise anything (lives rounding back to 58) is never sold.
    bool Raises() const;
};

// How the rows of one screen generation step their stats.
struct StepRules {
    // The count of automatic charges grows a whole unit per step, rounded.
    bool wholeCharges = true;
};

// The next step of a module stat from its record and its data's limits.
UpgradeStep ModuleStep(UpgradeStat stat, const UpgradeData_Module& record, const ModuleData& data, StepRules rules);
// The next step of a body stat (lives, speed, tank); lives are whole, rounded half to even.
UpgradeStep BodyStep(UpgradeStat stat, const UpgradeData_Basic& record, const CastleBodyDate& body);

// A stat's display name, description and picture.
struct StatTexts {
    std::string name;
    std::string info;
    std::string sprite;
};
StatTexts ModuleStatTexts(UpgradeStat stat, const ModuleData& data);
StatTexts BodyStatTexts(UpgradeStat stat, const CastleBodyDate& body);
// The log line a row writes when it is filled: "Init_Damage", "Init_Lives"...
const char* RowLogName(UpgradeStat stat);

// Pays for a module step and writes it into the stored record; false (nothing paid) when the step
// raises nothing, the store cannot keep it or the wallet cannot pay.
bool BuyModuleStep(UpgradeStat stat, const std::shared_ptr<ModuleData>& data, int index, const UpgradeStep& step);
// Pays for a body step and stores it; false (nothing paid) as above.
bool BuyBodyStep(UpgradeStat stat, const UpgradeStep& step);

// Buys a catalogue item: the wallet pays only when the loadout will keep it. True when bought.
bool BuyItem(const ScriptableData& item, int index);
// Selects an owned item in the loadout and, only when the loadout took it, fits it on the running
// castle, so castle and save agree. True when selected.
bool InstallItem(const std::shared_ptr<ScriptableData>& item, int index);
// Clears the item's mount in the loadout and, when that was taken, takes it off the running castle.
bool RemoveItem(const std::shared_ptr<ScriptableData>& item);

// The first currency of gold, rubies, diamonds with an amount above 0 and that amount; false (both
// left as they were) when none is.
bool FirstPositiveAmount(const CurrencyCost& cost, ResourceType& currency, int32_t& amount);

}  // namespace game
