#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/DefaultScene.h"
#include "content/play/EconomyContent.h"
#include "content/play/QuestContent.h"
#include "content/play/TankGuidance.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/Resources.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/CurrencyCost.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/ActivationZone.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/quest/QuestZone.h"
#include "game/core/quest/TrainingQuest.h"
#include "game/ui/quest/InfoZoneQuest.h"
#include "game/ui/quest/MainQuestTrackerUI.h"
#include "game/ui/quest/QuestEntryUI.h"
#include "game/ui/quest/QuestLogPanel.h"
#include "game/ui/quest/ZoneQuestButton.h"
#include "game/units/enemyai/AlienEnemyAI.h"

namespace {

using engine::Vector3;
using game::QuestManager;
using State = game::QuestManager::QuestState;

const char* const kDefinitions[] = {"Training_Move",   "Training_EatAlien", "Training_GoBase", "main_valley",
                                    "shear_sheep",     "alien_swarm",       "well_visit",      "delivery_run",
                                    "shepherd_hunter", "archer_hunt",       "peasant_help"};

// The default scene on the headless world, let in from the start screen.
struct Game {
    engine::testing::World world;
    engine::testing::UiDriver driver{world};

    Game() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        world.Frames(60);
        driver.PressKey(engine::KeyCode::Return);
        world.Frames(10);
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    QuestManager& quests() { return *QuestManager::Instance; }
    State StateOf(const char* id) {
        return QuestManager::GetQuestState(
            engine::Resources::Load<game::QuestData>(std::string(game::QuestData::kFolder) + id).get());
    }
    std::string Tracked() {
        const game::QuestProgressPtr tracked = quests().GetActiveQuest();
        return tracked ? tracked->questId : "";
    }
    // Puts the castle (its frame and its drive sphere) down at a point of the field.
    void Teleport(const Vector3& at) {
        engine::GameObject* chassis = game::PlayerCastle::Instance->Chassis();
        chassis->transform()->SetPosition(at + Vector3(0, 1.0f, 0));
        world.Frames(20);
    }
    engine::GameObject* Line() { return world.engine().FindObjectOfType<content::TankGuidance>()->line.Get(); }
    Vector3 LineEnd() {
        const auto& points = Line()->GetComponent<engine::LineRenderer>()->positions();
        return points.empty() ? Vector3(1e9f) : points.back();
    }
    Vector3 PositionOf(const std::string& name) {
        engine::GameObject* go = world.engine().Find(name);
        return go ? go->transform()->position() : Vector3(1e9f);
    }
    engine::GameObject* Gate(int level) {
        for (auto* gate : world.engine().FindObjectsOfType<game::ActivationZone>(true))
            if (gate->neededLevel == level) return gate->gameObject();
        return nullptr;
    }
};

// A fresh save: the line leads to the flag, reaching it gives the alien hunt (line hidden), eating
// three aliens gives the way home (line to the bank), the bank ends the tutorial: the advertising
// algorithm is armed, the start point moved, the rewards lift the player to level 2 and open its
// gate, and the line is the full tank's again.
TEST(DefaultQuests, AFreshSaveRunsTheTutorialOnTheFieldToItsEnd) {
    Game g;
    game::ADS_Manager* ads = game::ADS_Manager::Instance;
    ASSERT_TRUE(ads && QuestManager::Instance && game::PlayerCastle::Instance);
    EXPECT_EQ(g.Tracked(), "Training_Move");
    EXPECT_EQ(g.StateOf("main_valley"), State::InProgress);
    ASSERT_TRUE(g.Line()->activeSelf());
    EXPECT_LT(engine::Distance(g.LineEnd(), g.PositionOf("Tutorial Flag")), 1e-3f);
    EXPECT_FALSE(ads->AdvAlgorithm.IsActive()) << "no offer before the tutorial's end";
    g.world.Seconds(1.0f);
    auto* card = g.world.engine().FindObjectOfType<game::MainQuestTrackerUI>();
    EXPECT_EQ(card->titleText->text, "Первый выезд");
    EXPECT_EQ(card->progressText->text, "0/1");
    EXPECT_EQ(g.Gate(2)->activeSelf(), true);

    g.Teleport(g.PositionOf("Tutorial Flag"));
    EXPECT_EQ(g.StateOf("Training_Move"), State::AlreadyClaimed);
    EXPECT_EQ(g.Tracked(), "Training_EatAlien");
    EXPECT_FALSE(g.Line()->activeSelf());
    g.world.Seconds(1.0f);
    EXPECT_EQ(card->titleText->text, "Охота на пришельцев");

    // Eaten aliens report the item their template gives them.
    int eaten = 0;
    for (game::AlienEnemyAI* alien : g.world.engine().FindObjectsOfType<game::AlienEnemyAI>()) {
        if (eaten == 3) break;
        if (alien->IsDead()) continue;
        alien->Death();
        ++eaten;
    }
    ASSERT_EQ(eaten, 3);
    g.world.Frames(2);
    EXPECT_EQ(g.StateOf("Training_EatAlien"), State::AlreadyClaimed);
    EXPECT_EQ(g.Tracked(), "Training_GoBase");
    ASSERT_TRUE(g.Line()->activeSelf());
    const Vector3 bank = g.PositionOf(content::kCollectionPointName);
    EXPECT_LT(engine::Distance(g.LineEnd(), bank), 1e-3f);
    EXPECT_FALSE(ads->AdvAlgorithm.IsActive());

    g.Teleport(bank);
    EXPECT_EQ(g.StateOf("Training_GoBase"), State::AlreadyClaimed);
    EXPECT_TRUE(g.world.engine().FindObjectOfType<game::TrainingQuest>()->IsTrainingOver());
    EXPECT_TRUE(ads->AdvAlgorithm.IsActive());
    EXPECT_TRUE(g.world.Logged(engine::LogType::Log, "End Training"));
    EXPECT_EQ(g.Tracked(), "") << "only the main quest is left, and it is never tracked by itself";
    EXPECT_EQ(game::ProgressManager::Instance->GetCurrentLevel(), 2);
    EXPECT_FALSE(g.Gate(2)->activeSelf());
    EXPECT_TRUE(g.Gate(3)->activeSelf());
    EXPECT_EQ(g.PositionOf(content::kSpawnPointName), g.PositionOf("Start After Tutorial"));

    g.world.Frames(2);
    EXPECT_FALSE(g.Line()->activeSelf());
    game::ResourceAssemblyVisualizer::Instance->TankCapacity = int(game::ResourceAssemblyVisualizer::Capacity());
    g.world.Frames(2);
    ASSERT_TRUE(g.Line()->activeSelf()) << "a full tank is led to the bank once the tutorial is over";
    EXPECT_LT(engine::Distance(g.LineEnd(), bank), 1e-3f);
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// The castle standing at an offer point brings up its floating button; falling there puts the quest
// screens under the lose panel (hidden, the pointer passes); the restart takes the castle away to the
// spawn point without the physics telling the zone, and the button must go with it.
TEST(DefaultQuests, FallingAndRestartingInsideAnOfferZoneTakeItsButtonAway) {
    Game g;
    game::InfoZoneQuest* point = nullptr;
    for (auto* p : g.world.engine().FindObjectsOfType<game::InfoZoneQuest>())
        if (p->quest && p->quest->questId == "shear_sheep") point = p;
    ASSERT_NE(point, nullptr);
    g.Teleport(g.PositionOf("Offer Zone shear_sheep"));
    g.world.Seconds(2.0f);
    ASSERT_TRUE(point->zoneQuest->IsFollowing());
    EXPECT_TRUE(point->zoneQuest->_button_UI->activeSelf());
    engine::GameObject* take = point->button_TakeQuest->gameObject();
    EXPECT_TRUE(take->activeSelf());
    EXPECT_EQ(g.driver.TopMostAt(engine::testing::UiDriver::CenterOf(take)), take);

    for (int i = 0; i < 4; ++i) g.driver.PressKey(engine::KeyCode::K);
    g.world.Frames(5);
    ASSERT_TRUE(game::BasicEntity::PlayerIsDead());
    EXPECT_NE(g.driver.TopMostAt(engine::testing::UiDriver::CenterOf(take)), take) << "under the lose panel";
    auto* screens = g.world.engine().Find(content::kQuestCanvasName)->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(screens->alpha, 0.0f);

    game::GameManager::Instance->Restart();
    g.world.Frames(10);
    EXPECT_FALSE(point->zoneQuest->IsFollowing());
    EXPECT_FALSE(point->zoneQuest->_button_UI->activeSelf());
    EXPECT_EQ(screens->alpha, 1.0f);
    g.Teleport(g.PositionOf("Offer Zone shear_sheep"));
    EXPECT_TRUE(point->zoneQuest->_button_UI->activeSelf()) << "and comes back at the next visit";
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// A side quest is offered at its post, taken in the dialog (which pauses the game), done on the field
// (the well's zone), and claimed back at the post: the reward reaches the tank and the experience, and
// the post goes for good.
TEST(DefaultQuests, ASideQuestIsTakenAtItsPostDoneOnTheFieldAndClaimedThere) {
    Game g;
    game::InfoZoneQuest* point = nullptr;
    for (auto* p : g.world.engine().FindObjectsOfType<game::InfoZoneQuest>())
        if (p->quest && p->quest->questId == "well_visit") point = p;
    ASSERT_NE(point, nullptr);
    const int experience = game::ProgressManager::Instance->GetCurrentAmount();
    g.Teleport(g.PositionOf("Offer Zone well_visit"));
    // The camera glides after the castle; the button hangs over the post once it is in view.
    g.world.Seconds(2.0f);
    ASSERT_TRUE(point->button_TakeQuest->gameObject()->activeInHierarchy());
    EXPECT_EQ(point->take_textInfo->text, "Осмотр колодца");
    ASSERT_TRUE(g.driver.Click(point->button_TakeQuest.Get()));
    EXPECT_TRUE(game::GameCicle::Instance->pauseStatus);
    ASSERT_TRUE(g.driver.ClickButton("Взять квест"));
    EXPECT_EQ(g.StateOf("well_visit"), State::InProgress);
    EXPECT_EQ(g.Tracked(), "well_visit");
    ASSERT_TRUE(g.driver.ClickButton("X"));
    EXPECT_FALSE(game::GameCicle::Instance->pauseStatus);

    g.Teleport(g.PositionOf("Quest Zone Well") + Vector3(0, 0, -2.5f));
    EXPECT_EQ(g.StateOf("well_visit"), State::ReadyToClaim);
    g.Teleport(g.PositionOf("Offer Zone well_visit"));
    g.world.Seconds(2.0f);
    ASSERT_TRUE(point->button_GetRewardQuest->gameObject()->activeInHierarchy());
    const game::CurrencyCost before = game::ResourceAssemblyVisualizer::Instance->AvailableCurrency();
    ASSERT_TRUE(g.driver.Click(point->button_GetRewardQuest.Get()));
    ASSERT_TRUE(g.driver.ClickButton("Забрать награду"));
    EXPECT_EQ(g.StateOf("well_visit"), State::AlreadyClaimed);
    EXPECT_EQ(game::ResourceAssemblyVisualizer::Instance->AvailableCurrency().gold, before.gold + 15);
    EXPECT_EQ(game::ProgressManager::Instance->GetCurrentAmount(), experience + 40);
    EXPECT_FALSE(game::GameCicle::Instance->pauseStatus);
    EXPECT_FALSE(point->gameObject()->activeSelf());
    EXPECT_FALSE(g.world.engine().Find("Offer Zone well_visit"));
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// Every shipped quest loads, has objectives, and counts only what the default field reports: the
// units' quest items and the quest zones' ids. Every offer point offers a quest.
TEST(DefaultQuests, EveryQuestCountsWhatTheFieldReports) {
    Game g;
    std::set<std::string> reported = {content::kSheepItem, content::kPeasantItem, content::kArcherItem,
                                      content::kAlienItem};
    for (const auto* zone : g.world.engine().FindObjectsOfType<game::QuestZone>(true))
        reported.insert(zone->resourceId);
    for (const char* id : kDefinitions) {
        SCOPED_TRACE(id);
        const auto quest = engine::Resources::Load<game::QuestData>(std::string(game::QuestData::kFolder) + id);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->questId, id);
        ASSERT_FALSE(quest->subQuests.empty());
        for (const game::ObjectiveData& objective : quest->subQuests) {
            EXPECT_TRUE(reported.count(objective.targetId)) << objective.targetId;
            EXPECT_GT(objective.requiredAmount, 0);
            EXPECT_FALSE(objective.iconQuest.empty());
        }
    }
    const auto points = g.world.engine().FindObjectsOfType<game::InfoZoneQuest>();
    EXPECT_GE(points.size(), 6u);
    for (const auto* point : points) EXPECT_TRUE(point->quest && point->zoneQuest && point->QuestUi_Single);
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// Quests taken at their points fill the log, which opens from its button and scrolls when the rows
// outgrow its window.
TEST(DefaultQuests, TheLogOpensFromItsButtonAndScrollsThroughTheTakenQuests) {
    Game g;
    for (const char* id : {"shear_sheep", "alien_swarm", "well_visit", "delivery_run", "shepherd_hunter"})
        g.quests().GiveQuest(engine::Resources::Load<game::QuestData>(std::string(game::QuestData::kFolder) + id));
    auto* log = g.world.engine().FindObjectOfType<game::QuestLogPanel>(true);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(g.driver.ClickButton("Квесты"));
    g.world.Frames(2);
    ASSERT_TRUE(log->gameObject()->activeInHierarchy());
    EXPECT_EQ(log->spawnedEntries.size(), 6u) << "the tutorial's step and five side quests, not the main quest";
    const auto count = [log](const std::string& title) -> std::string {
        for (const auto& row : log->spawnedEntries)
            if (row && row->gameObject()->activeSelf() && row->titleText->text == title) return row->progressText->text;
        return "no row";
    };
    EXPECT_EQ(count("Стрижка"), "0/6");
    QuestManager::ReportResource(content::kSheepItem, 2);
    g.world.Frame();
    EXPECT_EQ(count("Стрижка"), "2/6") << "progress shows while the log is open";
    EXPECT_EQ(log->spawnedEntries.size(), 6u);
    auto* scroll = log->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const engine::Vector2 middle = engine::testing::UiDriver::CenterOf(scroll->gameObject());
    g.driver.Drag(middle, middle + engine::Vector2(0, 400));
    g.world.Frames(2);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "dragged up to the last rows";
    ASSERT_TRUE(g.driver.ClickButton("X"));
    EXPECT_FALSE(log->gameObject()->activeInHierarchy());
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

}  // namespace
