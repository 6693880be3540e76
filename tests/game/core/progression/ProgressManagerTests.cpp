/*
 * Drives ProgressManager through a test world: stored values go into PlayerPrefs, a spawned
 * manager loads them while it is being added, and its calls are then checked against the live
 * record, the reported events and the flushed store. A seed therefore has to be written before
 * Spawn, and a restarted manager gets its state back through the store. Expected triples read
 * level, points held inside that level, and the price of the next level, so points are spent as
 * levels are climbed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/testing/World.h"
#include "game/core/progression/ProgressData.h"
#include "game/core/progression/ProgressManager.h"

namespace game {
namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Levels = std::vector<int>;

constexpr int kIntMax = std::numeric_limits<int>::max();

// A scene with one manager and what its two events reported.
struct ProgressWorld {
    engine::testing::World world;
    ProgressManager* manager = nullptr;
    Levels levels;
    std::vector<int> amounts;

    // The lists attach after AddComponent returns, so whatever the manager raises while it loads
    // is not recorded. A level announced in a later frame is.
    ProgressManager* Spawn() {
        auto* spawned = world.Create("Progress")->AddComponent<ProgressManager>();
        Follow(spawned);
        return spawned;
    }
    // Clearing the lists makes them describe the new target alone. The handlers keep a pointer to
    // this struct, so it must stay at the same address while the manager can still raise events.
    void Follow(ProgressManager* target) {
        manager = target;
        levels.clear();
        amounts.clear();
        target->OnLevelChanged.Add([this](int level) { levels.push_back(level); });
        target->OnProgressChanged.Add([this](int amount) { amounts.push_back(amount); });
    }
    // A new run: the old manager is gone and a new one loads what the store holds.
    ProgressManager* Restart() {
        // The old manager has to go first: while it is still the Instance, a newly added one would
        // remove itself on the next frame.
        engine::DestroyImmediate(manager->gameObject());
        return Spawn();
    }
    // The cast is unchecked, so this and Saved may be called only while the active store is the
    // in-memory one, not after UseStore has installed SQLite.
    engine::MemoryPreferenceStore& Store() { return static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()); }
    // Reads the flushed value, not the live one. An absent key and a value that is not an int both
    // give nullopt, so either fails a comparison with a number.
    std::optional<int> Saved(const char* key) {
        const auto value = Store().GetSaved(key);
        if (!value) return std::nullopt;
        if (const int* number = std::get_if<int32_t>(&*value)) return *number;
        return std::nullopt;
    }
};

// The live record, and the requirement the bar shows (the table's, which is the record's unless the
// record was stored or entered under another table).
void ExpectRecord(const ProgressManager& manager, const ProgressData& expected, int bar = 0) {
    EXPECT_EQ(manager.GetCurrentLevel(), expected.level);
    EXPECT_EQ(manager.GetCurrentAmount(), expected.currentAmount);
    // A bar of 0 means the bar and the record agree; pass a positive one when they differ.
    EXPECT_EQ(manager.GetNextLevelRequirement(), bar > 0 ? bar : expected.nextLevelRequirement);
    EXPECT_EQ(manager.CurrentProgress(), expected);
}

// Levels 1 to 10 come from the table and levels below 1 cost 0. Past the table the price is 15000
// x 1.45^k, with k counted from its end: level 12 is k = 2, 31537.5, rounded to 31538. Level 42
// would cost about 2187 million, more than an int holds, so it and later levels stay at the int
// maximum.
TEST(ProgressManager, RequirementsFollowTheTableThenGrowGeometrically) {
    ProgressWorld w;
    ProgressManager* m = w.Spawn();
    struct Case {
        int level;
        int requirement;
    };
    const Case cases[] = {{-4, 0},          {0, 0},        {1, 100},       {2, 250},
                          {10, 11000},      {11, 21750},   {12, 31538},    {13, 45729},
                          {41, 1508341760}, {42, kIntMax}, {500, kIntMax}, {kIntMax, kIntMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(m->GetRequirementForLevel(c.level), c.requirement);
    }
}

// The record holds the price of the level to come, so level 1 starts with level 2's 250 and not
// its own 100.
TEST(ProgressManager, AFreshStartIsLevelOneWithTheSecondLevelsRequirement) {
    ProgressWorld w;
    ProgressManager* m = w.Spawn();
    ExpectRecord(*m, ProgressData(1, 0, 250));
    EXPECT_EQ(m->GetProgressPercentage(), 0.0f);
    EXPECT_EQ(ProgressManager::Instance, m);
    EXPECT_FALSE(PlayerPrefs::HasKey(ProgressManager::LEVEL_KEY)) << "loading alone writes nothing";
}

// Each level passed is reported on its own, in order, but a call reports its amount once, after
// the climb. For 701: 701 - 250 = 451 reaches level 2, 451 - 450 = 1 reaches level 3, and 1 is
// short of 800, giving levels 2, 3 and the single amount 1. An ignored call raises neither event.
TEST(ProgressManager, AddedPointsClimbAsManyLevelsAsTheyReach) {
    struct Case {
        const char* name;
        std::vector<int> calls;
        ProgressData expected;
        Levels levels;
        std::vector<int> amounts;
    };
    const Case cases[] = {
        {"just short", {249}, {1, 249, 250}, {}, {249}},
        {"exactly one level", {250}, {2, 0, 450}, {2}, {0}},
        {"two levels in one call", {700}, {3, 0, 800}, {2, 3}, {0}},
        {"two levels and a rest", {701}, {3, 1, 800}, {2, 3}, {1}},
        {"points carry over between calls", {200, 100}, {2, 50, 450}, {2}, {200, 50}},
        {"the whole table", {31500}, {10, 0, 21750}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {0}},
        {"into the geometric levels",
         {31500, 21750 + 31537},
         {11, 31537, 31538},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {0, 31537}},
        {"zero and negative are ignored", {0, -5}, {1, 0, 250}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w;
        ProgressManager* m = w.Spawn();
        for (int amount : c.calls) m->AddAmount(amount);
        ExpectRecord(*m, c.expected);
        EXPECT_EQ(w.levels, c.levels);
        EXPECT_EQ(w.amounts, c.amounts);
    }
}

TEST(ProgressManager, EachLevelUpIsLoggedWithTheRemainingPoints) {
    ProgressWorld w;
    w.Spawn()->AddAmount(701);
    // The remainder is logged after the level is paid for: 701 - 250 = 451, then 451 - 450 = 1.
    EXPECT_TRUE(w.world.Logged(LogType::Log, "Уровень повышен → 2  (остаток: 451)"));
    EXPECT_TRUE(w.world.Logged(LogType::Log, "Уровень повышен → 3  (остаток: 1)"));
}

// Loading raises no level event; the first frame does, which gives listeners attached after the
// manager was added a chance to hear the stored level. Three frames show that it is not repeated.
TEST(ProgressManager, TheFirstFrameAnnouncesTheLevelOnce) {
    ProgressWorld w;
    PlayerPrefs::SetInt(ProgressManager::LEVEL_KEY, 5);
    w.Spawn();
    EXPECT_TRUE(w.levels.empty()) << "not before the first frame";
    w.world.Frames(3);
    EXPECT_EQ(w.levels, Levels{5});
}

// The steps share one manager and build on each other, so their order matters: 40 + 300 = 340 pays
// 250 and leaves 90 at level 2.
TEST(ProgressManager, EveryChangeIsWrittenAndFlushedAtOnce) {
    ProgressWorld w;
    ProgressManager* m = w.Spawn();
    struct Step {
        const char* name;
        void (*act)(ProgressManager&);
        ProgressData saved;
    };
    const Step steps[] = {
        {"points without a level-up", [](ProgressManager& p) { p.AddAmount(40); }, {1, 40, 250}},
        {"a level-up", [](ProgressManager& p) { p.AddAmount(300); }, {2, 90, 450}},
        {"a reset", [](ProgressManager& p) { p.ResetProgress(); }, {1, 0, 250}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int saves = w.Store().SaveCount();
        s.act(*m);
        // All three keys go out in a single flush, also when the call climbs a level.
        EXPECT_EQ(w.Store().SaveCount(), saves + 1);
        EXPECT_FALSE(w.Store().HasUnsavedChanges());
        EXPECT_EQ(w.Saved(ProgressManager::LEVEL_KEY), s.saved.level);
        EXPECT_EQ(w.Saved(ProgressManager::AMOUNT_KEY), s.saved.currentAmount);
        EXPECT_EQ(w.Saved(ProgressManager::REQ_KEY), s.saved.nextLevelRequirement);
    }
}

TEST(ProgressManager, ResetAndClearStartOverWithoutAnnouncingALevel) {
    ProgressWorld w;
    ProgressManager* m = w.Spawn();
    // Leaves level 3 with 100 points (800 - 250 - 450), so the reset has both a level and an
    // amount to undo.
    m->AddAmount(800);
    w.levels.clear();
    w.amounts.clear();

    m->ResetProgress();
    ExpectRecord(*m, ProgressData(1, 0, 250));
    EXPECT_EQ(w.amounts, std::vector<int>{0});

    m->AddAmount(900);
    w.levels.clear();
    w.amounts.clear();
    // ResetProgress stores the starting record, whereas this call deletes the keys; the live
    // record ends up the same.
    m->ClearAllProgress();
    ExpectRecord(*m, ProgressData(1, 0, 250));
    EXPECT_EQ(w.amounts, std::vector<int>{0});
    EXPECT_TRUE(w.levels.empty());
    for (const char* key : {ProgressManager::LEVEL_KEY, ProgressManager::AMOUNT_KEY, ProgressManager::REQ_KEY}) {
        SCOPED_TRACE(key);
        // HasKey looks at the live preferences and GetSaved at the flushed ones; a deletion that
        // was not flushed would pass the first check and fail the second.
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_FALSE(w.Store().GetSaved(key)) << "the deletion is flushed too";
    }
}

TEST(ProgressManager, AKilledProcessKeepsEveryFlushedChange) {
    ProgressWorld w;
    w.Spawn()->AddAmount(725);
    // Killing the store before the old manager is destroyed means the new one depends on what
    // AddAmount had already flushed: 725 - 250 - 450 = 25 points at level 3.
    w.Store().Kill();
    ExpectRecord(*w.Restart(), ProgressData(3, 25, 800));
}

TEST(ProgressManager, ProgressRoundTripsThroughSqliteAcrossAReopen) {
    enginetests::TempDirectory folder;
    const auto file = folder / "prefs.db";
    ProgressWorld w;
    // The store is swapped before Spawn because the manager reads its record while it is being
    // added.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    ProgressManager* m = w.Spawn();
    m->AddAmount(31500 + 100);
    const ProgressData before = m->CurrentProgress();
    // The later numbers build on this record, so the test stops here if it is wrong.
    ASSERT_EQ(before, ProgressData(10, 100, 21750));

    // Reopening drops whatever was not flushed, so only what AddAmount saved comes back.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    ProgressManager* reopened = w.Restart();
    ExpectRecord(*reopened, before);
    // With the 100 points that came back this makes exactly 21750, the price of level 11. Had they
    // been lost, the level would not change.
    reopened->AddAmount(21650);
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
    ExpectRecord(*w.Restart(), ProgressData(11, 0, 31538));
}

// A bad level discards the whole record, since the other two values mean nothing without it. A bad
// amount becomes 0 and keeps the stored requirement; a bad requirement is taken from the table and
// keeps the amount. An absent value gets its default without a warning, a damaged one with a
// warning.
TEST(ProgressManager, StoredValuesLoadAsWrittenAndDamagedOnesAsClearDefaults) {
    struct Case {
        const char* name;
        std::optional<engine::PreferenceValue> level, amount, requirement;
        ProgressData expected;
        bool warns;
        int bar = 0;
    };
    using V = engine::PreferenceValue;
    const Case cases[] = {
        {"nothing stored", {}, {}, {}, {1, 0, 250}, false},
        {"a level only", V(4), {}, {}, {4, 0, 1300}, false},
        {"all three", V(4), V(30), V(999), {4, 30, 999}, false, 1300},
        {"a level beyond the table", V(12), V(5), {}, {12, 5, 45729}, false},
        {"level zero", V(0), V(30), V(999), {1, 0, 250}, true},
        {"a negative level", V(-3), V(30), V(999), {1, 0, 250}, true},
        {"a level stored as text", V(std::string("four")), V(30), V(999), {1, 0, 250}, true},
        {"a negative amount", V(4), V(-7), V(999), {4, 0, 999}, true, 1300},
        {"a zero requirement", V(4), V(30), V(0), {4, 30, 1300}, true},
        {"a negative requirement", V(4), V(30), V(-50), {4, 30, 1300}, true},
        {"a requirement stored as a float", V(4), V(30), V(2.5f), {4, 30, 1300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w;
        // Set takes any PreferenceValue, which lets the cases store text and floats under keys
        // that normally hold ints.
        if (c.level) PlayerPrefs::Store().Set(ProgressManager::LEVEL_KEY, *c.level);
        if (c.amount) PlayerPrefs::Store().Set(ProgressManager::AMOUNT_KEY, *c.amount);
        if (c.requirement) PlayerPrefs::Store().Set(ProgressManager::REQ_KEY, *c.requirement);
        ExpectRecord(*w.Spawn(), c.expected, c.bar);
        EXPECT_EQ(w.world.WarningCount() > 0, c.warns);
    }
}

// A record stored under another table charges what it holds for the next level-up, while the bar
// is scaled by the table; the level entered after it takes the table's requirement.
TEST(ProgressManager, TheBarFollowsTheTableAndTheLevelUpChargesTheRecord) {
    ProgressWorld w;
    PlayerPrefs::SetInt(ProgressManager::LEVEL_KEY, 1);
    PlayerPrefs::SetInt(ProgressManager::AMOUNT_KEY, 50);
    PlayerPrefs::SetInt(ProgressManager::REQ_KEY, 100);
    ProgressManager* m = w.Spawn();
    ExpectRecord(*m, ProgressData(1, 50, 100), 250);
    // The percentage follows the bar: 50 / 250 = 0.2, not 50 / 100 = 0.5 from the record.
    EXPECT_FLOAT_EQ(m->GetProgressPercentage(), 0.2f);
    // 50 + 50 meets the recorded 100, so the level is reached although the bar stands at 100 of
    // 250.
    m->AddAmount(50);
    ExpectRecord(*m, ProgressData(2, 0, 450));
    EXPECT_EQ(w.levels, Levels{2});
}

// The record loads from the table as the designer left it, so an empty one asks for the first
// geometric step beyond no table at all; the table is then filled in and the bar follows it.
TEST(ProgressManager, AnEmptyTableLoadsTheFirstStepFromNoTableThenBecomesOneHundred) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Progress");
    // On an inactive object the manager does not load yet, so the table can be changed first;
    // activating the object starts it. ProgressWorld::Spawn adds to an active object and would be
    // too late.
    go->SetActive(false);
    auto* m = go->AddComponent<ProgressManager>();
    m->requirementsPerLevel.clear();
    go->SetActive(true);
    EXPECT_TRUE(world.Logged(LogType::Warning, "requirementsPerLevel был пустой → установлен 100"));
    EXPECT_EQ(m->requirementsPerLevel, std::vector<int32_t>{100});
    // With no entries level 2 lies two steps past the table, hence 31538. Once the table is {100}
    // it lies one step past, hence a bar of 21750.
    ExpectRecord(*m, ProgressData(1, 0, 31538), 21750);
    // Well over the bar but one point short of the record, so the level must not change.
    m->AddAmount(31537);
    EXPECT_EQ(m->GetCurrentLevel(), 1);
    m->AddAmount(1);
    ExpectRecord(*m, ProgressData(2, 0, 31538));
}

// Entries of 0 and -20 each count as 1, so a level never gives points back: 5 - 1 - 1 = 3 is left
// at level 3, short of the 50 for level 4.
TEST(ProgressManager, NonPositiveDesignerRequirementsStillCostAPointPerLevel) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Progress");
    go->SetActive(false);
    auto* m = go->AddComponent<ProgressManager>();
    m->requirementsPerLevel = {100, 0, -20, 50};
    go->SetActive(true);
    EXPECT_EQ(m->GetRequirementForLevel(2), 1);
    EXPECT_EQ(m->GetRequirementForLevel(3), 1);
    m->AddAmount(5);
    ExpectRecord(*m, ProgressData(3, 3, 50));
}

// Each call is cut at the int range, then climbs as far as it reaches: 200 + the most an int holds
// is taken as that most, which pays every level to 38 (the table's 31500, then 15000 x 1.45^k
// for k = 1..28) and leaves 553269798 of the 717403904 level 39 asks; the second call climbs two.
TEST(ProgressManager, HugeAmountsAreCutAtTheIntRangeAndClimbExactlyAsFarAsTheyReach) {
    ProgressWorld w;
    PlayerPrefs::SetInt(ProgressManager::LEVEL_KEY, 1);
    // 200 is below the 250 needed, so it loads as an ordinary amount and the next call pushes the
    // sum past the int range.
    PlayerPrefs::SetInt(ProgressManager::AMOUNT_KEY, 200);
    ProgressManager* m = w.Spawn();
    m->AddAmount(kIntMax);
    ExpectRecord(*m, ProgressData(38, 553269798, 717403904));
    EXPECT_EQ(w.levels.size(), 37u);
    // 553269798 plus the maximum is cut to 2147483647 again. Paying 717403904 and then 1040235712
    // leaves 389844031 at level 40.
    m->AddAmount(kIntMax);
    ExpectRecord(*m, ProgressData(40, 389844031, 1508341760));
    EXPECT_FLOAT_EQ(m->GetProgressPercentage(), 389844031.0f / 1508341760.0f);
}

TEST(ProgressManager, ASecondManagerRemovesItselfWithoutTouchingTheFirst) {
    ProgressWorld w;
    ProgressManager* first = w.Spawn();
    first->AddAmount(300);
    engine::GameObject* secondObject = w.world.Create("Progress 2");
    // The Ref turns false once the component is destroyed, where a raw pointer would dangle.
    // Follow is not used here because it would replace the first manager's lists.
    engine::Ref<ProgressManager> second(secondObject->AddComponent<ProgressManager>());
    int secondLevels = 0;
    second->OnLevelChanged.Add([&](int) { ++secondLevels; });
    EXPECT_EQ(ProgressManager::Instance, first);
    w.world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(secondLevels, 0);
    EXPECT_EQ(ProgressManager::Instance, first);
    // The first 2 comes from the climb, the second from the first manager's announcement on its
    // first frame.
    EXPECT_EQ(w.levels, (Levels{2, 2}));
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(ProgressManager::Instance, nullptr);
}

TEST(ProgressData, PercentageIsNotClampedAndZeroWithoutARequirement) {
    struct Case {
        ProgressData data;
        float percentage;
    };
    const Case cases[] = {
        {{}, 0.0f}, {{1, 50, 200}, 0.25f}, {{1, 300, 100}, 3.0f}, {{4, 10, 0}, 0.0f}, {{4, 10, -5}, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.data.GetProgressPercentage(), c.percentage);
    // The bare default asks for 100; it is the manager that puts the table's 250 into a fresh
    // record.
    EXPECT_EQ(ProgressData(), ProgressData(1, 0, 100));
}

}  // namespace
}  // namespace game
