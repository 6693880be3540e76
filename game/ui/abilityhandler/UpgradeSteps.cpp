/*
 * Works out the next step of a stat with its price, and carries out purchases, installs and
 * removals. ModuleStep and BodyStep only calculate: they read a record and its limits and return
 * an UpgradeStep. The buying functions take that same step back, check it again, charge the wallet
 * and only then write the new values. The store, wallet, loadout and castle are shared objects, so
 * results show up elsewhere once callers refresh.
 */
#include "game/ui/abilityhandler/UpgradeSteps.h"

#include <cmath>

#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/ScriptableData.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/ProgressionSystem.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"

namespace game {

namespace {

// Nearest whole number, halves to even.
float RoundEven(float value) { return std::nearbyint(value); }

UpgradeResult Growing(float current, const Limits& limits) {
    return ProgressionSystem::GetNextUpgrade(current, limits);
}

// A cooldown record's limits say which way it is bought: falling limits shorten a period, rising
// ones (the laser keeps its range there) grow, so no row starts at its end and none gets worse.
UpgradeResult CooldownCurve(float current, const Limits& limits) {
    // Limits from 10 down to 4 take the cooldown curve, limits from 4 up to 10 the growing one;
    // equal limits count as growing.
    return limits.min > limits.max ? ProgressionSystem::GetNextCooldownUpgrade(current, limits)
                                   : ProgressionSystem::GetNextUpgrade(current, limits);
}

// The end of a curve is signalled through the gold price alone, so a price this high is a marker
// and not an amount to pay.
bool Maxed(const UpgradeResult& half) { return half.nextPrice.gold >= ProgressionSystem::MAXED_PRICE; }

// A half not offered adds an empty cost: with only the automatic half offered at 30 gold, the step
// costs 30 gold. It must run after both halves and their flags are set.
void Finish(UpgradeStep& step) {
    step.price = CurrencyCost::PriceSum(step.autoOffered ? step.autoHalf.nextPrice : CurrencyCost{},
                                        step.abilityOffered ? step.abilityHalf.nextPrice : CurrencyCost{});
}

// The same lookup serves reading and writing: a const record yields a const reference, a mutable
// one can be assigned. That keeps ModuleStep and BuyModuleStep on the same field for a stat. All
// cases must have one type, since the return type is deduced.
template <typename Record>
auto& AutoField(UpgradeStat stat, Record& record) {
    switch (stat) {
        case UpgradeStat::Charges: return record.charges_Auto;
        case UpgradeStat::Cooldown: return record.cooldown_Auto;
        default: return record.damage_Auto;
    }
}

// Its cases must match those of AutoField, or one purchase would write its two halves to different
// stats.
template <typename Record>
auto& AbilityField(UpgradeStat stat, Record& record) {
    switch (stat) {
        case UpgradeStat::Charges: return record.charges_Ability;
        case UpgradeStat::Cooldown: return record.cooldown_Ability;
        default: return record.damage_Ability;
    }
}

}  // namespace

// One maxed half blocks the whole step, since both halves are sold together at one price.
// Otherwise a single changed half is enough: 10 to 12 beside an unchanged 5 still raises. The test
// is for a difference rather than an increase, because a cooldown may step downwards.
bool UpgradeStep::Raises() const {
    if (autoOffered && Maxed(autoHalf)) return false;
    if (abilityOffered && Maxed(abilityHalf)) return false;
    if (price.gold >= ProgressionSystem::MAXED_PRICE) return false;
    return (autoOffered && autoHalf.nextValue != autoCurrent) ||
           (abilityOffered && abilityHalf.nextValue != abilityCurrent);
}

// Current values come from the player's record, while limits come from the module data under the
// same field names.
UpgradeStep ModuleStep(UpgradeStat stat, const UpgradeData_Module& record, const ModuleData& data, StepRules rules) {
    UpgradeStep step;
    step.autoCurrent = AutoField(stat, record);
    step.abilityCurrent = AbilityField(stat, record);
    step.abilityOffered = !data.isNoAbility;
    switch (stat) {
        case UpgradeStat::Damage:
            step.autoOffered = true;
            step.autoHalf = Growing(record.damage_Auto, data.damage_Auto);
            if (step.abilityOffered) step.abilityHalf = Growing(record.damage_Ability, data.damage_Ability);
            break;
        case UpgradeStat::Charges:
            // A base price of 0 means the module has no automatic charges to sell; that half then
            // stays out of both the price and the purchase.
            step.autoOffered = data.charges_Auto.basePrice != 0;
            if (step.autoOffered) {
                if (rules.wholeCharges) {
                    step.autoHalf =
                        ProgressionSystem::GetNextUpgradeIntegerNumber(record.charges_Auto, data.charges_Auto);
                    // Rounding happens in the step itself, so the number on the row and the one
                    // stored on purchase are the same.
                    step.autoHalf.nextValue = RoundEven(step.autoHalf.nextValue);
                } else {
                    step.autoHalf = Growing(record.charges_Auto, data.charges_Auto);
                }
            }
            if (step.abilityOffered) step.abilityHalf = Growing(record.charges_Ability, data.charges_Ability);
            break;
        default:
            step.autoOffered = true;
            // Each half chooses its direction from its own limits, so one may shorten while the
            // other grows.
            step.autoHalf = CooldownCurve(record.cooldown_Auto, data.cooldown_Auto);
            if (step.abilityOffered) step.abilityHalf = CooldownCurve(record.cooldown_Ability, data.cooldown_Ability);
            break;
    }
    Finish(step);
    return step;
}

// A body stat has a single value, carried in the automatic half so that Finish and Raises work
// unchanged.
UpgradeStep BodyStep(UpgradeStat stat, const UpgradeData_Basic& record, const CastleBodyDate& body) {
    UpgradeStep step;
    step.autoOffered = true;
    switch (stat) {
        case UpgradeStat::Lives:
            step.autoCurrent = record.lives;
            step.autoHalf = Growing(record.lives, body.lives);
            // Lives are sold whole: a next value of 112.5 becomes 112, and 113.5 becomes 114.
            step.autoHalf.nextValue = RoundEven(step.autoHalf.nextValue);
            break;
        case UpgradeStat::Speed:
            step.autoCurrent = record.speed;
            step.autoHalf = Growing(record.speed, body.speed);
            break;
        default:
            step.autoCurrent = record.tank;
            step.autoHalf = Growing(record.tank, body.tank);
            break;
    }
    Finish(step);
    return step;
}

StatTexts ModuleStatTexts(UpgradeStat stat, const ModuleData& d) {
    switch (stat) {
        case UpgradeStat::Charges: return {d.nameCharges, d.infoCharges, d.spriteCharges};
        case UpgradeStat::Cooldown: return {d.nameCooldown, d.infoCooldown, d.spriteCooldown};
        default: return {d.nameDamage, d.infoDamage, d.spriteDamage};
    }
}

StatTexts BodyStatTexts(UpgradeStat stat, const CastleBodyDate& b) {
    switch (stat) {
        case UpgradeStat::Speed: return {b.nameSpeed, b.infoSpeed, b.spriteSpeed};
        case UpgradeStat::Tank: return {b.nameTank, b.infoTank, b.spriteTank};
        default: return {b.nameLives, b.infoLives, b.spriteLives};
    }
}

// There is no default case, so compilers that check enum switches can point out a new stat left
// without a name; the final return covers values outside the enum.
const char* RowLogName(UpgradeStat stat) {
    switch (stat) {
        case UpgradeStat::Damage: return "Init_Damage";
        case UpgradeStat::Charges: return "Init_Charges";
        case UpgradeStat::Cooldown: return "Init_Cooldown";
        case UpgradeStat::Lives: return "Init_Lives";
        case UpgradeStat::Speed: return "Init_Speed";
        case UpgradeStat::Tank: return "Init_Tank";
    }
    return "";
}

// Buys the step as it was shown instead of calculating it again. A negative index means no module
// row was filled.
bool BuyModuleStep(UpgradeStat stat, const std::shared_ptr<ModuleData>& data, int index, const UpgradeStep& step) {
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    ResourceManager* wallet = ResourceManager::Instance();
    // Only a stored record keeps what was paid for.
    if (!data || index < 0 || !store || !store->EnsureInitialized() || !wallet || !step.Raises()) return false;
    // Payment is the last point of refusal; the checks above come first so that a step that cannot
    // be stored is not charged.
    if (!wallet->TryPurchase(step.price)) return false;
    // If damage goes from 10 to 12 and no ability half is offered, only damage_Auto is written, as
    // 12.
    store->UpdateModuleUpgradeParameter(data, index, [stat, &step](UpgradeData_Module& record) {
        // A half not offered keeps its value rather than being zeroed.
        if (step.autoOffered) AutoField(stat, record) = step.autoHalf.nextValue;
        if (step.abilityOffered) AbilityField(stat, record) = step.abilityHalf.nextValue;
    });
    return true;
}

bool BuyBodyStep(UpgradeStat stat, const UpgradeStep& step) {
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    ResourceManager* wallet = ResourceManager::Instance();
    // The basic record must exist before payment, because the setters below put the new value into
    // the store.
    if (!store || !store->EnsureInitialized() || !store->GetBasicUpgradeData() || !wallet || !step.Raises())
        return false;
    if (!wallet->TryPurchase(step.price)) return false;
    // The setters receive the finished next value rather than an increment, so the stored number
    // is the one the row displayed.
    switch (stat) {
        case UpgradeStat::Lives: store->SetLives(step.autoHalf.nextValue); break;
        case UpgradeStat::Speed: store->SetSpeed(step.autoHalf.nextValue); break;
        default: store->SetTank(step.autoHalf.nextValue); break;
    }
    return true;
}

bool BuyItem(const ScriptableData& item, int index) {
    PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    ResourceManager* wallet = ResourceManager::Instance();
    // The loadout is asked before the wallet, so an item it would turn down is never charged.
    if (!wallet || !loadout->CanAddAvailableItem(item.typeModule, item.location, index)) return false;
    if (!wallet->TryPurchase(item.cost)) return false;
    return loadout->AddAvailableItem(item.typeModule, item.location, index);
}

// The loadout is saved first, and a refusal leaves the castle as it is. With no castle present
// only the saved choice changes.
bool InstallItem(const std::shared_ptr<ScriptableData>& item, int index) {
    if (!item || !PlayerConfigurationSO::Instance()->SetSelectedItem(item->typeModule, item->location, index))
        return false;
    if (PlayerCastle::Instance) PlayerCastle::Instance->SetNewModule(item);
    return true;
}

// Index -1 stands for nothing installed. Ownership is not given up here, so the item can be
// installed again without paying.
bool RemoveItem(const std::shared_ptr<ScriptableData>& item) {
    if (!item || !PlayerConfigurationSO::Instance()->SetSelectedItem(item->typeModule, item->location, -1))
        return false;
    if (PlayerCastle::Instance) PlayerCastle::Instance->RemoveModule(item);
    return true;
}

// The list order is the priority: 0 gold, 5 rubies and 2 diamonds give rubies and 5. Zero and
// negative amounts are passed over, and on false both outputs keep the caller's values.
bool FirstPositiveAmount(const CurrencyCost& cost, ResourceType& currency, int32_t& amount) {
    for (ResourceType type : {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds})
        if (cost.GetCost(type) > 0) {
            currency = type;
            amount = cost.GetCost(type);
            return true;
        }
    return false;
}

}  // namespace game
