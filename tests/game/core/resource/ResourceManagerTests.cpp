/*
 * Drives a ResourceManager, the player's wallet of gold, rubies and diamonds, and checks its
 * amounts, events, log lines and stored keys. The Wallet fixture builds a wallet from a prefab so
 * that it loads from PlayerPrefs as it wakes, and the tests then change it and read back the store
 * behind PlayerPrefs. Writing a key and flushing the store are separate steps here, and several
 * tests count flushes or drop unflushed writes to tell them apart. The wallet is a single shared
 * instance, so an old one has to be destroyed before a new one can take its place. Most tests run
 * tables of cases against one wallet, resetting amounts and captured output between rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/testing/World.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/resource/ResourceManagerExtensions.h"
#include "game/core/resource/ResourceSettingsSO.h"
#include "game/core/resource/ResourceTypeExtensions.h"

namespace game {
namespace {

using engine::LogType;
using engine::PlayerPrefs;

// Lists only gold and diamonds, leaving rubies and XP without an entry so that the built-in
// fallbacks can be tested with the same settings.
std::shared_ptr<ResourceSettingsSO> GoldStartsAt(int amount) {
    auto settings = std::make_shared<ResourceSettingsSO>();
    ResourceData gold;
    gold.type = ResourceType::Gold;
    gold.displayName = "Золото";
    gold.icon = "coin";
    gold.color = {0.5f, 0.5f, 0.0f, 1.0f};
    gold.defaultAmount = amount;
    gold.description = "shiny";
    ResourceData diamonds;
    diamonds.type = ResourceType::Diamonds;
    // Apart from its type, only the premium flag is set. The info test relies on this to tell an
    // entry's own values from the built-in ones.
    diamonds.isPremium = true;
    settings->resources = {gold, diamonds};
    return settings;
}

// GoogleTest constructs a new fixture object for each test, so the world and the recorded events
// start afresh every time.
class Wallet : public ::testing::Test {
protected:
    // A wallet as the scene makes it: designer values set before it wakes.
    ResourceManager* MakeWallet(std::shared_ptr<ResourceSettingsSO> settings = nullptr, bool autoSave = true) {
        // The amounts are already loaded when Instantiate returns, so settings assigned afterwards
        // would come too late to supply a starting amount. The lambda captures the shared pointer
        // by value and so keeps the settings alive as long as the prefab needs them.
        const engine::Prefab prefab("Wallet", [settings, autoSave](engine::GameObject& root) {
            auto* wallet = root.AddComponent<ResourceManager>();
            wallet->resourceSettings = settings;
            wallet->autoSave = autoSave;
        });
        return engine::Instantiate<ResourceManager>(prefab);
    }
    // The program starting again: the old wallet is gone and a new one loads from the store.
    ResourceManager* Restart(ResourceManager* old, std::shared_ptr<ResourceSettingsSO> settings = nullptr) {
        // The old wallet must go at once: while it lives it stays the instance, and a second
        // wallet gives way to it. The pointer passed in is dead after this call, so callers
        // continue with the returned one.
        engine::DestroyImmediate(old->gameObject());
        return MakeWallet(std::move(settings));
    }
    // The cast is unchecked and holds only while the in-memory store is in use, so a test that
    // switches to SQLite must not call this.
    engine::MemoryPreferenceStore& Store() { return static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()); }
    // Records every change event of a wallet, in order.
    void Record(ResourceManager* wallet) {
        // One changed currency gives three lines in a fixed order, such as "Rubies = 12", "Rubies
        // 0 -> 12", "all 12 Rubies". Parts that are 0 are left out of a printed cost, and a cost
        // with nothing in it prints as "Free". Listeners add up, so recording the same wallet
        // twice would double every line.
        wallet->OnResourceChanged.AddListener(
            [this](ResourceType type, int value) { heard.push_back(engine::Format("{0} = {1}", type, value)); });
        wallet->OnResourceAmountChanged.AddListener([this](ResourceType type, int old, int value) {
            heard.push_back(engine::Format("{0} {1} -> {2}", type, old, value));
        });
        wallet->OnResourcesChanged.AddListener(
            [this](CurrencyCost all) { heard.push_back(engine::Format("all {0}", all)); });
        wallet->OnPurchaseSuccess.AddListener(
            [this](CurrencyCost cost) { heard.push_back(engine::Format("paid {0}", cost)); });
        wallet->OnPurchaseFailed.AddListener(
            [this](CurrencyCost cost) { heard.push_back(engine::Format("refused {0}", cost)); });
    }

    engine::testing::World world;
    std::vector<std::string> heard;
};

TEST_F(Wallet, FreshInstallIsEmptyAndAnnouncedOnceOnTheFirstFrame) {
    ResourceManager* wallet = MakeWallet();
    std::vector<CurrencyCost> announced;
    // Subscribing after the wallet has woken is still early enough, because the first announcement
    // waits for the first frame.
    wallet->OnResourcesChanged.AddListener([&](CurrencyCost all) { announced.push_back(all); });
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(0, 0, 0));
    EXPECT_TRUE(announced.empty());
    // Running more than one frame lets a repeated announcement show up as a second element.
    world.Frames(3);
    EXPECT_EQ(announced, std::vector<CurrencyCost>{CurrencyCost(0, 0, 0)});
    // Loading a starting amount of 0 creates no key, unlike a positive starting amount.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerGold"));
    EXPECT_TRUE(world.Logged(LogType::Log, "Ресурсы загружены"));
    EXPECT_TRUE(world.Logged(LogType::Log, "ResourceManager инициализирован"));
    EXPECT_EQ(ResourceManager::Instance(), wallet);
}

TEST_F(Wallet, LoadTakesTheStoredAmountElseTheStartingOneAndWarnsOnDamage) {
    struct Case {
        const char* name;
        int startingGold;
        // A plain function pointer, so the lambdas in the table cannot capture anything and have
        // to work through the global PlayerPrefs.
        void (*store)();
        int gold;
        bool warned;
    };
    const Case cases[] = {
        {"no key: starting amount, written at once", 500, [] {}, 500, false},
        {"stored amount wins", 500, [] { PlayerPrefs::SetInt("PlayerGold", 70); }, 70, false},
        {"stored zero is kept", 500, [] { PlayerPrefs::SetInt("PlayerGold", 0); }, 0, false},
        {"negative loads as 0", 500, [] { PlayerPrefs::SetInt("PlayerGold", -20); }, 0, true},
        {"text loads as the starting amount", 500, [] { PlayerPrefs::SetString("PlayerGold", "lots"); }, 500, true},
        {"float loads as the starting amount", 0, [] { PlayerPrefs::SetFloat("PlayerGold", 3.5f); }, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's wallet may have written the key, and its warnings would count against
        // this row, so both are wiped before the row stores its own value.
        PlayerPrefs::DeleteAll();
        engine::Debug::ClearCaptured();
        c.store();
        ResourceManager* wallet = MakeWallet(GoldStartsAt(c.startingGold));
        EXPECT_EQ(wallet->Gold(), c.gold);
        EXPECT_EQ(world.WarningCount() > 0, c.warned);
        // The rows that load 500 show the starting amount being written back, in one of them over
        // the damaged text.
        if (c.gold > 0) {
            EXPECT_EQ(PlayerPrefs::GetInt("PlayerGold"), c.gold);
        }
        // Without this the next row's wallet would give way to this one and never load its own
        // case.
        engine::DestroyImmediate(wallet->gameObject());
    }
    // Six loads, some of which wrote a key, have not flushed the store once.
    EXPECT_EQ(Store().SaveCount(), 0);
}

TEST_F(Wallet, PurchaseIsAllOrNothingAndANegativePartNeverPaysThePlayer) {
    struct Case {
        CurrencyCost held;
        CurrencyCost price;
        bool ok;
        CurrencyCost after;
        std::vector<std::string> heard;
    };
    // Currencies are taken one after another and each is announced before the next is touched.
    // Paying 100 gold and 1 ruby from {150, 1, 3} therefore reports "all 50 Gold, 1 Rubies, 3
    // Diamonds" midway, and a listener can see a half-paid wallet; the "paid" event comes last. A
    // currency with nothing to pay raises no event. Negative parts count as 0, including INT_MIN,
    // which has no positive int counterpart and so cannot simply be negated.
    const Case cases[] = {
        {{150, 0, 3}, {100, 1, 0}, false, {150, 0, 3}, {"refused 100 Gold, 1 Rubies"}},
        {{150, 1, 3},
         {100, 1, 0},
         true,
         {50, 0, 3},
         {"Gold = 50", "Gold 150 -> 50", "all 50 Gold, 1 Rubies, 3 Diamonds", "Rubies = 0", "Rubies 1 -> 0",
          "all 50 Gold, 3 Diamonds", "paid 100 Gold, 1 Rubies"}},
        {{10, 10, 10},
         {10, 10, 10},
         true,
         {0, 0, 0},
         {"Gold = 0", "Gold 10 -> 0", "all 10 Rubies, 10 Diamonds", "Rubies = 0", "Rubies 10 -> 0", "all 10 Diamonds",
          "Diamonds = 0", "Diamonds 10 -> 0", "all Free", "paid 10 Gold, 10 Rubies, 10 Diamonds"}},
        {{10, 10, 9}, {10, 10, 10}, false, {10, 10, 9}, {"refused 10 Gold, 10 Rubies, 10 Diamonds"}},
        {{10, 0, 0}, {5, -3, 0}, true, {5, 0, 0}, {"Gold = 5", "Gold 10 -> 5", "all 5 Gold", "paid 5 Gold"}},
        {{0, 0, 0}, {0, 0, INT_MIN}, true, {0, 0, 0}, {"paid Free"}},
        {{7, 0, 0}, {0, 0, 0}, true, {7, 0, 0}, {"paid Free"}},
    };
    ResourceManager* wallet = MakeWallet();
    // Lets the first-frame announcement pass before anything is recorded.
    world.Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " from " << c.held);
        // The amounts are set before Record is called, so these changes are not heard as part of
        // the purchase.
        wallet->SetGold(c.held.gold);
        wallet->SetRubies(c.held.rubies);
        wallet->SetDiamonds(c.held.diamonds);
        Record(wallet);
        heard.clear();
        engine::Debug::ClearCaptured();
        // Asked before the purchase, which changes what is held. As the recorded list is compared
        // exactly, this also shows that asking raises no event.
        EXPECT_EQ(wallet->CanAfford(c.price), c.ok);
        EXPECT_EQ(wallet->TryPurchase(c.price), c.ok);
        EXPECT_EQ(wallet->GetCurrentResources(), c.after);
        EXPECT_EQ(heard, c.heard);
        if (c.ok)
            EXPECT_TRUE(world.Logged(LogType::Log, "Покупка успешна! Потрачено: " + c.price.ToString()));
        else
            EXPECT_TRUE(
                world.Logged(LogType::Warning, "Недостаточно ресурсов для покупки. Нужно: " + c.price.ToString()));
        // Record runs again for the next row, and listeners left behind would repeat each of its
        // lines.
        wallet->OnResourceChanged.RemoveAllListeners();
        wallet->OnResourceAmountChanged.RemoveAllListeners();
        wallet->OnResourcesChanged.RemoveAllListeners();
        wallet->OnPurchaseSuccess.RemoveAllListeners();
        wallet->OnPurchaseFailed.RemoveAllListeners();
    }
}

TEST_F(Wallet, AddingNeverWrapsAndRewardsRoundTiesToEven) {
    struct Case {
        const char* name;
        CurrencyCost held;
        void (*add)(ResourceManager&);
        CurrencyCost after;
        // Counts gold changes only, so the reward row that adds 2 rubies expects 0.
        int goldEvents;
    };
    const Case cases[] = {
        {"positive parts only",
         {0, 0, 0},
         [](ResourceManager& w) {
             w.AddResources({10, 0, -5});
         },
         {10, 0, 0},
         1},
        {"past the 32-bit top stops there",
         {INT_MAX - 5, 0, 0},
         [](ResourceManager& w) { w.AddResource(ResourceType::Gold, 10); },
         {INT_MAX, 0, 0},
         1},
        {"at the top nothing changes",
         {INT_MAX, 0, 0},
         [](ResourceManager& w) { w.AddResource(ResourceType::Gold, 1); },
         {INT_MAX, 0, 0},
         0},
        {"non-positive amount",
         {3, 0, 0},
         [](ResourceManager& w) { w.AddResource(ResourceType::Gold, -3); },
         {3, 0, 0},
         0},
        {"XP is not held", {0, 0, 0}, [](ResourceManager& w) { w.AddResource(ResourceType::XP, 9); }, {0, 0, 0}, 0},
        {"reward drops negative parts",
         {0, 0, 0},
         [](ResourceManager& w) {
             w.AddReward({-4, 2, 0});
         },
         {0, 2, 0},
         0},
        {"7.5 rounds to 8",
         {0, 0, 0},
         [](ResourceManager& w) {
             // 5 * 1.5 = 7.5, a tie that goes to the even 8. Rounding halves up would give the
             // same result, so the 4.5 row below is needed to tell the two apart.
             w.AddRewardWithMultiplier({5, 0, 0}, 1.5f);
         },
         {8, 0, 0},
         1},
        {"4.5 rounds to 4",
         {0, 0, 0},
         [](ResourceManager& w) {
             // 3 * 1.5 = 4.5 goes down to the even 4, where rounding halves up would give 5.
             w.AddRewardWithMultiplier({3, 0, 0}, 1.5f);
         },
         {4, 0, 0},
         1},
        {"huge multiplied reward stops at the top",
         {5, 0, 0},
         [](ResourceManager& w) {
             // The product is far beyond the int range, and converting such a float to int is
             // undefined in C++, so it has to be limited before the conversion. Adding it to the 5
             // already held must not wrap either.
             w.AddRewardWithMultiplier({INT_MAX, 0, 0}, 3.0f);
         },
         {INT_MAX, 0, 0},
         1},
        {"negative multiplier adds nothing",
         {5, 0, 0},
         [](ResourceManager& w) {
             w.AddRewardWithMultiplier({4, 4, 4}, -1.0f);
         },
         {5, 0, 0},
         0},
        {"NaN multiplier adds nothing",
         {5, 0, 0},
         [](ResourceManager& w) {
             // NaN compares false with every number, so a check such as "multiplier <= 0" would
             // let it through.
             w.AddRewardWithMultiplier({4, 4, 4}, std::numeric_limits<float>::quiet_NaN());
         },
         {5, 0, 0},
         0},
    };
    ResourceManager* wallet = MakeWallet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->SetGold(c.held.gold);
        wallet->SetRubies(c.held.rubies);
        wallet->SetDiamonds(c.held.diamonds);
        int goldEvents = 0;
        // Added after the amounts are set, so only the row's own call is counted. The listener
        // refers to a local of this loop pass and must be removed before the pass ends.
        const auto token = wallet->OnResourceChanged.AddListener(
            [&](ResourceType type, int) { goldEvents += type == ResourceType::Gold; });
        c.add(*wallet);
        wallet->OnResourceChanged.RemoveListener(token);
        EXPECT_EQ(wallet->GetCurrentResources(), c.after);
        EXPECT_EQ(goldEvents, c.goldEvents);
    }
    // The log is not cleared between rows, so this line from the first row is still there.
    EXPECT_TRUE(world.Logged(LogType::Log, "Добавлено 10 Gold"));
}

TEST_F(Wallet, SpendingRequirementsCountsEveryRequirementOfACurrency) {
    using R = ResourceManager::ResourceRequirement;
    struct Case {
        const char* name;
        std::vector<R> requirements;
        bool ok;
        CurrencyCost after;
    };
    // Requirements for one currency are summed before the comparison: 60 + 60 = 120 exceeds 100,
    // though either alone would pass. A negative one is dropped rather than netted, so -50 and 100
    // cost the full 100 and leave 0 gold. XP counts as 0 held, so needing even 1 fails. A refusal
    // leaves every amount as it was.
    const Case cases[] = {
        {"none", {}, true, {100, 1, 0}},
        {"two currencies", {{ResourceType::Gold, 60}, {ResourceType::Rubies, 1}}, true, {40, 0, 0}},
        {"two of one currency add up", {{ResourceType::Gold, 60}, {ResourceType::Gold, 60}}, false, {100, 1, 0}},
        {"a negative requirement asks for nothing",
         {{ResourceType::Gold, -50}, {ResourceType::Gold, 100}},
         true,
         {0, 1, 0}},
        {"XP is never held", {{ResourceType::XP, 1}}, false, {100, 1, 0}},
    };
    ResourceManager* wallet = MakeWallet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->SetGold(100);
        wallet->SetRubies(1);
        wallet->SetDiamonds(0);
        EXPECT_EQ(wallet->CanAffordRequirements(c.requirements), c.ok);
        EXPECT_EQ(wallet->TrySpendResources(c.requirements), c.ok);
        EXPECT_EQ(wallet->GetCurrentResources(), c.after);
    }

    wallet->SetGold(30);
    // Spending 0 succeeds. The refused 31 takes nothing, which is why exactly 30 can still be
    // spent afterwards.
    EXPECT_TRUE(wallet->TrySpendResource(ResourceType::Gold, 0));
    EXPECT_FALSE(wallet->TrySpendResource(ResourceType::Gold, 31));
    EXPECT_TRUE(wallet->TrySpendResource(ResourceType::Gold, 30));
    EXPECT_EQ(wallet->Gold(), 0);

    wallet->SetGold(5);
    wallet->SetRubies(5);
    // Spends without asking whether the wallet can pay: 8 from 5 gold stops at 0, -3 does not add
    // rubies, and 2 diamonds from none stays at 0. The log names the amounts asked for, not those
    // actually taken.
    wallet->ForceSpend({8, -3, 2});
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(0, 5, 0));
    EXPECT_TRUE(world.Logged(LogType::Log, "Ресурсы списаны: 8 Gold, 2 Diamonds"));
}

TEST_F(Wallet, SetWritesARealChangeOnlyAndNeverFlushes) {
    ResourceManager* wallet = MakeWallet();
    Record(wallet);
    // Gold is already 0 and XP is not held, so neither call is a change: no event and no key.
    wallet->SetResource(ResourceType::Gold, 0);
    wallet->SetResource(ResourceType::XP, 5);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerGold"));
    EXPECT_EQ(wallet->GetResource(ResourceType::XP), 0);

    // A negative amount is raised to 0, which equals what is held, so this is no change either.
    wallet->SetResource(ResourceType::Rubies, -4);
    EXPECT_TRUE(heard.empty());
    wallet->SetResource(ResourceType::Rubies, 12);
    EXPECT_EQ(heard, (std::vector<std::string>{"Rubies = 12", "Rubies 0 -> 12", "all 12 Rubies"}));
    // With autoSave on, a change writes the key of that currency alone, and does so without a
    // flush.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerRubies"), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerGold"));
    EXPECT_EQ(Store().SaveCount(), 0);

    // The new wallet loads the 12 rubies written above. With autoSave off, setting 20 leaves the
    // stored 12 alone.
    ResourceManager* manual = Restart(wallet);
    manual->autoSave = false;
    manual->SetResource(ResourceType::Rubies, 20);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerRubies"), 12);
}

TEST_F(Wallet, TimedSaveFollowsGameTimeAndPauseAndQuitSave) {
    ResourceManager* wallet = MakeWallet();
    world.Frame();
    wallet->AddResource(ResourceType::Gold, 40);
    // Stops just short of the 60 s interval; the 0.2 s that follow cross it and cause exactly one
    // flush.
    world.Seconds(59.9f);
    EXPECT_EQ(Store().SaveCount(), 0);
    world.Seconds(0.2f);
    EXPECT_EQ(Store().SaveCount(), 1);
    // Reads the flushed copy, not the pending one. std::get also throws if the amount was not kept
    // as a 32-bit integer.
    EXPECT_EQ(std::get<int32_t>(*Store().GetSaved("PlayerGold")), 40);
    EXPECT_TRUE(world.Logged(LogType::Log, "Все ресурсы сохранены"));

    // At time scale 0 even 130 s, more than two intervals, cause no timed save. Pausing the
    // application still flushes, and resuming does not.
    engine::Time::SetTimeScale(0.0f);
    world.Seconds(130.0f);
    EXPECT_EQ(Store().SaveCount(), 1);
    world.engine().BroadcastApplicationPause(true);
    EXPECT_EQ(Store().SaveCount(), 2);
    world.engine().BroadcastApplicationPause(false);
    EXPECT_EQ(Store().SaveCount(), 2);
    engine::Time::SetTimeScale(1.0f);
    world.Seconds(60.1f);
    EXPECT_EQ(Store().SaveCount(), 3);
    world.engine().BroadcastApplicationQuit();
    EXPECT_EQ(Store().SaveCount(), 4);

    // Turning autoSave off silences the timer, the pause and the quit alike, while an explicit
    // SaveResources still flushes.
    wallet->autoSave = false;
    world.Seconds(130.0f);
    world.engine().BroadcastApplicationPause(true);
    world.engine().BroadcastApplicationQuit();
    EXPECT_EQ(Store().SaveCount(), 4);
    wallet->SaveResources();
    EXPECT_EQ(Store().SaveCount(), 5);
}

TEST_F(Wallet, AKillKeepsOnlyWhatAFlushMadeDurable) {
    ResourceManager* wallet = MakeWallet();
    world.Frame();
    wallet->AddResources({50, 2, 0});
    // Drops whatever was written since the last flush. Nothing has been flushed yet, so the next
    // wallet finds no amounts at all.
    Store().Kill();
    wallet = Restart(wallet);
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(0, 0, 0));

    wallet->AddResources({50, 2, 0});
    // The pause makes {50, 2, 0} durable. The 25 gold and 1 diamond added after it are lost in the
    // kill.
    world.engine().BroadcastApplicationPause(true);
    wallet->AddResources({25, 0, 1});
    Store().Kill();
    wallet = Restart(wallet);
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(50, 2, 0));

    wallet->ClearAllData();
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(0, 0, 0));
    EXPECT_TRUE(world.Logged(LogType::Log, "Все данные о ресурсах очищены"));
    // A restart after clearing does not bring the earlier 50 gold and 2 rubies back.
    EXPECT_EQ(Restart(wallet)->GetCurrentResources(), CurrencyCost(0, 0, 0));
}

TEST_F(Wallet, AmountsRoundTripThroughSqliteAcrossAReopen) {
    enginetests::TempDirectory folder;
    const auto file = folder / "prefs.db";
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    ResourceManager* wallet = MakeWallet();
    wallet->AddResources({1234, 56, 7});
    wallet->SaveResources();
    // A second store opened on the same file means the amounts have to come from disk and not from
    // the first store's memory.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    wallet = Restart(wallet);
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(1234, 56, 7));
    // Amounts read back as text or float would have caused a load warning, so none means they
    // returned as integers.
    EXPECT_EQ(world.WarningCount(), 0);
    // PlayerPrefs is global and would otherwise hold on to a store whose file lies in this test's
    // temporary folder.
    PlayerPrefs::Reset();
}

TEST_F(Wallet, OneWalletForTheWholeRun) {
    // With no wallet in the scene, asking for the instance creates one on an object of its own.
    ResourceManager* made = ResourceManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "ResourceManager");
    made->AddResource(ResourceType::Diamonds, 3);

    // The later wallet gives way, and its starting 900 gold never reaches the first one, as the
    // final amounts show. The first wallet also outlives the unloading of the scene.
    MakeWallet(GoldStartsAt(900));
    EXPECT_EQ(ResourceManager::Instance(), made);
    world.engine().UnloadScene();
    world.Frame();
    const auto wallets = world.engine().FindObjectsOfType<ResourceManager>();
    ASSERT_EQ(wallets.size(), 1u);
    EXPECT_EQ(wallets[0], made);
    EXPECT_EQ(ResourceManager::Instance(), made);
    EXPECT_EQ(made->GetCurrentResources(), CurrencyCost(0, 0, 3));
}

TEST_F(Wallet, InfoFallsBackToTheBuiltInNamesAndColours) {
    ResourceManager* wallet = MakeWallet(GoldStartsAt(5));
    const auto all = wallet->GetAllResourceInfo();
    ASSERT_EQ(all.size(), 4u);
    struct Case {
        ResourceType type;
        int amount;
        const char* name;
        const char* id;
        engine::Color color;
        bool premium;
        const char* icon;
    };
    // Rows are matched to the returned list by index, so their order matters. Rubies and XP have
    // no entry and take built-in values. Diamonds have an entry without a name, so the name falls
    // back, but the colour is the entry's white and not the built-in blue checked below the loop.
    const Case cases[] = {
        {ResourceType::Gold, 5, "Золото", "gold", {0.5f, 0.5f, 0.0f, 1.0f}, false, "coin"},
        {ResourceType::Rubies, 0, "Rubies", "rubies", {0.88f, 0.07f, 0.37f, 1.0f}, false, ""},
        {ResourceType::Diamonds, 0, "Diamonds", "diamonds", {1.0f, 1.0f, 1.0f, 1.0f}, true, ""},
        {ResourceType::XP, 0, "XP", "xp", {1.0f, 1.0f, 1.0f, 1.0f}, false, ""},
    };
    for (size_t i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(all[i].type, c.type);
        EXPECT_EQ(all[i].amount, c.amount);
        EXPECT_EQ(all[i].displayName, c.name);
        EXPECT_EQ(all[i].color, c.color);
        EXPECT_EQ(all[i].isPremium, c.premium);
        EXPECT_EQ(wallet->IsPremiumResource(c.type), c.premium);
        EXPECT_EQ(all[i].icon, c.icon);
        EXPECT_EQ(ResourceTypeExtensions::GetId(c.type), c.id);
    }
    EXPECT_EQ(ResourceTypeExtensions::GetDefaultColor(ResourceType::Diamonds), engine::Color(0.47f, 0.83f, 1.0f, 1.0f));
    EXPECT_EQ(ResourceManager::GetResourceData(ResourceType::Gold)->icon, "coin");
    // A type the settings do not list gives null, so callers have to check before using the
    // result.
    EXPECT_EQ(ResourceManager::GetResourceData(ResourceType::Rubies), nullptr);

    wallet->SetGold(10);
    wallet->SetRubies(2);
    wallet->SetDiamonds(1);
    // Ten gold count as 10, so the 2 rubies and 1 diamond together make up the other 1200.
    EXPECT_EQ(wallet->GetTotalWealth(), 1210);
    // The weighted sum now exceeds the int range and stops at INT_MAX instead of wrapping.
    wallet->SetDiamonds(INT_MAX);
    EXPECT_EQ(wallet->GetTotalWealth(), INT_MAX);
}

TEST_F(Wallet, ShortcutsBuyAndAddThroughTheWallet) {
    ResourceManager* wallet = MakeWallet();
    // The order of the list does not matter, XP and the negative rubies add nothing, and the text
    // below names gold before diamonds although diamonds were added first.
    ResourceManagerExtensions::AddResources(
        *wallet,
        {{ResourceType::Diamonds, 4}, {ResourceType::Gold, 30}, {ResourceType::XP, 8}, {ResourceType::Rubies, -2}});
    EXPECT_EQ(ResourceManagerExtensions::GetResourcesString(*wallet), "30 Gold, 4 Diamonds");
    EXPECT_TRUE(ResourceManagerExtensions::CanAfford(*wallet, {{ResourceType::Gold, 30}, {ResourceType::Diamonds, 4}}));
    EXPECT_FALSE(ResourceManagerExtensions::CanAfford(*wallet, {{ResourceType::Gold, 30}, {ResourceType::XP, 1}}));

    int bought = 0;
    // The numbers are gold, rubies and diamonds. Five diamonds are asked for and 4 are held, so
    // the callback does not run.
    ResourceManagerExtensions::QuickPurchase(*wallet, 25, 0, 5, [&] { ++bought; });
    EXPECT_EQ(bought, 0);
    // The callback runs before the call returns. The 5 gold left, 30 - 25, also show that the
    // refused attempt took nothing.
    ResourceManagerExtensions::QuickPurchase(*wallet, 25, 0, 4, [&] { ++bought; });
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(wallet->GetCurrentResources(), CurrencyCost(5, 0, 0));
}

}  // namespace
}  // namespace game
