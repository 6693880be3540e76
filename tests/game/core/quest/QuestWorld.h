#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/CurrencyCost.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/quest/QuestZone.h"

namespace questtest {

class Creature final : public game::BasicEntity {};

// One objective of a test quest: what it counts and how many.
struct Goal {
    std::string targetId;
    int required = 1;
    std::string icon = {};
};

// A quest definition, registered where the manager loads definitions from.
inline std::shared_ptr<game::QuestData> Quest(const std::string& id, std::vector<Goal> goals,
                                              game::CurrencyCost currency = {}, int experience = 0, bool main = false) {
    auto data = std::make_shared<game::QuestData>();
    data->questId = id;
    data->title = "Title " + id;
    data->description = "About " + id;
    data->isMainQuest = main;
    for (size_t i = 0; i < goals.size(); ++i) {
        game::ObjectiveData objective;
        objective.subQuestId = id + "_" + std::to_string(i);
        objective.targetId = goals[i].targetId;
        objective.requiredAmount = goals[i].required;
        objective.iconQuest = goals[i].icon;
        objective.description = "Get " + goals[i].targetId;
        data->subQuests.push_back(objective);
    }
    data->reward = {currency, experience};
    engine::Resources::Register<game::QuestData>(game::QuestData::kFolder + id, data);
    return data;
}

// A scene with experience, the player castle (recording what reaches its tank) and a quest manager
// that a test can tear down and bring back over the same preference store.
struct QuestWorld {
    engine::testing::World world;
    game::ProgressManager* progress = nullptr;
    game::PlayerCastle* castle = nullptr;
    game::QuestManager* manager = nullptr;
    game::CurrencyCost paid;
    std::vector<std::string> tracked;

    QuestWorld() {
        progress = world.Create("Progress")->AddComponent<game::ProgressManager>();
        castle = world.Create("PlayerCastle")->AddComponent<game::PlayerCastle>();
        castle->AddResources.Add([this](const game::CurrencyCost& cost) { paid = paid + cost; });
    }

    // A manager with this main quest, through its first frame.
    game::QuestManager* Spawn(std::shared_ptr<game::QuestData> main = nullptr) {
        engine::GameObject* go = world.Create("Quests");
        go->SetActive(false);
        manager = go->AddComponent<game::QuestManager>();
        manager->MainQuest = std::move(main);
        manager->NewActiveQuests.Add(
            [this](const game::QuestProgressPtr& quest) { tracked.push_back(quest ? quest->questId : "none"); });
        go->SetActive(true);
        world.Frame();
        return manager;
    }
    // The manager goes away and a new one loads what the store holds.
    game::QuestManager* Restart(std::shared_ptr<game::QuestData> main = nullptr) {
        engine::DestroyImmediate(manager->gameObject());
        tracked.clear();
        return Spawn(std::move(main));
    }

    game::QuestManager::QuestState State(const std::shared_ptr<game::QuestData>& quest) const {
        return game::QuestManager::GetQuestState(quest.get());
    }
    std::vector<std::string> Ids(const std::vector<game::QuestProgressPtr>& list) const {
        std::vector<std::string> ids;
        for (const auto& quest : list) ids.push_back(quest->questId);
        return ids;
    }
    std::vector<std::string> Taken() const { return Ids(manager->allQuests); }
    std::vector<std::string> Claimed() const { return Ids(manager->completedQuests); }

    // An entity that reports this quest item when it is eaten or killed.
    Creature* Entity(const std::string& questItem) {
        auto* entity = world.Create("Creature " + questItem)->AddComponent<Creature>();
        entity->questItem = questItem;
        entity->experiencePoints = 0;
        return entity;
    }
    // A quest zone as a trigger sphere at a point.
    game::QuestZone* Zone(const std::string& id, engine::Vector3 at, bool closeWhenTriggered = false) {
        engine::GameObject* go = world.Create("Zone " + id);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* zone = go->AddComponent<game::QuestZone>();
        zone->resourceId = id;
        zone->closeWhenTriggered = closeWhenTriggered;
        return zone;
    }
    // Something solid that can be carried into zones and out again.
    engine::Transform* Visitor(engine::Vector3 at = {0, 0, -50}) {
        engine::GameObject* go = world.Create("Visitor");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        go->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        return go->transform();
    }
    void MoveTo(engine::Transform* visitor, engine::Vector3 at) {
        visitor->SetPosition(at);
        world.Frames(2);
    }
};

}  // namespace questtest
