/*
 * Runs QuestManager through giving, counting, announcing, claiming and restarting, and checks both
 * its live lists and the JSON it keeps in PlayerPrefs. QuestWorld supplies the scene, the castle
 * that receives currency and the recorded payments and tracking changes, while Quest builds a
 * definition that can be loaded by its id. Most tests create their definitions, call Spawn so that
 * the manager loads its save, give quests, and then feed progress through the static
 * ReportResource. Restart makes the manager load again from the store, so what is checked after it
 * has passed through the save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/quest/QuestProgress.h"
#include "game/core/quest/QuestWorld.h"
#include "game/core/sound/SoundManager.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using game::CurrencyCost;
using game::QuestManager;
using game::QuestProgressPtr;
using State = game::QuestManager::QuestState;
using Ids = std::vector<std::string>;
using questtest::Goal;
using questtest::Quest;
using questtest::QuestWorld;

// The cast is unchecked, so it holds only while a MemoryPreferenceStore is installed. The first
// test replaces the store with SQLite and does not call this.
engine::MemoryPreferenceStore& MemoryStore() {
    return static_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store());
}

// Each kind of thing an objective counts, from its real source, taken, half done, done and claimed, with
// the records kept by SQLite across two reopenings of the store: halfway and after the claim.
TEST(QuestManager, EachObjectiveKindRunsFromTakenToClaimedAndItsStateSurvivesTheSqliteStore) {
    // One row per source of progress. `step` receives its index from 0, and the row runs steps - 1
    // of them before the first reopening and the last one after it, so the final step also has to
    // work on a loaded quest.
    struct Case {
        const char* name;
        std::vector<Goal> goals;
        // Adds one step of progress; the case's last step finishes the quest.
        std::function<void(QuestWorld&, int)> step;
        int steps;
    };
    const Case cases[] = {
        {"eaten creatures", {{"alien", 2, "alien_icon"}}, [](QuestWorld& w, int) { w.Entity("alien")->Eat(); }, 2},
        {"destroyed things", {{"plant", 2, "plant_icon"}}, [](QuestWorld& w, int) { w.Entity("plant")->Death(); }, 2},
        {"zone visits",
         {{"camp", 2, "camp_icon"}},
         [](QuestWorld& w, int) {
             // The zone and its visitor are created on the first step and found by name on the
             // second. Creating them again would leave two zones at the same spot, and one visit
             // could count twice.
             engine::GameObject* visitor = w.world.engine().Find("Visitor");
             if (!visitor) {
                 w.Zone("camp", {0, 0, 0});
                 visitor = w.Visitor()->gameObject();
                 w.world.Frames(2);
             }
             w.MoveTo(visitor->transform(), {0, 0, 0});
             // Moving 50 units out ends the visit, so the next step enters the zone again and
             // counts a second time.
             w.MoveTo(visitor->transform(), {0, 0, -50});
         },
         2},
        {"two kinds at once",
         {{"alien", 1, "alien_icon"}, {"camp", 1, "camp_icon"}},
         [](QuestWorld& w, int i) {
             if (i == 0) w.Entity("alien")->Eat();
             if (i == 1) {
                 w.Zone("camp", {0, 0, 0});
                 engine::Transform* visitor = w.Visitor();
                 w.world.Frames(2);
                 w.MoveTo(visitor, {0, 0, 0});
             }
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetests::TempDirectory folder;
        const auto file = folder / "prefs.db";
        QuestWorld w;
        // Installed before Spawn, so the manager loads from this file and saves into it. `folder`
        // is declared before `w` and therefore outlives it.
        PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
        const auto quest = Quest("visits", c.goals, CurrencyCost(40, 0, 3), 300);
        w.Spawn();
        EXPECT_EQ(w.State(quest), State::NotStarted);
        w.manager->GiveQuest(quest);
        EXPECT_EQ(w.State(quest), State::InProgress);
        // Spawning without a save reports that nothing is tracked, and giving a quest then makes
        // it the tracked one.
        EXPECT_EQ(w.tracked, (Ids{"none", "visits"}));

        for (int i = 0; i < c.steps - 1; ++i) c.step(w, i);
        EXPECT_EQ(w.State(quest), State::InProgress);
        // Kept for comparison: after the restart the stored text must be identical, so loading
        // does not alter the save.
        const std::string halfway = PlayerPrefs::GetString(QuestManager::SAVE_KEY);

        // Whatever was not flushed is lost on reopening, so only what the manager saved comes back.
        PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
        w.Restart();
        EXPECT_EQ(PlayerPrefs::GetString(QuestManager::SAVE_KEY), halfway);
        EXPECT_EQ(w.State(quest), State::InProgress);
        EXPECT_EQ(w.tracked, Ids{"visits"}) << "the tracked quest comes back tracked";
        const QuestProgressPtr loaded = w.manager->FindActiveQuest("visits");
        ASSERT_NE(loaded, nullptr);
        for (size_t i = 0; i < c.goals.size(); ++i)
            EXPECT_EQ(loaded->subQuests[i].iconQuest, c.goals[i].icon) << "icons come from the definition";

        // The last step counts on the progress object built from the save, not on the one created
        // by GiveQuest.
        c.step(w, c.steps - 1);
        EXPECT_EQ(w.State(quest), State::ReadyToClaim);
        w.manager->CompleteQuest("visits");
        EXPECT_EQ(w.State(quest), State::AlreadyClaimed);
        EXPECT_EQ(w.paid, CurrencyCost(40, 0, 3));
        // Reaching level 2 uses 250 of the 300 points and leaves 50. The claim test below fits the
        // same step: 260 points give level 2 with 10 left.
        EXPECT_EQ(w.progress->GetCurrentLevel(), 2);
        EXPECT_EQ(w.progress->GetCurrentAmount(), 50);

        PlayerPrefs::UseStore(std::make_unique<engine::SqlitePreferenceStore>(file));
        w.Restart();
        EXPECT_EQ(w.State(quest), State::AlreadyClaimed);
        EXPECT_EQ(w.Taken(), Ids{});
        EXPECT_EQ(w.Claimed(), Ids{"visits"});
        EXPECT_TRUE(w.manager->completedQuests[0]->claimed);
        // Giving a quest also checks the claimed list, which has just been loaded from disk, so
        // the refusal holds across restarts too.
        w.manager->GiveQuest(quest);
        EXPECT_TRUE(w.world.Logged(LogType::Warning, "Квест visits уже существует"));
        EXPECT_EQ(w.Taken(), Ids{}) << "a claimed quest is never given again";
    }
}

TEST(QuestManager, TheSaveIsPrettyJsonOfBothListsInTheirMemberOrder) {
    QuestWorld w;
    const auto hunt = Quest("hunt", {{"alien", 2, "alien_icon"}, {"sheep", 1}});
    const auto walk = Quest("walk", {});
    w.Spawn();
    // A quest with no objectives can be claimed at once, so `walk` fills the claimed list and the
    // save contains both lists. Claiming also ends its tracking, hence "isActiveQuest" false for
    // it and true for `hunt`.
    w.manager->GiveQuest(walk);
    w.manager->CompleteQuest("walk");
    w.manager->GiveQuest(hunt);
    QuestManager::ReportResource("alien", 1);

    // The icon is saved as a number computed from its name, so it is worked out here and not
    // written into the text. An objective with no icon saves 0, and the assertion below makes sure
    // that the two can be told apart.
    const std::string icon = std::to_string(game::ObjectiveProgressData::IconInstanceId("alien_icon"));
    ASSERT_NE(icon, "0");
    // Compared character for character, so a change of indentation, member order or number format
    // fails here. Objective ids are the quest id plus the position, such as "hunt_1" for the
    // second one.
    const std::string expected = R"({
    "activeQuests": [
        {
            "questId": "hunt",
            "title": "Title hunt",
            "description": "About hunt",
            "subQuests": [
                {
                    "collected": false,
                    "subQuestId": "hunt_0",
                    "targetId": "alien",
                    "requiredAmount": 2,
                    "currentAmount": 1,
                    "description": "Get alien",
                    "iconQuest": {
                        "instanceID": )" +
                                 icon + R"(
                    }
                },
                {
                    "collected": false,
                    "subQuestId": "hunt_1",
                    "targetId": "sheep",
                    "requiredAmount": 1,
                    "currentAmount": 0,
                    "description": "Get sheep",
                    "iconQuest": {
                        "instanceID": 0
                    }
                }
            ],
            "claimed": false,
            "isMainQuest": false,
            "isActiveQuest": true
        }
    ],
    "completedQuests": [
        {
            "questId": "walk",
            "title": "Title walk",
            "description": "About walk",
            "subQuests": [],
            "claimed": true,
            "isMainQuest": false,
            "isActiveQuest": false
        }
    ]
})";
    // Reads the current value, while the next check reads what was flushed. Both must match, so
    // the manager flushes after counting and does not wait for a separate save.
    EXPECT_EQ(PlayerPrefs::GetString(QuestManager::SAVE_KEY), expected);
    EXPECT_EQ(MemoryStore().GetSaved(QuestManager::SAVE_KEY), engine::PreferenceValue(expected)) << "flushed";
}

// A report counts into every taken quest's matching objectives without a cap (saturating at the top of
// the range), saves only when it counted, and announces every finished, unclaimed quest each time.
TEST(QuestManager, ReportsCountPastTheRequirementAndAnnounceEveryFinishedQuest) {
    QuestWorld w;
    const auto wood = Quest("wood", {{"alien", 3}, {"tree", 1}});
    const auto done = Quest("done", {{"rock", 1}});
    // Two objectives share one target. A report is not divided between them: 2 aliens give both of
    // them 2, which finishes the quest, while `wood` stands at 2 of 3.
    const auto twin = Quest("twin", {{"alien", 1}, {"alien", 2}});
    w.Spawn();
    for (const auto& q : {done, wood, twin}) w.manager->GiveQuest(q);
    std::vector<std::string> announced;
    for (const QuestProgressPtr& q : w.manager->allQuests)
        q->OnCompleted.Add([&announced](const QuestProgressPtr& p) { announced.push_back(p->questId); });
    QuestManager::ReportResource("rock", 1);
    QuestManager::ReportResource("tree", 1);
    QuestManager::ReportResource("alien", 2);
    // The three reports so far have already announced finished quests, so the list is emptied to
    // observe the next report alone.
    announced.clear();

    const int saves = MemoryStore().SaveCount();
    QuestManager::ReportResource("Alien", 5);
    EXPECT_EQ(w.manager->FindActiveQuest("wood")->subQuests[0].currentAmount, 2) << "ids match exactly";
    EXPECT_EQ(MemoryStore().SaveCount(), saves) << "a report that counted nothing saves nothing";
    EXPECT_EQ(announced, (Ids{"done", "twin"})) << "finished quests are announced on every report";

    announced.clear();
    QuestManager::ReportResource("alien", 5);
    EXPECT_EQ(w.manager->FindActiveQuest("wood")->subQuests[0].currentAmount, 7);
    // 2 + 5 = 7 in both quests, and the save count rises by one for the whole report, not once per
    // objective.
    EXPECT_EQ(w.manager->FindActiveQuest("twin")->subQuests[1].currentAmount, 7);
    EXPECT_EQ(MemoryStore().SaveCount(), saves + 1);
    EXPECT_EQ(announced, (Ids{"done", "wood", "twin"}));
    EXPECT_TRUE(w.world.Logged(LogType::Log, "Прогресс Title wood → alien: 7/3"));

    // Adding the largest int to 7 would overflow, which is undefined behaviour for signed
    // integers, so the count has to stop at the maximum.
    QuestManager::ReportResource("alien", std::numeric_limits<int>::max());
    EXPECT_EQ(w.manager->FindActiveQuest("wood")->subQuests[0].currentAmount, std::numeric_limits<int>::max());
}

// A claim that cannot be paid in full changes nothing and says why; an accepted one pays the
// definition's reward as it is now, tells the quest before the manager's listeners, and saves first.
TEST(QuestManager, ClaimsPayTheDefinitionsRewardOrChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(QuestWorld&)> before;
        std::string claimId;
        LogType level;
        std::string message;
    };
    // Where the definition or the castle is taken away, the quest is finished first, so the
    // refusal can come only from what is missing. The first row has an empty `before`, which is
    // why it is tested before being called.
    const Case refusals[] = {
        {"unknown quest", {}, "nothing", LogType::Warning, "Квест не готов к получению награды"},
        {"unfinished", [](QuestWorld&) { QuestManager::ReportResource("alien", 1); }, "hunt", LogType::Warning,
         "Квест не готов к получению награды"},
        {"missing definition",
         [](QuestWorld&) {
             QuestManager::ReportResource("alien", 2);
             engine::Resources::Register<game::QuestData>("Quests/hunt", nullptr);
             engine::Resources::UnloadAll();
         },
         "hunt", LogType::Error, "Не найден QuestData: Quests/hunt"},
        {"no castle to carry the currency",
         [](QuestWorld& w) {
             QuestManager::ReportResource("alien", 2);
             engine::DestroyImmediate(w.castle->gameObject());
         },
         "hunt", LogType::Error, "награда не выплачена"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        QuestWorld w;
        const auto hunt = Quest("hunt", {{"alien", 2}}, CurrencyCost(10, 0, 0), 50);
        w.Spawn();
        w.manager->GiveQuest(hunt);
        if (c.before) c.before(w);
        // Taken after the preparation, because a counted report saves too. The claim itself must
        // leave this text as it is.
        const std::string saved = PlayerPrefs::GetString(QuestManager::SAVE_KEY);
        w.manager->CompleteQuest(c.claimId);
        EXPECT_TRUE(w.world.Logged(c.level, c.message));
        EXPECT_EQ(w.Taken(), Ids{"hunt"});
        EXPECT_EQ(w.Claimed(), Ids{});
        EXPECT_EQ(w.paid, CurrencyCost());
        // The castle carries the currency and not the points, yet the points are withheld as well
        // when it is gone: a reward is paid whole or not at all.
        EXPECT_EQ(w.progress->GetCurrentAmount(), 0);
        EXPECT_EQ(PlayerPrefs::GetString(QuestManager::SAVE_KEY), saved);
    }

    QuestWorld w;
    const auto hunt = Quest("hunt", {{"alien", 2}}, CurrencyCost(10, 0, 0), 50);
    w.Spawn();
    w.manager->GiveQuest(hunt);
    QuestManager::ReportResource("alien", 2);
    // Replaces the reward after the quest was taken and finished. Payment follows this one, 7 and
    // 1 with 260 points, and not the 10 that applied when the quest was given.
    hunt->reward = {CurrencyCost(0, 7, 1), 260};
    std::vector<std::string> heard;
    w.manager->FindActiveQuest("hunt")->OnThisQuestClaimed.Add(
        [&heard](const QuestProgressPtr& p) { heard.push_back("quest " + std::to_string(p->claimed)); });
    w.manager->OnQuestClaimed.Add([&heard](const QuestProgressPtr& p) {
        // An object directly after the opening bracket means that the claimed list in the store is
        // not empty. The search depends on the save's line break and eight spaces of indentation,
        // so a change of format has to be made here too.
        const bool saved = PlayerPrefs::GetString(QuestManager::SAVE_KEY).find("\"completedQuests\": [\n        {") !=
                           std::string::npos;
        heard.push_back("manager " + p->questId + (saved ? " saved" : " unsaved"));
    });
    w.manager->CompleteQuest("hunt");
    EXPECT_EQ(heard, (Ids{"quest 1", "manager hunt saved"}));
    EXPECT_EQ(w.paid, CurrencyCost(0, 7, 1)) << "the reward is read from the definition when claimed";
    EXPECT_EQ(w.progress->GetCurrentLevel(), 2);
    EXPECT_EQ(w.progress->GetCurrentAmount(), 10);
    // Currencies with an amount of 0 are left out of the message.
    EXPECT_TRUE(w.world.Logged(LogType::Log, "[+] Валюта: 7 Rubies, 1 Diamonds"));
    w.manager->CompleteQuest("hunt");
    EXPECT_EQ(w.paid, CurrencyCost(0, 7, 1)) << "paid once";
}

// Claiming the tracked quest tracks the first other quest that is not the main one, or none; a quest a
// listener of the claim gave (the tutorial's next step) stays tracked.
TEST(QuestManager, ClaimingTheTrackedQuestMovesTrackingOn) {
    struct Case {
        const char* name;
        std::vector<std::string> alsoTaken;
        bool listenerGivesNext;
        std::string trackedAfter;
    };
    const Case cases[] = {
        {"two others", {"side_a", "side_b"}, false, "side_a"},
        {"only the main quest left", {}, false, "none"},
        {"the claim gives the next step", {"side_a"}, true, "next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestWorld w;
        const auto main = Quest("main", {{"boss", 9}}, {}, 0, true);
        const auto next = Quest("next", {{"x", 1}});
        // The returned definition is not needed here: Quest also makes it loadable as "Quests/"
        // plus the id, which is how it is fetched again below.
        for (const std::string& id : c.alsoTaken) Quest(id, {{"x", 1}});
        const auto hunt = Quest("hunt", {{"alien", 1}});
        w.Spawn(main);
        EXPECT_EQ(w.tracked, Ids{"none"}) << "the main quest is given but not tracked";
        for (const std::string& id : c.alsoTaken)
            w.manager->GiveQuest(engine::Resources::Load<game::QuestData>("Quests/" + id));
        w.manager->GiveQuest(hunt);
        // The listener runs during the claim, and giving a quest tracks it. The manager must then
        // keep "next" and not fall back to "side_a", although that is the first other quest in the
        // list.
        if (c.listenerGivesNext)
            w.manager->OnQuestClaimed.Add([&w, next](const QuestProgressPtr&) { w.manager->GiveQuest(next); });
        QuestManager::ReportResource("alien", 1);
        w.tracked.clear();
        w.manager->CompleteQuest("hunt");
        // Calling back() on an empty vector is undefined, so this stops the test first. Just the
        // last entry is compared, because one claim may change the tracking more than once.
        ASSERT_FALSE(w.tracked.empty());
        EXPECT_EQ(w.tracked.back(), c.trackedAfter);
        const QuestProgressPtr now = w.manager->GetActiveQuest();
        EXPECT_EQ(now ? now->questId : "none", c.trackedAfter);
        EXPECT_EQ(w.manager->GetMainQuest()->questId, "main");
    }
}

TEST(QuestManager, ATrackedQuestChosenWithoutASaveComesBackOnlyAfterTheNextSave) {
    QuestWorld w;
    const auto a = Quest("a", {{"x", 5}});
    const auto b = Quest("b", {{"y", 5}});
    w.Spawn();
    w.manager->GiveQuest(a);
    w.manager->GiveQuest(b);
    // Changes the tracked quest in memory only. The last save was made when `b` was given and
    // tracked, so the restart goes back to `b`.
    w.manager->SetActiveQuest(w.manager->FindActiveQuest("a"));
    w.Restart();
    EXPECT_EQ(w.tracked, Ids{"b"});
    w.manager->SetActiveQuest(w.manager->FindActiveQuest("a"));
    // The report counts for `b`, but the save it causes holds the whole state, including that `a`
    // is tracked.
    QuestManager::ReportResource("y", 1);
    w.Restart();
    EXPECT_EQ(w.tracked, Ids{"a"});
}

// The tutorial claims its quest from inside the announcement and gives the next: the announcement goes
// on over the quests taken when it began, and a quest claimed meanwhile is not announced.
TEST(QuestManager, AListenerMayClaimAndGiveQuestsWhileTheyAreAnnounced) {
    QuestWorld w;
    const auto first = Quest("first", {{"alien", 1}}, CurrencyCost(5, 0, 0));
    const auto second = Quest("second", {{"alien", 1}}, CurrencyCost(7, 0, 0));
    const auto third = Quest("third", {{"alien", 1}});
    const auto next = Quest("next", {{"alien", 1}});
    w.Spawn();
    for (const auto& q : {first, second, third}) w.manager->GiveQuest(q);
    std::vector<std::string> announced;
    for (const QuestProgressPtr& q : w.manager->allQuests)
        q->OnCompleted.Add([&](const QuestProgressPtr& p) {
            announced.push_back(p->questId);
            // Claiming and giving happen just in the call for "first"; the calls for the other
            // quests only record their names.
            if (p->questId != "first") return;
            w.manager->CompleteQuest("first");
            w.manager->GiveQuest(next);
            // This claim succeeds because counting is finished for all taken quests before the
            // first announcement, so `third` already has its 1 of 1. Being claimed, it is then
            // left out of the announcements that follow.
            w.manager->CompleteQuest("third");
        });
    QuestManager::ReportResource("alien", 1);
    EXPECT_EQ(announced, (Ids{"first", "second"}));
    EXPECT_EQ(w.Taken(), (Ids{"second", "next"}));
    EXPECT_EQ(w.Claimed(), (Ids{"first", "third"}));
    // Only the 5 of `first` is paid: `second` was announced but not claimed, so its 7 is absent.
    EXPECT_EQ(w.paid, CurrencyCost(5, 0, 0));
    EXPECT_EQ(w.manager->FindActiveQuest("next")->subQuests[0].currentAmount, 0) << "given after the count";
}

TEST(QuestManager, AnUnreadableSaveStartsEmptyAndIsReplacedByTheNextSave) {
    // The texts fail at different depths: no JSON at all, a list of the wrong type, a wrong type
    // inside an objective, and an array at the top. In the third the quest id is readable before
    // the bad value, yet the quest must not be kept half loaded.
    const char* saves[] = {
        "not json",
        R"({"activeQuests": 5})",
        R"({"activeQuests": [{"questId": "a", "subQuests": [{"currentAmount": "three"}]}]})",
        R"([1, 2])",
    };
    for (const char* text : saves) {
        SCOPED_TRACE(text);
        QuestWorld w;
        const auto a = Quest("a", {{"x", 1}});
        // Written before Spawn, since the manager reads its save while it starts.
        PlayerPrefs::SetString(QuestManager::SAVE_KEY, text);
        w.Spawn();
        EXPECT_EQ(w.Taken(), Ids{});
        EXPECT_EQ(w.Claimed(), Ids{});
        EXPECT_GT(w.world.ErrorCount(), 0);
        // Giving a quest saves, which replaces the unreadable text; the restart then loads that
        // new save.
        w.manager->GiveQuest(a);
        w.Restart();
        EXPECT_EQ(w.Taken(), Ids{"a"});
    }
}

// Quests with no objective are finished once taken; a requirement of 0 is met from the start and shows
// a full bar.
TEST(QuestManager, QuestsWithoutObjectivesOrWithoutARequirementAreReadyAtOnce) {
    QuestWorld w;
    const auto empty = Quest("empty", {}, CurrencyCost(1, 0, 0));
    const auto zero = Quest("zero", {{"x", 0}});
    w.Spawn();
    w.manager->GiveQuest(empty);
    w.manager->GiveQuest(zero);
    EXPECT_EQ(w.State(empty), State::ReadyToClaim);
    EXPECT_EQ(w.State(zero), State::ReadyToClaim);
    // A quest may have no first objective, so callers have to check this pointer before using it.
    EXPECT_EQ(w.manager->FindActiveQuest("empty")->FirstObjective(), nullptr);
    // Progress 0 of 0 must not be worked out as a division, which would give NaN for floats; a
    // requirement of 0 counts as complete and yields 1.
    EXPECT_EQ(w.manager->FindActiveQuest("zero")->subQuests[0].Fraction(), 1.0f);
    w.manager->CompleteQuest("empty");
    EXPECT_EQ(w.State(empty), State::AlreadyClaimed);
    EXPECT_EQ(w.paid, CurrencyCost(1, 0, 0));
}

TEST(QuestManager, StateQuestionsNeedARegisteredManagerButNoneIsNotStarted) {
    QuestWorld w;
    const auto a = Quest("a", {{"x", 1}});
    // A null quest is answered before the manager is looked for, so no error is logged. A real
    // quest gets the same answer without a manager, but with an error.
    EXPECT_EQ(QuestManager::GetQuestState(nullptr), State::NotStarted);
    EXPECT_EQ(w.world.ErrorCount(), 0);
    EXPECT_EQ(QuestManager::GetQuestState(a.get()), State::NotStarted);
    EXPECT_TRUE(w.world.Logged(LogType::Error, "Нет QuestManager"));
    // Reporting with no manager has to return quietly, since things in the scene may report at a
    // time when none exists.
    QuestManager::ReportResource("x", 1);

    w.Spawn();
    // Held through a Ref, which turns false once the component is destroyed. A plain pointer would
    // dangle after the frame below and could not be tested.
    const engine::Ref<QuestManager> second(w.world.Create("Second")->AddComponent<QuestManager>());
    w.world.Frame();
    EXPECT_EQ(QuestManager::Instance, w.manager);
    EXPECT_FALSE(second) << "a second manager removes itself";
}

TEST(QuestManager, AnObjectivesOwnRewardIsPaidOnceWhenItIsDone) {
    QuestWorld w;
    const auto hunt = Quest("hunt", {{"alien", 2}, {"sheep", 5}});
    // Set on the definition before the quest is given. It is separate from the quest's own reward,
    // so it can be collected while the sheep objective is still open.
    hunt->subQuests[0].rewards = {CurrencyCost(3, 0, 0), 20};
    w.Spawn();
    w.manager->GiveQuest(hunt);
    int told = 0;
    w.manager->OnSubQuestClaimed.Add([&told](const QuestProgressPtr&) { ++told; });

    // Three refusals, each with a different message: a quest that is not taken, an objective that
    // is not done yet, and an objective id that does not exist. None of them reaches the
    // listeners, so `told` stays 0.
    w.manager->CompleteSubQuest("other", "hunt_0");
    EXPECT_TRUE(w.world.Logged(LogType::Warning, "Квест не найден"));
    w.manager->CompleteSubQuest("hunt", "hunt_0");
    EXPECT_TRUE(w.world.Logged(LogType::Warning, "Квест не готов к получению награды"));
    w.manager->CompleteSubQuest("hunt", "hunt_9");
    EXPECT_TRUE(w.world.Logged(LogType::Warning, "Вложенный Квест не найден hunt_9"));
    EXPECT_EQ(told, 0);

    QuestManager::ReportResource("alien", 2);
    w.manager->CompleteSubQuest("hunt", "hunt_0");
    // The second claim finds the objective already collected and only warns, so 3 and 20 are paid
    // a single time. The restart below shows that the collected flag is saved, which keeps the
    // reward from being paid again later.
    w.manager->CompleteSubQuest("hunt", "hunt_0");
    EXPECT_TRUE(w.world.Logged(LogType::Warning, "Награда уже получена"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(w.paid, CurrencyCost(3, 0, 0));
    EXPECT_EQ(w.progress->GetCurrentAmount(), 20);
    w.Restart();
    EXPECT_TRUE(w.manager->FindActiveQuest("hunt")->subQuests[0].collected);
}

// The main quest is given on the first frame; its records raise their progress event when a report
// counts into them (the main-quest status listens to it), and the main quest's sound plays for each
// report that counts into one of its finished objectives.
TEST(QuestManager, CountedQuestsTellTheirProgressAndTheMainQuestPlaysItsSound) {
    QuestWorld w;
    engine::GameObject* soundObject = w.world.Create("Sound");
    auto* source = soundObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    soundObject->AddComponent<game::SoundManager>()->_AudioSource = source;
    const auto main = Quest("main", {{"sheep", 2}, {"alien", 9}}, {}, 0, true);
    const auto side = Quest("side", {{"alien", 1}});
    engine::GameObject* go = w.world.Create("Quests");
    // The object is switched off while the component is added, so the manager does not start
    // before its main quest and sound are set. Switching it on afterwards and running one frame
    // starts it with both in place.
    go->SetActive(false);
    auto* manager = go->AddComponent<QuestManager>();
    manager->MainQuest = main;
    manager->_getSoundMainQuest = engine::AudioClip::Tone("ding", 880.0f, 5.0f);
    go->SetActive(true);
    w.world.Frame();
    ASSERT_NE(manager->GetMainQuest(), nullptr);
    manager->GiveQuest(side);

    std::vector<std::string> told;
    // Covers the quests taken so far, so both `main` and `side` have to be given before this loop.
    for (const QuestProgressPtr& q : manager->allQuests)
        q->OnProgressChanged.Add([&told](const QuestProgressPtr& p) { told.push_back(p->questId); });
    QuestManager::ReportResource("sheep", 1);
    EXPECT_EQ(told, Ids{"main"});
    EXPECT_EQ(source->oneShotCount(), 0);
    // The count goes to 2 of 2 and the sound plays for the first time. The next report takes it
    // past the requirement, to 3, and plays the sound again, because the objective is finished and
    // the report still counted.
    QuestManager::ReportResource("sheep", 1);
    EXPECT_EQ(source->oneShotCount(), 1);
    QuestManager::ReportResource("sheep", 1);
    EXPECT_EQ(source->oneShotCount(), 2);
    told.clear();
    // The report counts into both quests but plays nothing: the main quest's objective is at 1 of
    // 9, and `side`, which it does finish, is not the main quest.
    QuestManager::ReportResource("alien", 1);
    EXPECT_EQ(told, (Ids{"main", "side"}));
    EXPECT_EQ(source->oneShotCount(), 2);
}

}  // namespace
