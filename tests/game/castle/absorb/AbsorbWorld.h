#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/MagneticZone.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/Resource.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/sound/SoundManager.h"

namespace absorbtest {

// The clip a coin of this kind plays when it is collected, named after the kind.
inline std::shared_ptr<engine::AudioClip> CoinClip(game::PoolableType type) {
    return engine::AudioClip::Tone(std::string("coin.") + std::string(game::ToString(type)), 440.0f, 0.05f);
}

// A pooled currency pickup with its trigger collider; it pays no experience.
inline engine::Prefab CoinPrefab(game::PoolableType type) {
    return engine::Prefab("Coin", [type](engine::GameObject& root) {
        auto* coin = root.AddComponent<game::Resource>();
        coin->poolType = type;
        coin->experiencePoints = 0;
        coin->_soundShot = CoinClip(type);
        auto* collider = root.AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        coin->coinCollider = engine::Ref<engine::Collider>(collider);
        coin->_collider = coin->coinCollider;
    });
}

// Adds a named mount under the body.
inline engine::Ref<engine::GameObject> Mount(game::CastleBodyBase& body, const char* name, engine::Vector3 at = {}) {
    engine::GameObject* go = engine::CreateGameObject(name, body.transform());
    go->transform()->SetLocalPosition(at);
    return engine::Ref<engine::GameObject>(go);
}

// The player's body: captain slot and side mount, a creature zone with its two points and coin
// path, and a coin zone that borrows it.
inline engine::Prefab PlayerBodyTemplate(const std::string& name) {
    return engine::Prefab(name, [](engine::GameObject& root) {
        auto* body = root.AddComponent<game::PlayerCastleBody>();
        body->slot_Captain = Mount(*body, "Captain", {0.0f, 3.0f, 0.0f});
        body->slot_Centre = Mount(*body, "Side", {1.0f, 1.0f, 0.0f});

        engine::GameObject* enemy = engine::CreateGameObject("EnemyZone", root.transform());
        auto* creatureZone = enemy->AddComponent<game::MagneticZone>();
        enemy->AddComponent<engine::SphereCollider>()->isTrigger = true;
        enemy->GetComponent<engine::SphereCollider>()->radius = 2.0f;
        engine::GameObject* middle = engine::CreateGameObject("Middle", enemy->transform());
        middle->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        engine::GameObject* end = engine::CreateGameObject("End", enemy->transform());
        end->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        creatureZone->_point_middle = middle->transform();
        creatureZone->_point_end = end->transform();
        creatureZone->pathPoints = {{1.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};

        engine::GameObject* coins = engine::CreateGameObject("CoinZone", root.transform());
        auto* coinZone = coins->AddComponent<game::MagneticZone>();
        coins->AddComponent<engine::SphereCollider>()->isTrigger = true;
        coins->GetComponent<engine::SphereCollider>()->radius = 3.0f;
        coinZone->isCoinAnimation = true;
        coinZone->magneticZone = creatureZone;

        body->magneticZoneEnemy = creatureZone;
        body->magneticZoneCoin = coinZone;
    });
}

// A scene with the player castle and its tank, a body with both zones, coin pools, the upgrade
// store that sizes the tank and a sound manager; every payment to the castle is recorded with
// the time it arrived.
struct AbsorbWorld {
    engine::testing::World world;
    std::shared_ptr<game::CastleBodyDate> bodyLine = std::make_shared<game::CastleBodyDate>();
    game::ObjectPoolManager* pools = nullptr;
    game::PlayerCastle* castle = nullptr;
    game::ResourceAssemblyVisualizer* tank = nullptr;
    game::PlayerCastleBody* body = nullptr;
    game::BasicEntity* owner = nullptr;
    engine::AudioSource* sound = nullptr;
    std::vector<std::pair<float, game::CurrencyCost>> paid;

    explicit AbsorbWorld(float tankSize = 10.0f) {
        bodyLine->name = "Body";
        bodyLine->lives = {100.0f, 200.0f, 10};
        bodyLine->speed = {5.0f, 10.0f, 10};
        bodyLine->tank = {tankSize, tankSize + 100.0f, 10};
        auto store = std::make_shared<game::UpgradeManagerSO>();
        store->castleBodyDataReference = bodyLine;
        engine::Resources::Register<game::UpgradeManagerSO>("UpgradeManagerSO", store);
        engine::Resources::Register<game::PlayerConfigurationSO>("PlayerConfigurationSO",
                                                                 std::make_shared<game::PlayerConfigurationSO>());
        engine::GameObject* s = world.Create("Sound");
        s->SetActive(false);
        sound = s->AddComponent<engine::AudioSource>();
        s->AddComponent<game::SoundManager>()->_AudioSource = engine::Ref<engine::AudioSource>(sound);
        s->SetActive(true);
    }

    // Pools of the three coin kinds, built and queued before this returns.
    void AddPools(int size = 10, bool expandable = true) {
        engine::GameObject* go = world.Create("Pools");
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        for (auto type : {game::PoolableType::Gold, game::PoolableType::Rubies, game::PoolableType::Diamonds}) {
            game::PoolConfig c;
            c.type = type;
            c.prefab = CoinPrefab(type);
            c.initialSize = size;
            c.maxSize = expandable ? 100 : size;
            c.expandable = expandable;
            c.autoExpand = expandable;
            pools->poolConfigs.push_back(c);
        }
        go->SetActive(true);
        world.Frames(3);
    }

    // The castle "PlayerCastle" with its tank and a body hung on it by hand (no assembly), and the
    // castle entity of the given level owning both zones.
    void AddCastle(int ownerLevel = 1) {
        engine::GameObject* go = world.Create("PlayerCastle");
        castle = go->AddComponent<game::PlayerCastle>();
        auto* kinematic = go->AddComponent<engine::Rigidbody>();
        kinematic->isKinematic = true;
        tank = go->AddComponent<game::ResourceAssemblyVisualizer>();
        tank->playerCastle = castle;
        tank->gold = engine::Prefab("GoldPiece", [](engine::GameObject&) {});
        tank->y_shift = {0.0f, 0.5f, 0.0f};
        engine::GameObject* b = engine::Instantiate(PlayerBodyTemplate("PlayerBody"), go->transform());
        body = b->GetComponent<game::PlayerCastleBody>();
        castle->castleBody = body;
        engine::GameObject* e = world.Create("CastleEntity", go->transform());
        owner = e->AddComponent<game::BasicEntity>();
        owner->level = ownerLevel;
        body->magneticZoneCoin->basicEntity = owner;
        body->magneticZoneEnemy->basicEntity = owner;
        castle->AddResources.Add([this](const game::CurrencyCost& c) { paid.emplace_back(engine::Time::time(), c); });
        world.Frame();
    }

    // The castle "PlayerCastle" with its tank, assembled from a two-level line whose bodies carry
    // both zones; its chassis entity owns them.
    void AssembleCastle() {
        engine::GameObject* go = world.Create("PlayerCastle");
        go->SetActive(false);
        castle = go->AddComponent<game::PlayerCastle>();
        tank = go->AddComponent<game::ResourceAssemblyVisualizer>();
        tank->playerCastle = castle;
        tank->gold = engine::Prefab("GoldPiece", [](engine::GameObject&) {});
        tank->y_shift = {0.0f, 0.5f, 0.0f};
        go->SetActive(true);

        bodyLine->Bodys_Level = {PlayerBodyTemplate("Body_L0"), PlayerBodyTemplate("Body_L1")};
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = bodyLine;
        configuration->chassisData = castletest::ChassisLine("Chassis", 2);
        castle->AssemblyCastle(configuration, {0.0f, 0.0f, 0.0f}, engine::Identity());
        castle->AddResources.Add([this](const game::CurrencyCost& c) { paid.emplace_back(engine::Time::time(), c); });
        world.Frame();
        body = dynamic_cast<game::PlayerCastleBody*>(castle->CastleBody());
        owner = castle->BasicEntity();
    }

    game::MagneticZone* CreatureZone() const { return body->magneticZoneEnemy.Get(); }
    game::MagneticZone* CoinZone() const { return body->magneticZoneCoin.Get(); }

    // An entity with a collider, of the given level and content.
    game::BasicEntity* Creature(int level, game::CurrencyCost content = {}, bool eatCoin = false,
                                engine::Vector3 at = {0.0f, 0.0f, 1.0f}) {
        engine::GameObject* go = world.Create("Creature");
        go->transform()->SetPosition(at);
        auto* entity = go->AddComponent<game::BasicEntity>();
        entity->level = level;
        entity->experiencePoints = 0;
        entity->resourceContent = content;
        entity->isGetEatCoin = eatCoin;
        entity->_collider = go->AddComponent<engine::SphereCollider>();
        return entity;
    }

    // A reward pickup lying on the ground, as a dying entity leaves it.
    game::Resource* GroundCoin(game::CurrencyCost content, int weight = 1, engine::Vector3 at = {0.0f, 0.0f, 2.0f}) {
        game::Resource* coin = pools->Get<game::Resource>(game::PoolableType::Gold);
        coin->transform()->SetPosition(at);
        coin->resourceContent = content;
        coin->SetWeightInTank(weight);
        return coin;
    }

    // Offers the entity to the zone as its trigger would.
    static void Enter(game::MagneticZone* zone, game::BasicEntity* entity) { zone->EnterEnemy(entity->Collider()); }

    game::CurrencyCost PaidTotal() const {
        game::CurrencyCost total;
        for (const auto& p : paid) total = total + p.second;
        return total;
    }

    // Coins of a kind now handed out by the pool.
    int CoinsOut(game::PoolableType type) const {
        game::PoolData* pool = pools->Pool(type);
        return pool ? int(pool->Active.size()) : 0;
    }
    // Coins of a kind the pool holds at all (idle and handed out).
    int CoinsOwned(game::PoolableType type) const {
        game::PoolData* pool = pools->Pool(type);
        return pool ? int(pool->LiveCount()) : 0;
    }

    // Steps whole frames for the given seconds, noting when each one-shot sound was played.
    void Run(float seconds) {
        engine::RecordingAudioBackend* audio = engine::RecordingAudioBackend::Of(world.engine());
        const int frames = int(seconds / world.frameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Frame();
            const auto& events = audio->events();
            for (; seenEvents < events.size(); ++seenEvents)
                if (events[seenEvents].kind == engine::AudioEvent::Kind::OneShot)
                    shots.emplace_back(engine::Time::time(), events[seenEvents].clipName);
        }
    }

    // Times of the one-shots played with this clip.
    std::vector<float> ShotTimes(const std::string& clip) const {
        std::vector<float> times;
        for (const auto& [at, name] : shots)
            if (name == clip) times.push_back(at);
        return times;
    }

    std::vector<std::pair<float, std::string>> shots;
    size_t seenEvents = 0;
};

}  // namespace absorbtest
