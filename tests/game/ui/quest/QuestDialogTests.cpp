#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/QuaternionMath.h"
#include "game/ui/quest/QuestUiWorld.h"

namespace {

using engine::Vector3;
using game::CurrencyCost;
using game::QuestManager;
using State = game::QuestManager::QuestState;
using Texts = std::vector<std::string>;
using questtest::Quest;
using questuitest::QuestUiWorld;

const Vector3 kZone{0, 0, 20};
const Vector3 kAway{0, 0, -30};

// The reward rows of the open dialog as "icon amount".
Texts Rewards(const QuestUiWorld& w) {
    Texts rows;
    for (const auto& row : w.dialog->rewards)
        if (row && row->gameObject()->activeSelf())
            rows.push_back(row->_itemIcon->sprite + " " + row->_text_value->text);
    return rows;
}

// Walking into the zone of a new quest, taking it in the dialog, doing it, and claiming it there: the
// floating button and the dialog show what the quest's state allows at each step, the dialog pauses
// the game while open, and the claimed quest's point and zone go for good.
TEST(QuestDialog, AQuestIsOfferedTakenAndClaimedAtItsPoint) {
    QuestUiWorld w;
    const auto hunt = Quest("hunt", {{"alien", 5, "alien_icon"}}, CurrencyCost(50, 0, 2), 100);
    w.Spawn();
    w.Point(hunt, kZone);
    engine::Transform* player = w.Player(kAway);
    EXPECT_FALSE(w.floatingButton->activeSelf());

    w.MoveTo(player, kZone);
    ASSERT_TRUE(w.floatingButton->activeSelf());
    const Vector3 zoneOnScreen = w.camera->WorldToScreenPoint(kZone);
    EXPECT_NEAR(w.floatingButton->transform()->position().x, zoneOnScreen.x, 1e-3f);
    EXPECT_NEAR(w.floatingButton->transform()->position().y, zoneOnScreen.y + 300.0f, 1e-3f);
    EXPECT_TRUE(w.Shown(w.point->button_TakeQuest.Get()));
    EXPECT_FALSE(w.Shown(w.point->button_ProgressQuest.Get()));
    EXPECT_EQ(w.point->take_textInfo->text, "Title hunt");

    ASSERT_TRUE(w.driver.ClickButton("Offer"));
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    EXPECT_TRUE(w.pause->pauseStatus);
    EXPECT_EQ(w.dialog->text_Name->text, "Title hunt");
    EXPECT_EQ(w.dialog->text_Description->text, "About hunt");
    EXPECT_EQ(w.dialog->image->sprite, "alien_icon");
    EXPECT_EQ(Rewards(w), (Texts{"gold 50", "diamonds 2", "xp 100"}));
    EXPECT_FALSE(w.dialog->prog_textProgression->gameObject()->activeSelf());
    EXPECT_EQ(w.driver.FindButton("Running"), nullptr);

    ASSERT_TRUE(w.driver.ClickButton("Take"));
    EXPECT_EQ(w.State(hunt), State::InProgress);
    EXPECT_EQ(w.driver.FindButton("Take"), nullptr);
    EXPECT_NE(w.driver.FindButton("Running"), nullptr);
    EXPECT_EQ(w.dialog->prog_textProgression->text, "0/5");
    EXPECT_TRUE(w.dialog->prog_textProgression->gameObject()->activeSelf());
    EXPECT_EQ(Rewards(w), (Texts{"gold 50", "diamonds 2", "xp 100"})) << "rebuilt, not added to";
    EXPECT_TRUE(w.Shown(w.point->button_ProgressQuest.Get()));
    EXPECT_FALSE(w.Shown(w.point->button_TakeQuest.Get()));
    EXPECT_EQ(w.point->prog_textProgression->text, "0/5");
    ASSERT_TRUE(w.driver.ClickButton("Running")) << "the blocked button takes the press and does nothing";
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    ASSERT_TRUE(w.driver.ClickButton("Close"));
    EXPECT_FALSE(w.pause->pauseStatus);

    for (int i = 0; i < 5; ++i) w.Entity("alien")->Eat();
    w.MoveTo(player, kAway);
    EXPECT_FALSE(w.floatingButton->activeSelf());
    w.MoveTo(player, kZone);
    EXPECT_TRUE(w.Shown(w.point->button_GetRewardQuest.Get()));
    ASSERT_TRUE(w.driver.ClickButton("Reward"));
    EXPECT_EQ(w.dialog->prog_textProgression->text, "5/5");
    ASSERT_TRUE(w.driver.ClickButton("Claim"));
    EXPECT_EQ(w.State(hunt), State::AlreadyClaimed);
    EXPECT_EQ(w.paid, CurrencyCost(50, 0, 2));
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf());
    EXPECT_FALSE(w.pause->pauseStatus);
    EXPECT_FALSE(w.point->gameObject()->activeSelf());
    EXPECT_FALSE(w.zone->gameObject()->activeSelf());
    w.world.Frames(3);
    EXPECT_FALSE(w.floatingButton->activeSelf()) << "the claimed point does not call its button back";
    EXPECT_FALSE(w.floating->IsFollowing());
    w.MoveTo(player, kAway);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

// A point is set up only once the quest manager exists; one whose quest was claimed before the scene was
// built switches off on its first frame, and one whose quest was taken and claimed elsewhere switches off
// when the player next comes by.
TEST(QuestDialog, PointsWaitForTheManagerAndClaimedOnesSwitchOff) {
    QuestUiWorld w;
    const auto hunt = Quest("hunt", {{"alien", 1}});
    w.Point(hunt, kZone);
    w.world.Frames(2);
    EXPECT_EQ(w.world.ErrorCount(), 0);
    EXPECT_TRUE(w.point->gameObject()->activeSelf());
    w.Spawn();
    w.manager->GiveQuest(hunt);
    QuestManager::ReportResource("alien", 1);
    w.manager->CompleteQuest("hunt");
    engine::Transform* player = w.Player(kAway);
    w.MoveTo(player, kZone);
    EXPECT_FALSE(w.point->gameObject()->activeSelf()) << "claimed elsewhere, it goes when next entered";
    EXPECT_FALSE(w.floatingButton->activeSelf());

    QuestUiWorld later;
    const auto again = Quest("hunt", {{"alien", 1}});
    later.Spawn();
    later.manager->GiveQuest(again);
    QuestManager::ReportResource("alien", 1);
    later.manager->CompleteQuest("hunt");
    later.Point(again, kZone);
    later.world.Frames(2);
    EXPECT_FALSE(later.point->gameObject()->activeSelf());
    EXPECT_FALSE(later.zone->gameObject()->activeSelf());
}

// Leaving hides the floating button, leaving again does nothing; behind the camera it is hidden rather
// than drawn at the mirrored point, and it comes back when the zone is in view.
TEST(QuestDialog, TheFloatingButtonShowsOnlyWhileItsZoneIsEnteredAndInView) {
    QuestUiWorld w;
    w.Spawn();
    w.Point(Quest("hunt", {{"alien", 1}}), {0, 0, -20});
    engine::Transform* player = w.Player(kAway + Vector3(0, 0, 100));
    w.MoveTo(player, {0, 0, -20});
    EXPECT_TRUE(w.floating->IsFollowing());
    EXPECT_FALSE(w.floatingButton->activeSelf());
    w.camera->transform()->SetRotation(engine::Euler(0, 180, 0));
    w.world.Frame();
    EXPECT_TRUE(w.floatingButton->activeSelf());
    EXPECT_NEAR(w.floatingButton->transform()->position().x, 960.0f, 1e-2f);

    w.MoveTo(player, kAway + Vector3(0, 0, 100));
    EXPECT_FALSE(w.floatingButton->activeSelf());
    EXPECT_FALSE(w.floating->IsFollowing());
    w.point->HideUI();
    EXPECT_FALSE(w.floatingButton->activeSelf());
}

// A quest with no objective is offered and claimed without reading an objective it does not have.
TEST(QuestDialog, AQuestWithoutObjectivesIsReadyAsSoonAsItIsTaken) {
    QuestUiWorld w;
    const auto gift = Quest("gift", {}, CurrencyCost(0, 3, 0));
    w.Spawn();
    w.Point(gift, kZone);
    engine::Transform* player = w.Player(kAway);
    w.MoveTo(player, kZone);
    ASSERT_TRUE(w.driver.ClickButton("Offer"));
    EXPECT_EQ(w.dialog->image->sprite, "");
    EXPECT_EQ(Rewards(w), Texts{"rubies 3"});
    ASSERT_TRUE(w.driver.ClickButton("Take"));
    EXPECT_NE(w.driver.FindButton("Claim"), nullptr);
    EXPECT_TRUE(w.Shown(w.point->button_GetRewardQuest.Get()));
    ASSERT_TRUE(w.driver.ClickButton("Claim"));
    EXPECT_EQ(w.paid, CurrencyCost(0, 3, 0));
}

}  // namespace
