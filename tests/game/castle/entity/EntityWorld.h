/*
 * Builds the scene that the entity tests share and gives short ways to fill it. AddPools and
 * AddManagers are optional and set the pointers that stay null otherwise; the quest and castle
 * listeners copy payments into plain lists for tests to compare. Components that read their
 * settings on waking are added to a switched-off object, configured, and then switched on. Spawn
 * follows the same order for entities, so pools and managers are best added before it.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/Resource.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/sound/SoundManager.h"

namespace entitytest {

// A scene with the collaborators entities pay into: pickup pools, experience, quests, the player
// castle and the sound manager, each recording what reached it.
struct EntityWorld {
    engine::testing::World world;
    // These pointers refer to components living on objects of the world above and do not own them.
    game::ObjectPoolManager* pools = nullptr;
    game::ProgressManager* progress = nullptr;
    game::PlayerCastle* castle = nullptr;
    engine::AudioSource* sound = nullptr;
    std::vector<std::pair<std::string, int>> reported;
    std::vector<game::CurrencyCost> paid;

    static engine::Prefab PickupPrefab(game::PoolableType type) {
        // The type is captured by value because the builder runs later, when the pool makes its
        // pickups.
        return engine::Prefab("Pickup", [type](engine::GameObject& root) {
            auto* r = root.AddComponent<game::Resource>();
            r->poolType = type;
            // Keeps a collected pickup from adding experience of its own to the totals that tests
            // compare.
            r->experiencePoints = 0;
            auto* c = root.AddComponent<engine::SphereCollider>();
            c->isTrigger = true;
            r->coinCollider = engine::Ref<engine::Collider>(c);
            r->_collider = r->coinCollider;
        });
    }

    // Pools of the three pickups, built and queued before this returns.
    void AddPools(int initialSize = 3) {
        engine::GameObject* go = world.Create("Pools");
        // Off while the configs are filled in, since the pool manager reads them once it is
        // enabled.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        for (auto type : {game::PoolableType::Gold, game::PoolableType::Rubies, game::PoolableType::Diamonds}) {
            game::PoolConfig c;
            c.type = type;
            c.prefab = PickupPrefab(type);
            c.initialSize = initialSize;
            pools->poolConfigs.push_back(c);
        }
        go->SetActive(true);
        world.Frames(2);
    }

    void AddManagers() {
        progress = world.Create("Progress")->AddComponent<game::ProgressManager>();
        auto* quests = world.Create("Quests")->AddComponent<game::QuestManager>();
        // The listeners hold this, so the scene must stay at one address after this call and not
        // be copied or moved.
        quests->OnResourceGathered.Add([this](const std::string& id, int n) { reported.emplace_back(id, n); });
        castle = world.Create("PlayerCastle")->AddComponent<game::PlayerCastle>();
        castle->AddResources.Add([this](const game::CurrencyCost& c) { paid.push_back(c); });
        engine::GameObject* s = world.Create("Sound");
        s->SetActive(false);
        sound = s->AddComponent<engine::AudioSource>();
        s->AddComponent<game::SoundManager>()->_AudioSource = engine::Ref<engine::AudioSource>(sound);
        s->SetActive(true);
    }

    // An entity of kind T on a fresh object, set up before its hooks run, then one frame for Start.
    template <typename T>
    T* Spawn(const std::function<void(T&)>& setup = {}, engine::Vector3 position = {0, 0, 0}) {
        // The object is off during setup, so values set there are in place for the enabling hooks.
        // The frame at the end advances the whole scene, including tweens and timers of entities
        // spawned earlier.
        engine::GameObject* go = world.Create("Entity");
        go->transform()->SetPosition(position);
        go->SetActive(false);
        T* e = go->template AddComponent<T>();
        if (setup) setup(*e);
        go->SetActive(true);
        world.Frame();
        return e;
    }

    // Pickups of one pool now handed out.
    std::vector<game::Resource*> ActivePickups(game::PoolableType type) {
        std::vector<game::Resource*> out;
        // Without pools, or for a type that has none, the result is empty and not an error. Active
        // holds ids, and an id whose slot is gone is skipped.
        game::PoolData* pool = pools ? pools->Pool(type) : nullptr;
        if (!pool) return out;
        for (int id : pool->Active)
            if (auto* slot = pool->Find(id)) out.push_back(dynamic_cast<game::Resource*>(slot->poolable));
        return out;
    }
};

}  // namespace entitytest
