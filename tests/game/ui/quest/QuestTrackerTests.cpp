#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/quest/QuestUiWorld.h"

namespace {

using engine::Vector3;
using game::QuestManager;
using State = game::QuestManager::QuestState;
using Texts = std::vector<std::string>;
using questtest::Quest;
using questuitest::QuestUiWorld;

constexpr float kOut = game::MainQuestTrackerUI::kHiddenX;

float X(const QuestUiWorld& w) { return w.card->localPosition().x; }
Vector3 Scale(const QuestUiWorld& w) { return w.card->localScale(); }

// A newly tracked quest slides the card out and squeezes it, then refills it and brings it back with
// an overshoot; nothing tracked leaves it out.
TEST(MainQuestTracker, ANewTrackedQuestSlidesTheCardOutAndBackWithItsContent) {
    QuestUiWorld w;
    w.Spawn();
    w.Tracker();
    w.world.Seconds(0.5f);
    EXPECT_NEAR(X(w), kOut, 1e-3f) << "nothing tracked: the card is out";
    EXPECT_EQ(Scale(w), Vector3(0.0f, 0.8f, 1.0f));

    w.manager->GiveQuest(Quest("hunt", {{"alien", 4, "alien_icon"}}));
    w.world.Seconds(0.16f);
    EXPECT_NEAR(X(w), kOut, 1e-3f);
    EXPECT_EQ(w.tracker->titleText->text, "") << "filled only once the card is out";

    float mostX = -1000.0f, mostScale = 0.0f;
    for (int i = 0; i < 40; ++i) {
        w.world.Frame();
        mostX = std::max(mostX, X(w));
        mostScale = std::max(mostScale, Scale(w).x);
    }
    EXPECT_EQ(w.tracker->titleText->text, "Title hunt");
    EXPECT_EQ(w.tracker->descriptionText->text, "About hunt");
    EXPECT_EQ(w.tracker->progressText->text, "0/4");
    EXPECT_EQ(w.tracker->taskImage->sprite, "alien_icon");
    EXPECT_NEAR(X(w), 0.0f, 1e-3f);
    EXPECT_NEAR(Scale(w).x, 1.0f, 1e-3f);
    EXPECT_GT(mostX, 1.0f) << "overshoots on the way in";
    EXPECT_GT(mostScale, 1.01f);

    QuestManager::ReportResource("alien", 1);
    EXPECT_EQ(w.tracker->progressText->text, "1/4") << "progress shows at once, without a slide";
    EXPECT_FLOAT_EQ(w.tracker->mainProgressBar->value(), 0.25f);
}

// Changes that come faster than the animations never leave the card half shown: it ends showing the
// last tracked quest, or out when the last change left nothing tracked.
TEST(MainQuestTracker, FastChangesEndOnTheLastOne) {
    for (const bool endsEmpty : {false, true}) {
        SCOPED_TRACE(endsEmpty);
        QuestUiWorld w;
        w.Spawn();
        w.Tracker();
        w.world.Frame();
        w.manager->GiveQuest(Quest("first", {{"a", 1}}));
        // Just after the card began to come back in (its growth takes 0.3 s, a slide out 0.2 s).
        w.world.Seconds(0.24f);
        if (endsEmpty)
            w.manager->SetActiveQuest(nullptr);
        else
            w.manager->GiveQuest(Quest("second", {{"b", 2}}));
        w.world.Seconds(1.0f);
        if (endsEmpty) {
            EXPECT_NEAR(X(w), kOut, 1e-3f);
            EXPECT_EQ(Scale(w), Vector3(0.0f, 0.8f, 1.0f));
        } else {
            EXPECT_NEAR(X(w), 0.0f, 1e-3f);
            EXPECT_NEAR(Scale(w).x, 1.0f, 1e-3f);
            EXPECT_EQ(w.tracker->titleText->text, "Title second");
        }
    }
}

// The card shows the first objective whose own reward is not collected, keeps what it shows when all
// are collected, and its button claims the tracked quest.
TEST(MainQuestTracker, ShowsTheFirstUncollectedObjectiveAndClaimsTheTrackedQuest) {
    QuestUiWorld w;
    const auto three = Quest("three", {{"a", 1, "a_icon"}, {"b", 3, "b_icon"}, {"c", 1, "c_icon"}});
    w.Spawn();
    w.manager->GiveQuest(three);
    // Woken after the manager told its tracked quest: it still shows it.
    w.Tracker();
    QuestManager::ReportResource("a", 1);
    w.manager->CompleteSubQuest("three", "three_0");
    w.world.Seconds(1.0f);
    QuestManager::ReportResource("b", 1);
    EXPECT_EQ(w.tracker->progressText->text, "1/3");
    EXPECT_EQ(w.tracker->taskImage->sprite, "b_icon");

    for (auto& objective : w.manager->FindActiveQuest("three")->subQuests) objective.collected = true;
    QuestManager::ReportResource("b", 1);
    EXPECT_EQ(w.tracker->progressText->text, "1/3") << "all collected: unchanged";

    ASSERT_TRUE(w.driver.ClickButton("Claim card"));
    EXPECT_EQ(w.State(three), State::InProgress) << "not finished: refused";
    QuestManager::ReportResource("b", 1);
    QuestManager::ReportResource("c", 1);
    ASSERT_TRUE(w.driver.ClickButton("Claim card"));
    EXPECT_EQ(w.State(three), State::AlreadyClaimed);
    w.world.Seconds(0.5f);
    EXPECT_NEAR(X(w), kOut, 1e-3f);
}

// The status shows the main quest's objectives as tabs with done marks and rebuilds them as the main
// quest progresses, whichever of it and the manager wakes first.
TEST(MainQuestStatus, ShowsOneTabPerObjectiveWithItsDoneMark) {
    QuestUiWorld w;
    w.Status();
    w.world.Frame();
    EXPECT_TRUE(w.status->questTabs.empty());
    const auto main = Quest("main", {{"a", 1, "a_icon"}, {"b", 2}, {"c", 1}, {"d", 3}}, {}, 0, true);
    w.Spawn(main);
    QuestManager::ReportResource("a", 1);
    QuestManager::ReportResource("b", 2);
    w.world.Frame();
    EXPECT_EQ(w.status->_text_Quest_Logo->text, "Title main");
    EXPECT_EQ(w.status->_text_Quest_Description->text, "About main");
    ASSERT_EQ(w.status->questTabs.size(), 4u);
    EXPECT_EQ(w.DoneMarks(), 2);
    EXPECT_EQ(w.status->questTabs[0]->icon->sprite, "a_icon");

    QuestManager::ReportResource("d", 3);
    w.world.Frame();
    ASSERT_EQ(w.status->questTabs.size(), 4u);
    EXPECT_EQ(w.DoneMarks(), 3);
    EXPECT_EQ(int(w.tabs->children().size()), 4) << "the old tabs are gone";
}

// The log lists the taken quests that are not the main one; a row's toggle tracks its quest and the
// other rows let go; a row's button claims its quest and the log is rebuilt without it.
TEST(QuestLog, ListsTakenSideQuestsAndTracksOrClaimsThemFromTheirRows) {
    QuestUiWorld w;
    w.Spawn(Quest("main", {{"boss", 1}}, {}, 0, true));
    w.manager->GiveQuest(Quest("done", {{"x", 1}}));
    QuestManager::ReportResource("x", 1);
    w.manager->CompleteQuest("done");
    w.manager->GiveQuest(Quest("one", {{"sheep", 3}}));
    w.manager->GiveQuest(Quest("two", {{"a", 1}, {"b", 1}}));
    QuestManager::ReportResource("sheep", 1);
    w.Tracker();
    w.Log();
    w.log->gameObject()->SetActive(true);
    w.world.Frame();

    std::vector<game::QuestEntryUI*> rows = w.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->titleText->text, "Title one");
    EXPECT_EQ(rows[0]->progressText->text, "1/3");
    EXPECT_NEAR(rows[0]->progressBar->value(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(rows[1]->progressText->text, "Несколько задач");
    EXPECT_FLOAT_EQ(rows[1]->progressBar->value(), 0.5f);
    EXPECT_FALSE(rows[0]->toggle->isOn());
    EXPECT_TRUE(rows[1]->toggle->isOn()) << "the tracked quest's row keeps the template's state";

    ASSERT_TRUE(w.driver.Click(rows[0]->toggle.Get()));
    EXPECT_EQ(w.manager->GetActiveQuest()->questId, "one");
    EXPECT_TRUE(rows[0]->toggle->isOn());
    EXPECT_FALSE(rows[1]->toggle->isOn());
    w.world.Seconds(1.0f);
    EXPECT_EQ(w.tracker->titleText->text, "Title one");

    QuestManager::ReportResource("sheep", 2);
    ASSERT_TRUE(w.driver.Click(rows[0]->GetComponentInChildren<engine::Button>()));
    w.world.Frame();
    rows = w.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->titleText->text, "Title two");
    EXPECT_EQ(w.State(engine::Resources::Load<game::QuestData>("Quests/one")), State::AlreadyClaimed);
}

}  // namespace
