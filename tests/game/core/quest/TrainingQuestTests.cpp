#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/PlayerPrefs.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/guidance/GuidanceLine_New.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/quest/ActivationZone.h"
#include "game/core/quest/QuestWorld.h"
#include "game/core/quest/TrainingQuest.h"

namespace {

using engine::LogType;
using engine::Vector3;
using game::CurrencyCost;
using game::QuestManager;
using game::TrainingQuest;
using State = game::QuestManager::QuestState;
using Ids = std::vector<std::string>;
using questtest::Quest;
using questtest::QuestWorld;

class Chassis final : public game::ChassisBase {};

const Vector3 kMoveGoal{0, 0, 30};
const Vector3 kBase{-30, 0, 0};
const Vector3 kAway{0, 0, -40};

// The tutorial's scene: the player castle on a chassis that tests carry about, the guidance line, the
// three tutorial quests with a zone at each place the player must reach, the start points and the ad
// manager whose schedule the end of the tutorial starts.
struct TutorialWorld : QuestWorld {
    std::shared_ptr<game::QuestData> move = Quest("training_move", {{"reached_goal", 1}}, CurrencyCost(5, 0, 0), 20);
    std::shared_ptr<game::QuestData> eat = Quest("training_eat", {{"alien", 3}}, CurrencyCost(10, 0, 0), 40);
    std::shared_ptr<game::QuestData> base = Quest("training_base", {{"reached_base", 1}}, CurrencyCost(0, 2, 0));
    engine::Transform* chassis = nullptr;
    game::GuidanceLine_New* line = nullptr;
    engine::Transform* spawn = nullptr;
    engine::Transform* start0 = nullptr;
    engine::Transform* start2 = nullptr;
    game::ADS_Manager* ads = nullptr;
    TrainingQuest* tutorial = nullptr;

    TutorialWorld() {
        engine::GameObject* c = world.Create("Chassis", castle->transform());
        c->AddComponent<engine::Rigidbody>()->isKinematic = true;
        c->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        castle->currentChassis = c->AddComponent<Chassis>();
        chassis = c->transform();
        chassis->SetPosition(kAway);
        Zone("reached_goal", kMoveGoal);
        Zone("reached_base", kBase);

        engine::GameObject* lineObject = world.Create("Guidance Line");
        lineObject->SetActive(false);
        lineObject->AddComponent<engine::LineRenderer>();
        line = lineObject->AddComponent<game::GuidanceLine_New>();

        spawn = world.Create("Spawn")->transform();
        start0 = world.Create("Start 0")->transform();
        start0->SetPosition({1, 0, -35});
        start2 = world.Create("Start 2")->transform();
        start2->SetPosition({-25, 0, 5});
        ads = world.Create("Services")->AddComponent<game::ADS_Manager>();
    }

    // The tutorial, through its first frame.
    TrainingQuest* Begin(bool skip = false) {
        engine::GameObject* go = world.Create("Training");
        go->SetActive(false);
        tutorial = go->AddComponent<TrainingQuest>();
        tutorial->_GuidanceLine_New = line;
        tutorial->Training_Move = move;
        tutorial->Training_EatAlien = eat;
        tutorial->Training_GoBase = base;
        tutorial->pointStart = spawn;
        tutorial->playerStart_Training_0 = start0;
        tutorial->playerStart_Training_2 = start2;
        tutorial->endPoint_Move_0 = world.Create("Move Goal")->transform();
        tutorial->endPoint_Move_0->SetPosition(kMoveGoal);
        tutorial->endPoint_Move_2 = world.Create("Base Goal")->transform();
        tutorial->endPoint_Move_2->SetPosition(kBase);
        tutorial->SkipStartingQuest = skip;
        go->SetActive(true);
        world.Frames(2);
        return tutorial;
    }
    void DriveTo(Vector3 at) {
        chassis->SetPosition(at);
        world.Frames(3);
    }
    bool LineShown() const { return line->gameObject()->activeSelf(); }
    // Where the line ends, as last drawn.
    Vector3 LineEnd() const {
        const auto& points = line->lineRenderer->positions();
        return points.empty() ? Vector3(-999.0f) : points.back();
    }
    std::string Tracked() const {
        const auto quest = manager->GetActiveQuest();
        return quest ? quest->questId : "none";
    }
    bool AdsArmed() const { return ads->AdvAlgorithm.IsActive(); }
};

// A fresh game: each step is given, tracked and led by the line where there is a place to go, claimed
// as soon as it is done, and the end of the chain moves the start point and starts the ad schedule.
TEST(TrainingQuest, AFreshGameRunsTheChainToItsEnd) {
    TutorialWorld w;
    w.Spawn(Quest("main", {{"boss", 5}}, {}, 0, true));
    w.Begin();
    EXPECT_EQ(w.State(w.move), State::InProgress);
    EXPECT_EQ(w.Tracked(), "training_move");
    EXPECT_TRUE(w.LineShown());
    EXPECT_LT(engine::Distance(w.LineEnd(), kMoveGoal), 1e-3f);
    EXPECT_EQ(w.spawn->position(), w.start0->position());
    EXPECT_FALSE(w.AdsArmed());

    w.DriveTo(kMoveGoal);
    EXPECT_EQ(w.State(w.move), State::AlreadyClaimed);
    EXPECT_EQ(w.State(w.eat), State::InProgress);
    EXPECT_EQ(w.Tracked(), "training_eat");
    EXPECT_FALSE(w.LineShown());
    EXPECT_EQ(w.paid, CurrencyCost(5, 0, 0));
    EXPECT_EQ(w.progress->GetCurrentAmount(), 20);

    for (int i = 0; i < 3; ++i) w.Entity("alien")->Eat();
    EXPECT_EQ(w.State(w.eat), State::AlreadyClaimed);
    EXPECT_EQ(w.Tracked(), "training_base");
    EXPECT_TRUE(w.LineShown());
    w.world.Frame();
    EXPECT_LT(engine::Distance(w.LineEnd(), kBase), 1e-3f);
    EXPECT_FALSE(w.AdsArmed());

    w.DriveTo(kBase);
    EXPECT_EQ(w.Claimed(), (Ids{"training_move", "training_eat", "training_base"}));
    EXPECT_EQ(w.paid, CurrencyCost(15, 2, 0));
    EXPECT_FALSE(w.LineShown());
    EXPECT_EQ(w.spawn->position(), w.start2->position());
    EXPECT_TRUE(w.AdsArmed());
    EXPECT_TRUE(w.tutorial->IsTrainingOver());
    EXPECT_TRUE(w.world.Logged(LogType::Log, "End Training"));
    EXPECT_EQ(w.Tracked(), "none") << "only the main quest is left";
    EXPECT_EQ(w.world.WarningCount(), 0);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

// The stage is read from the saved quests, so a restart resumes where the player was.
TEST(TrainingQuest, ARestartResumesTheStageTheSavedQuestsPointTo) {
    struct Case {
        const char* name;
        int claimedSteps;
        bool skip;
        std::string tracked;
        bool lineShown;
        bool over;
    };
    const Case cases[] = {
        {"nothing done", 0, false, "training_move", true, false},
        {"moved", 1, false, "training_eat", false, false},
        {"moved and ate", 2, false, "training_base", true, false},
        {"all done", 3, false, "none", false, true},
        {"skipped", 0, true, "none", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialWorld w;
        {
            // An earlier run that got this far.
            w.Spawn();
            const std::shared_ptr<game::QuestData> steps[] = {w.move, w.eat, w.base};
            const char* ids[] = {"reached_goal", "alien", "reached_base"};
            for (int i = 0; i < c.claimedSteps; ++i) {
                w.manager->GiveQuest(steps[i]);
                QuestManager::ReportResource(ids[i], 3);
                w.manager->CompleteQuest(steps[i]->questId);
            }
        }
        w.Restart();
        w.Begin(c.skip);
        EXPECT_EQ(w.Tracked(), c.tracked);
        EXPECT_EQ(w.LineShown(), c.lineShown);
        EXPECT_EQ(w.tutorial->IsTrainingOver(), c.over);
        EXPECT_EQ(w.AdsArmed(), c.over) << "the schedule starts at once when there is no tutorial left";
        EXPECT_EQ(w.spawn->position(), (c.over ? w.start2 : w.start0)->position());
        EXPECT_EQ(int(w.Claimed().size()), c.claimedSteps);
        EXPECT_EQ(w.world.Logged(LogType::Log, "Skip Starting Quest"), c.skip);
        if (c.claimedSteps == 1) {
            for (int i = 0; i < 3; ++i) w.Entity("alien")->Eat();
            EXPECT_EQ(w.State(w.eat), State::AlreadyClaimed) << "the resumed step is still claimed when done";
        }
    }
}

// Claims of other quests look at the stage again. The resumed step is claimed once, and once the
// tutorial is over the offer timer it started is not pushed back by them.
TEST(TrainingQuest, OtherClaimsNeitherDoubleTheStepsListenerNorRestartTheAdSchedule) {
    TutorialWorld w;
    const auto side = Quest("side", {{"sheep", 1}});
    const auto later = Quest("later", {{"sheep", 1}});
    w.Spawn();
    w.Begin();
    w.DriveTo(kMoveGoal);
    w.manager->GiveQuest(side);
    QuestManager::ReportResource("sheep", 1);
    w.manager->CompleteQuest("side");
    for (int i = 0; i < 3; ++i) w.Entity("alien")->Eat();
    EXPECT_EQ(w.State(w.eat), State::AlreadyClaimed);
    EXPECT_FALSE(w.world.Logged(LogType::Warning, "Квест не готов к получению награды"));

    w.DriveTo(kBase);
    ASSERT_TRUE(w.AdsArmed());
    const engine::TweenHandle offer = w.ads->AdvAlgorithm;
    w.world.Seconds(10.0f);
    w.manager->GiveQuest(later);
    QuestManager::ReportResource("sheep", 1);
    w.manager->CompleteQuest("later");
    EXPECT_EQ(w.ads->AdvAlgorithm, offer);
    EXPECT_GE(w.ads->AdvAlgorithm.Elapsed(), 9.9f);
}

TEST(TrainingQuest, WaitsForTheManagersItNeeds) {
    TutorialWorld w;
    engine::DestroyImmediate(w.progress->gameObject());
    w.Begin();
    EXPECT_EQ(w.world.ErrorCount(), 0);
    EXPECT_FALSE(w.LineShown());
    w.progress = w.world.Create("Progress")->AddComponent<game::ProgressManager>();
    w.world.Frame();
    EXPECT_FALSE(w.LineShown()) << "still no quest manager";
    w.Spawn();
    w.world.Frame();
    EXPECT_EQ(w.Tracked(), "training_move");
    EXPECT_TRUE(w.LineShown());
}

// A quest zone counts every entry, unless it closes at its first.
TEST(QuestZone, ReportsEachEntryUntilItCloses) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes);
        QuestWorld w;
        const auto visits = Quest("visits", {{"camp", 5}});
        w.Spawn();
        w.manager->GiveQuest(visits);
        game::QuestZone* zone = w.Zone("camp", {0, 0, 0}, closes);
        engine::Transform* visitor = w.Visitor();
        w.world.Frames(2);
        for (int i = 0; i < 3; ++i) {
            w.MoveTo(visitor, {0, 0, 0});
            w.MoveTo(visitor, {0, 0, -50});
        }
        EXPECT_EQ(w.manager->FindActiveQuest("visits")->subQuests[0].currentAmount, closes ? 1 : 3);
        EXPECT_EQ(zone->enabled(), !closes);
    }
}

// A level gate is closed (its object active) below its level and opens from it on, whatever the order in
// which it and the experience manager wake up.
TEST(ActivationZone, OpensAtItsLevelEvenWhenItListensAfterTheLevelWasAnnounced) {
    struct Case {
        const char* name;
        int startingPoints;
        int neededLevel;
        bool openAtOnce;
    };
    // 250 points reach level 2, 700 level 3.
    const Case cases[] = {
        {"below", 0, 2, false},
        {"at the level", 250, 2, true},
        {"above", 700, 2, true},
        {"level 3 reached before the gate woke", 700, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Before the world: the gate still tells its hooks while the world is torn down.
        std::vector<std::string> hooks;
        QuestWorld w;
        w.progress->AddAmount(c.startingPoints);
        w.world.Frames(2);
        engine::GameObject* go = w.world.Create("Gate");
        go->SetActive(false);
        auto* gate = go->AddComponent<game::ActivationZone>();
        gate->neededLevel = c.neededLevel;
        gate->Activation.AddListener([&hooks] { hooks.push_back("enter"); });
        gate->DeActivation.AddListener([&hooks] { hooks.push_back("leave"); });
        gate->OpenZone.AddListener([&hooks] { hooks.push_back("open"); });
        gate->CloseZone.AddListener([&hooks] { hooks.push_back("close"); });
        go->SetActive(true);
        w.world.Frame();
        EXPECT_EQ(go->activeSelf(), !c.openAtOnce);
        EXPECT_EQ(hooks, c.openAtOnce ? (Ids{"close", "leave", "open"}) : Ids{"close"});
        if (c.openAtOnce) continue;

        hooks.clear();
        w.progress->AddAmount(250);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(hooks, (Ids{"leave", "open"}));
    }
}

TEST(ActivationZone, TellsWhenSomethingEntersAndLeaves) {
    // Before the world: the gate still tells its hooks while the world is torn down.
    std::vector<std::string> hooks;
    QuestWorld w;
    engine::GameObject* go = w.world.Create("Gate");
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* gate = go->AddComponent<game::ActivationZone>();
    gate->neededLevel = 5;
    gate->Activation.AddListener([&hooks] { hooks.push_back("enter"); });
    gate->DeActivation.AddListener([&hooks] { hooks.push_back("leave"); });
    engine::Transform* visitor = w.Visitor();
    w.world.Frames(2);
    w.MoveTo(visitor, {0, 0, 0});
    w.MoveTo(visitor, {0, 0, -50});
    EXPECT_EQ(hooks, (Ids{"enter", "leave"}));
    EXPECT_TRUE(go->activeSelf());

    // Taken away inside (switched off, or destroyed) it leaves too, though the physics tells no exit.
    hooks.clear();
    w.MoveTo(visitor, {0, 0, 0});
    visitor->gameObject()->SetActive(false);
    w.world.Frames(2);
    engine::Transform* other = w.Visitor({0, 0, 0});
    w.world.Frames(2);
    engine::Destroy(other->gameObject());
    w.world.Frames(2);
    EXPECT_EQ(hooks, (Ids{"enter", "leave", "enter", "leave"}));
    visitor->gameObject()->SetActive(true);
    w.world.Frames(2);
    EXPECT_EQ(hooks.back(), "enter") << "back inside: a new entry";
}

}  // namespace
