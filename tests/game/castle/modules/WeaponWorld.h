/*
 * Provides the world that weapon tests run in: prefabs assembled in code, pools to hand them out,
 * a floor, and targets that log the damage reported to them. A test calls AddPools first, because
 * InUse reads the manager it creates and gives an empty list without it. Pool manager and targets
 * are built on a switched-off object and switched on last, so their fields are filled in by the
 * time they become active. Mines and targets meet through the enemy layer, which is the default
 * for the one and the blast mask of the other.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/castle/weapon/Arrow.h"
#include "game/castle/weapon/Mine.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace weapontest {

// Used as a layer index by targets and as a bit position by the mine's mask, so it must stay a
// valid shift count for an int.
constexpr int kEnemyLayer = 8;
constexpr int kFloorLayer = 9;

// An entity that remembers every hit it took, with the real time of each, and whose dying and
// eaten flags a test can set.
class Target : public game::BasicEntity {
public:
    // The pair is time first, damage second, in the order the hits arrived.
    std::vector<std::pair<float, float>> hits;

    // Both flags are overwritten on each call, so Mark(true, false) also clears an earlier eaten
    // flag.
    void Mark(bool dying, bool eaten) {
        isDying = dying;
        isEat = eaten;
    }

protected:
    void Awake() override {
        OnDamageTaken.Add(
            [this](float amount, game::TypeDamage) { hits.emplace_back(engine::Time::unscaledTime(), amount); });
    }
};

// How a target is built.
struct TargetOptions {
    // Goes to both lives and maxLives, so a target starts at full health.
    float lives = 1000.0f;
    int level = 1;
    // None, kinematic or dynamic (without gravity).
    enum class Body { None, Kinematic, Dynamic } body = Body::Kinematic;
    float radius = 0.5f;
    int layer = kEnemyLayer;
};

// The module world with the weapons' collaborators: pools of arrows, mines and ram impacts, a
// floor, and targets.
struct WeaponWorld : moduletest::ModuleWorld {
    // Null until AddPools has run; InUse checks for that.
    game::ObjectPoolManager* pools = nullptr;

    static engine::Prefab MinePrefab() {
        return engine::Prefab("Mine", [](engine::GameObject& root) {
            auto* mine = root.AddComponent<game::Mine>();
            auto* trigger = root.AddComponent<engine::SphereCollider>();
            trigger->isTrigger = true;
            mine->sphereCollider = trigger;
            // One radius per level. The loop below adds one model and one blast for each, so the
            // three lists have to keep the same length.
            mine->radiusCollider_Lv = {1.5f, 3.0f};
            mine->skin = root.AddChild("Skin")->transform();
            for (int lv = 0; lv < 2; ++lv) {
                mine->min_LV.emplace_back(mine->skin->gameObject()->AddChild("Model")->transform());
                mine->vfxExplosion_Lv.emplace_back(root.AddChild("Blast")->transform());
            }
            // A layer mask, not a layer index: 1 << 8 is 256, the bit of layer 8 alone.
            mine->explosionLayer = 1 << kEnemyLayer;
        });
    }

    static engine::Prefab ArrowPrefab() {
        return engine::Prefab("Arrow", [](engine::GameObject& root) { root.AddComponent<game::Arrow>(); });
    }

    static engine::Prefab ImpactPrefab() {
        return engine::Prefab("Impact", [](engine::GameObject& root) {
            // Has to be the same type under which AddPools registers this prefab.
            root.AddComponent<game::VFX_Impact>()->poolType = game::PoolableType::VFX_Impact_Ram;
        });
    }

    // The three pools, built and queued before this returns.
    void AddPools(int size = 30) {
        engine::GameObject* go = world.Create("Pools");
        // Switched off before the manager is added, so it does not become active while poolConfigs
        // is still empty.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        const std::pair<game::PoolableType, engine::Prefab> kinds[] = {
            {game::PoolableType::Mine, MinePrefab()},
            {game::PoolableType::Arrow, ArrowPrefab()},
            {game::PoolableType::VFX_Impact_Ram, ImpactPrefab()},
        };
        for (const auto& [type, prefab] : kinds) {
            game::PoolConfig c;
            c.type = type;
            c.prefab = prefab;
            // Initial, maximum and batch size are one number, so a test that needs a pool to run
            // out can pass a small size.
            c.initialSize = size;
            c.maxSize = size;
            c.batchSize = size;
            pools->poolConfigs.push_back(c);
        }
        go->SetActive(true);
        // The frames must come after the activation: they give the manager time to fill its
        // queues.
        world.Frames(3);
    }

    // Objects of a pool that are handed out now.
    template <typename T>
    std::vector<T*> InUse(game::PoolableType type) {
        std::vector<T*> out;
        game::PoolData* pool = pools ? pools->Pool(type) : nullptr;
        if (!pool) return out;
        // The reference is tested first because the poolable is only worth asking while its object
        // exists. T must fit the class pooled under this type, since a failed dynamic_cast would
        // put a null in the list.
        for (auto& [id, slot] : pool->members)
            if (slot.ref && slot.poolable->GameObject()->activeSelf()) out.push_back(dynamic_cast<T*>(slot.poolable));
        return out;
    }

    // A flat floor on the floor layer whose top is y = 0, spanning x and z from min to max.
    engine::GameObject* Floor(engine::Vector2 min = {-50, -50}, engine::Vector2 max = {50, 50}) {
        engine::GameObject* go = world.Create("Floor");
        go->SetLayer(kFloorLayer);
        // The y of the two corners is used as world z. Corners (0, 0) and (10, 4) give a centre of
        // (5, -0.5, 2) and a box of 10 by 1 by 4; half the height of 1 above -0.5 puts the top at
        // 0.
        go->transform()->SetPosition({(min.x + max.x) * 0.5f, -0.5f, (min.y + max.y) * 0.5f});
        go->AddComponent<engine::BoxCollider>()->size = {max.x - min.x, 1.0f, max.y - min.y};
        return go;
    }

    Target* AddTarget(const std::string& name, engine::Vector3 position, TargetOptions o = {}) {
        engine::GameObject* go = world.Create(name);
        go->SetLayer(o.layer);
        go->transform()->SetPosition(position);
        // Off while lives, collider and body are set, so the target is complete when it is
        // switched on at the end.
        go->SetActive(false);
        Target* target = go->AddComponent<Target>();
        target->lives = o.lives;
        target->maxLives = o.lives;
        target->level = o.level;
        auto* collider = go->AddComponent<engine::SphereCollider>();
        collider->radius = o.radius;
        target->_collider = collider;
        // With Body::None the target has a collider but its rigidbody field is left as it was.
        if (o.body != TargetOptions::Body::None) {
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            body->isKinematic = o.body == TargetOptions::Body::Kinematic;
            target->rigidbody = body;
        }
        go->SetActive(true);
        return target;
    }
};

}  // namespace weapontest
