#include <gtest/gtest.h>

#include <climits>

#include "game/core/progression/ProgressionSystem.h"
#include "game/ui/abilityhandler/UpgradeSteps.h"
#include "tests/game/ui/abilityhandler/ShopWorld.h"

namespace game {
namespace {

using testing::ShopModule;
using testing::ShopWorld;

// Lives rounding back to their current value cannot be raised, so the step is not sold; once
// they can move again the same price is taken and the value stored.
TEST(UpgradeSteps, LivesStuckAtFiftyEightAreNeverCharged) {
    ShopWorld w;
    w.wallet->SetGold(1000);
    UpgradeData_Basic& basic = *w.Upgrades().GetBasicUpgradeData();
    ASSERT_EQ(basic.lives, 58.0f);
    const UpgradeStep stuck = BodyStep(UpgradeStat::Lives, basic, *w.body);
    EXPECT_EQ(stuck.autoHalf.nextValue, 58.0f) << "58.5 rounds half to even";
    EXPECT_GT(stuck.price.gold, 0);
    EXPECT_FALSE(stuck.Raises());
    EXPECT_FALSE(BuyBodyStep(UpgradeStat::Lives, stuck));
    EXPECT_EQ(w.Money(), CurrencyCost(1000, 0, 0));
    EXPECT_EQ(w.Upgrades().GetLives(), 58.0f);

    const UpgradeStep speed = BodyStep(UpgradeStat::Speed, basic, *w.body);
    ASSERT_TRUE(speed.Raises());
    EXPECT_TRUE(BuyBodyStep(UpgradeStat::Speed, speed));
    EXPECT_EQ(w.Money(), CurrencyCost(1000 - speed.price.gold, 0, 0));
    EXPECT_EQ(w.Upgrades().GetSpeed(), speed.autoHalf.nextValue);
}

// The cooldown row follows the direction of its record's limits: falling limits shorten it, rising
// ones grow it, so every row can be bought and none makes its stat worse.
TEST(UpgradeSteps, CooldownRowsFollowTheDirectionOfTheirLimits) {
    struct Case {
        const char* name;
        Limits limits;
        float current;
        float next;
    };
    const Case cases[] = {
        {"falling 5 to 1 from 5", {5.0f, 1.0f, 10}, 5.0f, 4.87f},
        {"rising 3 to 10 from 3", {3.0f, 10.0f, 10}, 3.0f, 3.08f},
        {"falling at its end", {5.0f, 1.0f, 10}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = ShopModule(Location::Top, "Laser", {});
        data->cooldown_Auto = c.limits;
        data->cooldown_Ability = c.limits;
        UpgradeData_Module record(*data, 0);
        record.cooldown_Auto = c.current;
        record.cooldown_Ability = c.current;
        const UpgradeStep step = ModuleStep(UpgradeStat::Cooldown, record, *data, {});
        EXPECT_FLOAT_EQ(step.autoHalf.nextValue, c.next);
        EXPECT_FLOAT_EQ(step.abilityHalf.nextValue, c.next);
        EXPECT_EQ(step.Raises(), c.next != c.current);
    }
}

// One half at its end of range holds the row at the maxed price: not sold even to a full wallet.
TEST(UpgradeSteps, AHalfAtItsEndKeepsTheRowUnsold) {
    ShopWorld w;
    w.wallet->SetGold(INT_MAX);
    auto data = ShopModule(Location::Top, "Cannon", {});
    UpgradeData_Module& record = *w.Upgrades().GetModuleUpgradeData(Location::Top, 0, data);
    record.charges_Auto = data->charges_Auto.max;
    const UpgradeStep step = ModuleStep(UpgradeStat::Charges, record, *data, {});
    EXPECT_GT(step.abilityHalf.nextPrice.gold, 0);
    EXPECT_EQ(step.price.gold, ProgressionSystem::MAXED_PRICE);
    EXPECT_FALSE(step.Raises());
    EXPECT_FALSE(BuyModuleStep(UpgradeStat::Charges, data, 0, step));
    EXPECT_EQ(w.Money().gold, INT_MAX);
}

// A bought module step takes both halves' price and is stored, so it survives the next program.
TEST(UpgradeSteps, ABoughtModuleStepIsPaidOnceAndKept) {
    ShopWorld w;
    w.wallet->SetGold(500);
    auto data = ShopModule(Location::Front, "Ram", {});
    data->isNoAbility = true;
    UpgradeData_Module& record = *w.Upgrades().GetModuleUpgradeData(Location::Front, 2, data);
    const float ability = record.damage_Ability;
    const UpgradeStep step = ModuleStep(UpgradeStat::Damage, record, *data, {});
    EXPECT_FALSE(step.abilityOffered);
    EXPECT_EQ(step.price, step.autoHalf.nextPrice) << "a module without an ability pays the automatic half alone";
    ASSERT_TRUE(BuyModuleStep(UpgradeStat::Damage, data, 2, step));
    EXPECT_EQ(w.Money().gold, 500 - step.price.gold);
    EXPECT_EQ(record.damage_Auto, step.autoHalf.nextValue);
    EXPECT_EQ(record.damage_Ability, ability) << "the half not offered keeps its value";
    w.Upgrades().SaveAllUpgrades();

    w.RegisterStores();
    EXPECT_EQ(w.Upgrades().GetModuleUpgradeData(Location::Front, 2, data)->damage_Auto, step.autoHalf.nextValue);
}

// Money is taken only when the loadout keeps the item; a refused selection fits nothing.
TEST(UpgradeSteps, MoneyIsTakenOnlyWhenTheBoughtItemIsStored) {
    struct Case {
        const char* name;
        Location location;
        int index;
        int gold;
        bool bought;
    };
    const Case cases[] = {
        {"a new top module", Location::Top, 1, 30, true},
        {"an index no selection can hold", Location::Top, PlayerConfigurationSO::kMaxIndex + 1, 150, false},
        {"a mount the store does not have", Location::None, 1, 150, false},
        {"too little money", Location::Back, 1, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopWorld w;
        w.wallet->SetGold(150);
        auto item = ShopModule(c.location, "Item", {c.location == Location::Back ? 151 : 120, 0, 0});
        EXPECT_EQ(BuyItem(*item, c.index), c.bought);
        EXPECT_EQ(w.Money().gold, c.gold);
        EXPECT_EQ(w.Loadout().IsItemAvailable(item->typeModule, item->location, c.index), c.bought);
    }
    ShopWorld w;
    w.wallet->SetGold(150);
    auto item = ShopModule(Location::Top, "Item", {120, 0, 0});
    ASSERT_TRUE(BuyItem(*item, 1));
    EXPECT_FALSE(BuyItem(*item, 1)) << "owned already";
    EXPECT_EQ(w.Money().gold, 30);
    const int before = w.Loadout().moduleTopIndex;
    EXPECT_FALSE(InstallItem(item, 3)) << "not owned";
    EXPECT_EQ(w.Loadout().moduleTopIndex, before);
    EXPECT_TRUE(InstallItem(item, 1));
    EXPECT_EQ(w.Loadout().moduleTopIndex, 1);
}

}  // namespace
}  // namespace game
