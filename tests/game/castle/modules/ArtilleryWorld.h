/*
 * Builds a test scene for cannon and mortar modules: a floor, pools of projectiles assembled in
 * code, enemies, and helpers that mount a configured module on the castle. The constructor sets up
 * the pools and steps frames until they report ready. Launches are recorded only while time
 * advances through Run(), which compares the projectiles in flight before and after each frame;
 * calling world.Frame() directly adds nothing to balls or shells. Between() then cuts a time
 * window out of those lists, so a test can count a single volley.
 */
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/weapon/AttackZone.h"
#include "game/castle/weapon/CannonBool.h"
#include "game/castle/weapon/MortarCore.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace artillerytest {

constexpr int kEnemyLayer = 8;
constexpr int kFloorLayer = 9;
// Masks hold one bit per layer (1 << 8 = 256), while SetLayer() takes the plain index. The two
// forms are not interchangeable.
constexpr int kEnemyMask = 1 << kEnemyLayer;
constexpr int kFloorMask = 1 << kFloorLayer;
constexpr int kLevels = 3;

// An entity that counts a beam's lock-ons and releases.
class Foe : public game::BasicEntity {
public:
    // The overrides only count and do not call the base class. While started is greater than
    // stopped, a lock-on is still open.
    int started = 0;
    int stopped = 0;
    void StartDamage() override { ++started; }
    void StopDamage() override { ++stopped; }
};

// One projectile seen leaving: when (real time), where it aims and where it starts.
struct Launch {
    // Engine time without time scaling, read after the frame in which the projectile took off.
    float time;
    // The position of the projectile's root object, which marks the aim point while a child object
    // does the flying.
    engine::Vector3 target;
    // The position of the flying child, read after the launch frame, so it may already be a step
    // along its path.
    engine::Vector3 start;
    float damage;
};

// The module world with a floor on its own layer, the cannonball, shell and circle pools, enemies
// on their layer, and a watch that records every projectile launch with its real time.
struct ArtilleryWorld : moduletest::ModuleWorld {
    game::ObjectPoolManager* pools = nullptr;
    engine::GameObject* floor = nullptr;
    // Both lists grow over successive Run() calls and are not cleared here, so use Between() to
    // separate one stretch of time from another.
    std::vector<Launch> balls;
    std::vector<Launch> shells;

    ArtilleryWorld() {
        floor = world.Create("Floor");
        floor->SetLayer(kFloorLayer);
        // The box is 1 high and centred at y = -0.5, which puts its upper face at y = 0.
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->size = {400.0f, 1.0f, 400.0f};
        AddPools();
    }

    static engine::MeshRenderer* Renderer(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* go = parent.AddChild(name);
        return go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad),
                                                      engine::Material::Create(name, engine::Color(1.0f)));
    }

    static engine::Prefab BallPrefab(game::PoolableType type) {
        // The type is captured by value, so the builder stays valid after this function has
        // returned.
        return engine::Prefab("Ball", [type](engine::GameObject& root) {
            auto* ball = root.AddComponent<game::CannonBool>();
            // Has to match the type the pool is registered under in AddPools(), since both ball
            // pools are built by this one function.
            ball->poolType = type;
            ball->OnPointer = true;
            ball->OnCrater = true;
            // The core is a separate child so that it can travel while the root stays at the aim
            // point; Run() reads the two as start and target.
            ball->cannonBool = root.AddChild("Core")->transform();
            engine::GameObject* explosion = root.AddChild("Explosion");
            explosion->SetActive(false);
            ball->_vfxExplosion = explosion->transform();
            engine::GameObject* ground = root.AddChild("Ground");
            ground->SetActive(false);
            ball->_vfxGroundEffectOnImpact = ground->transform();
            ball->meshRenderer_pointer = Renderer(root, "Marker");
            ball->meshRenderer_EarthenCrater = Renderer(root, "Crater");
            // The crater starts hidden, whereas the marker's renderer is left enabled.
            ball->meshRenderer_EarthenCrater->SetEnabled(false);
        });
    }

    static engine::Prefab ShellPrefab() {
        return engine::Prefab("Shell", [](engine::GameObject& root) {
            auto* shell = root.AddComponent<game::MortarCore>();
            // Each pass adds one entry to every list, so index lv means the same level in all of
            // them. A list left shorter would break lookups by level.
            for (int lv = 0; lv < kLevels; ++lv) {
                const std::string n = std::to_string(lv);
                shell->core_LV.emplace_back(root.AddChild("Core" + n)->transform());
                shell->skin_LV.emplace_back(root.AddChild("Skin" + n)->transform());
                shell->vfxExplosion_Lv.emplace_back(root.AddChild("Vfx" + n)->transform());
                shell->meshRenderer_pointer.emplace_back(Renderer(root, "Marker" + n));
                shell->meshRenderer_Crater.emplace_back(Renderer(root, "Crater" + n));
                // The radii are the same at each level, so the size of a hit does not depend on
                // the level under test.
                shell->radiusCollider_Lv.push_back(3.0f);
                shell->radiusCore_Lv.push_back(0.3f);
            }
        });
    }

    static engine::Prefab CirclePrefab() {
        return engine::Prefab("Circle", [](engine::GameObject& root) {
            auto* zone = root.AddComponent<game::AttackZone>();
            for (int lv = 0; lv < kLevels; ++lv)
                zone->meshRenderer_pointer_lv.emplace_back(Renderer(root, "Circle" + std::to_string(lv)));
        });
    }

    void AddPools() {
        engine::GameObject* go = world.Create("Pools");
        // The manager stays inactive until all four pool configs are listed, so it finds the full
        // set when it wakes.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        auto add = [this](game::PoolableType type, engine::Prefab prefab) {
            game::PoolConfig c;
            c.type = type;
            c.prefab = std::move(prefab);
            c.initialSize = 4;
            c.maxSize = 60;
            pools->poolConfigs.push_back(c);
        };
        add(game::PoolableType::CannonBool_Auto, BallPrefab(game::PoolableType::CannonBool_Auto));
        add(game::PoolableType::CannonBool_Abil, BallPrefab(game::PoolableType::CannonBool_Abil));
        add(game::PoolableType::MortarCore, ShellPrefab());
        add(game::PoolableType::AttackZone, CirclePrefab());
        go->SetActive(true);
        // Initialization may take several frames. The limit of ten keeps the constructor from
        // looping forever if the manager never reports ready.
        for (int i = 0; i < 10 && !pools->IsInitialized(); ++i) world.Frame();
    }

    template <typename T>
    std::vector<T*> Pooled(game::PoolableType type) {
        // Stays empty when the pool does not exist. Members whose object is gone or which are not
        // a T are skipped, but use is not checked, so callers test IsFlying() themselves.
        std::vector<T*> out;
        if (game::PoolData* pool = pools->Pool(type))
            for (auto& [id, slot] : pool->members)
                if (slot.ref)
                    if (T* t = dynamic_cast<T*>(slot.poolable)) out.push_back(t);
        return out;
    }

    std::vector<const void*> Flying() {
        // Plain addresses let balls and shells share one list. They serve for identity comparison
        // only and must not be dereferenced.
        std::vector<const void*> out;
        for (auto type : {game::PoolableType::CannonBool_Auto, game::PoolableType::CannonBool_Abil})
            for (game::CannonBool* b : Pooled<game::CannonBool>(type))
                if (b->IsFlying()) out.push_back(b);
        for (game::MortarCore* s : Pooled<game::MortarCore>(game::PoolableType::MortarCore))
            if (s->IsFlying()) out.push_back(s);
        return out;
    }

    // Steps whole frames for the given seconds, noting every projectile that took off in each frame.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient of 4.9999 from float
        // division still gives 5 frames, not 4.
        const int frames = static_cast<int>(seconds / world.frameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Must be taken before the frame is stepped. A projectile in flight both before and
            // after counts as the same flight, while a pooled one that has rested in between is
            // recorded again on its next launch.
            const std::vector<const void*> before = Flying();
            world.Frame();
            auto isNew = [&before](const void* p) {
                return std::find(before.begin(), before.end(), p) == before.end();
            };
            // Read once per frame, so projectiles that leave in the same frame share one time
            // stamp.
            const float now = engine::Time::unscaledTime();
            for (auto type : {game::PoolableType::CannonBool_Auto, game::PoolableType::CannonBool_Abil})
                for (game::CannonBool* b : Pooled<game::CannonBool>(type))
                    if (b->IsFlying() && isNew(b))
                        balls.push_back({now, b->transform()->position(), b->cannonBool->position(), b->damage});
            for (game::MortarCore* s : Pooled<game::MortarCore>(game::PoolableType::MortarCore))
                if (s->IsFlying() && isNew(s))
                    shells.push_back({now, s->transform()->position(), s->vizualMin->position(), s->damage});
        }
    }

    // An enemy with one sphere collider, plus one more per extra centre given.
    Foe* Enemy(const std::string& name, engine::Vector3 position, float lives = 100.0f, float radius = 0.5f,
               const std::vector<engine::Vector3>& extraColliders = {}) {
        engine::GameObject* go = world.Create(name);
        go->SetLayer(kEnemyLayer);
        go->transform()->SetPosition(position);
        Foe* foe = go->AddComponent<Foe>();
        foe->lives = lives;
        // Keeps the maximum at 100 or more and never below the current lives: 30 lives give a
        // maximum of 100, and 250 lives give 250.
        foe->maxLives = std::max(lives, 100.0f);
        foe->experiencePoints = 0;
        go->AddComponent<engine::SphereCollider>()->radius = radius;
        // The extra spheres sit on the same object, so a physics query can meet this one Foe
        // several times.
        for (const engine::Vector3& centre : extraColliders) {
            auto* c = go->AddComponent<engine::SphereCollider>();
            c->radius = radius;
            c->center = centre;
        }
        return foe;
    }

    // A detect zone on a child of the module, seeing the enemy layer.
    game::DetectZone* Zone(game::ModuleBase* module, const std::string& name, engine::Vector3 local = {}) {
        engine::GameObject* go = world.Create(name, module->transform());
        // The offset is relative to the module, unlike in Point(), and the default puts the zone
        // at the module's own origin.
        go->transform()->SetLocalPosition(local);
        auto* zone = go->AddComponent<game::DetectZone>();
        zone->layerEnemy = kEnemyMask;
        return zone;
    }

    // A point under the module, at a world position.
    engine::Transform* Point(game::ModuleBase* module, const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = world.Create(name, module->transform());
        // Set in world space after parenting, so the module's own position does not shift the
        // point.
        go->transform()->SetPosition(at);
        return go->transform();
    }

    // Fits a configured module the way the castle does and lists it with the castle.
    template <typename T>
    T* Mount(T* module, std::shared_ptr<game::UpgradeData_Module> record) {
        // The module's fields must be set before this call. Module and record are then appended
        // together, which keeps the castle's two lists in step by index.
        module->Initialize(castle, body, record);
        castle->modulesBase.emplace_back(module);
        castle->upgradeModuleDate.push_back(record);
        return module;
    }

    static std::shared_ptr<game::UpgradeData_Module> Stats(float cooldownAuto, float cooldownAbility, float chargesAuto,
                                                           float chargesAbility, game::Location location) {
        // The four numbers come in auto, ability pairs, cooldowns first and charges second; a
        // swapped pair would still compile.
        auto record = Record(cooldownAuto, cooldownAbility, location);
        record->charges_Auto = chargesAuto;
        record->charges_Ability = chargesAbility;
        return record;
    }

    // Launches within `window` seconds after `from`.
    static std::vector<Launch> Between(const std::vector<Launch>& all, float from, float window) {
        // The start is widened by 0.0001 to absorb float error and the end is excluded: with from
        // = 2 and window = 1, a launch at 1.99995 counts and one at 3.0 does not.
        std::vector<Launch> out;
        for (const Launch& l : all)
            if (l.time >= from - 1e-4f && l.time < from + window) out.push_back(l);
        return out;
    }
};

}  // namespace artillerytest
