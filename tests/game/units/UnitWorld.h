/*
 * Supplies the unit tests with templates for sheep, peasants, aliens, archers, arrows and impacts,
 * and with a small world to put them in. Constructing UnitWorld builds the navmesh, ground and
 * sound manager, and a castle unless told otherwise; AddPools then turns a table of templates into
 * ready pools. Tests either draw units from those pools or instantiate a template directly, move
 * the castle with PlaceCastle, and let time pass with Run. Damage dealt to the castle is recorded
 * as it happens, and sounds can be counted afterwards by clip name.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/SmoothPathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/castle/weapon/Arrow.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/units/enemyai/AlienEnemyAI.h"
#include "game/units/enemyai/SheepEnemyAI.h"
#include "game/units/enemyai/UpdateAI.h"
#include "game/units/units/Archer.h"
#include "game/units/units/Peasant.h"
#include "game/units/units/SheepEnemy.h"

namespace unittest {

using engine::Vector3;

// A chassis that neither steers nor drives: tests move the castle by its transform.
class StillChassis final : public game::ChassisBase {
public:
    // With both updates empty, a kinematic castle stays where PlaceCastle puts it until the next
    // call.
    void UpdateChassis() override {}
    void FixedUpdateChassis() override {}
};

// The name is what matters: Played matches it against the recorded sounds. The tone itself is a
// mere 0.05 s long.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Tone(name, 440.0f, 0.05f);
}

// The path agent, its destination setter, the motion reporter and a trigger collider of a unit.
template <typename Unit>
Unit* WalkingUnit(engine::GameObject& root, bool reporter = true) {
    // Every reference is assigned here by hand, because the root starts out with none of these
    // components. Unit must therefore have AI, aiDestinationSetter, _collider and experiencePoints
    // members.
    auto* unit = root.AddComponent<Unit>();
    unit->AI = root.AddComponent<engine::PathAgent>();
    unit->aiDestinationSetter = root.AddComponent<engine::DestinationSetter>();
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    collider->radius = 0.5f;
    unit->_collider = collider;
    unit->experiencePoints = 0;
    // Decided at compile time: for a type not derived from FleeUnit the assignment is dropped, so
    // such a type needs no UpdateAI member. For a flee unit, passing reporter as false leaves the
    // field as it was.
    if constexpr (std::is_base_of_v<game::FleeUnit, Unit>)
        if (reporter) unit->UpdateAI = root.AddComponent<game::UpdateAI>();
    return unit;
}

// Declares the parameters by name and kind, bools before triggers. A template should list each
// name its unit sets, with the kind it sets it as.
inline engine::Animator* AnimatorWith(engine::GameObject& root, std::initializer_list<const char*> bools,
                                      std::initializer_list<const char*> triggers = {}) {
    auto* animator = root.AddComponent<engine::Animator>();
    for (const char* name : bools) animator->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
    for (const char* name : triggers) animator->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
    return animator;
}

inline engine::Prefab SheepPrefab() {
    return engine::Prefab("Sheep", [](engine::GameObject& root) {
        auto* sheep = WalkingUnit<game::SheepEnemyAI>(root);
        // The kind must match the pool the template is listed under, since it tells where the unit
        // goes when switched off. Leaving it unset gets an error logged at that point.
        sheep->poolType = game::PoolableType::Sheep;
        sheep->animator = AnimatorWith(root, {"Move", "Eat", "Death", "Idle"});
        sheep->_soundEat = Clip("sheep.eat");
        sheep->_soundDeath = Clip("sheep.death");
    });
}

// A peasant gets neither the Eat bool nor an eat clip, unlike the sheep.
inline engine::Prefab PeasantPrefab() {
    return engine::Prefab("Peasant", [](engine::GameObject& root) {
        auto* peasant = WalkingUnit<game::Peasant>(root);
        peasant->poolType = game::PoolableType::Peasant;
        peasant->animator = AnimatorWith(root, {"Move", "Death", "Idle"});
        peasant->_soundDeath = Clip("peasant.death");
    });
}

// An alien with four tentacles of three segments each and a fall point below it.
inline engine::Prefab AlienPrefab(game::PoolableType kind = game::PoolableType::Alien_Red, bool mob = true,
                                  int tentacles = 4) {
    // The three settings are captured by value, as the builder is kept in the prefab and runs
    // after this function has returned.
    return engine::Prefab("Alien", [kind, mob, tentacles](engine::GameObject& root) {
        auto* alien = WalkingUnit<game::AlienEnemyAI>(root);
        alien->poolType = kind;
        alien->attackingMob = mob;
        alien->_soundEat = Clip("alien.eat");
        alien->_soundDeath = Clip("alien.death");
        engine::GameObject* rig = root.AddChild("Tentacles");
        rig->transform()->SetLocalPosition({0, 0.5f, 0});
        // Tentacles stand 0.2 apart along x, so the default four are at 0, 0.2, 0.4 and 0.6.
        for (int i = 0; i < tentacles; ++i) {
            engine::GameObject* tentacle = rig->AddChild("Tentacle" + std::to_string(i));
            tentacle->transform()->SetLocalPosition({0.2f * float(i), 0, 0});
            engine::Transform* at = tentacle->transform();
            // Moves down one level per pass, so the segments form a chain, each the child of the
            // one before, and not three siblings.
            for (int s = 0; s < 3; ++s) at = at->gameObject()->AddChild("Segment")->transform();
            alien->TailAnimators.emplace_back(tentacle->AddComponent<engine::TailAnimator>());
        }
        engine::GameObject* fall = root.AddChild("Fall");
        fall->transform()->SetLocalPosition({0, 0, -1});
        alien->target_2 = fall->transform();
    });
}

inline engine::Prefab ArcherPrefab() {
    return engine::Prefab("Archer", [](engine::GameObject& root) {
        auto* archer = WalkingUnit<game::Archer>(root);
        archer->poolType = game::PoolableType::Archer;
        archer->animator = AnimatorWith(root, {"Move", "Run", "Death", "Ade"}, {"Attack"});
        // A bit mask that holds layer 0 alone. The ground made by UnitWorld is given no layer of
        // its own.
        archer->floorLayer = 1 << 0;
        engine::GameObject* bow = root.AddChild("Bow");
        bow->transform()->SetLocalPosition({0, 1.5f, 0});
        // Shots leave from the bow, 1.5 above the archer's root.
        archer->projectileSpawnPoint = bow->transform();
    });
}

inline engine::Prefab ArrowPrefab() {
    return engine::Prefab("Arrow", [](engine::GameObject& root) { root.AddComponent<game::Arrow>(); });
}

// Sets the pool kind through the pointer AddComponent returns, so an effect drawn from the pool
// knows which one it belongs to.
inline engine::Prefab ImpactPrefab() {
    return engine::Prefab("Impact", [](engine::GameObject& root) {
        root.AddComponent<game::VFX_Impact>()->poolType = game::PoolableType::VFX_Impact_Atack;
    });
}

// One pool of the table: its kind, template and size.
struct PoolSpec {
    game::PoolableType type;
    engine::Prefab prefab;
    // Built up front, while most is the ceiling. When the two are equal the pool never grows:
    // {Sheep, prefab, 1, 1} holds one unit for good, and the defaults 6 and 100 let it expand.
    int size = 6;
    int most = 100;
};

// A flat 120 x 120 navmesh floor, a player castle whose chassis stands where tests put it (far away
// at first) with four attack points on its body, a sound manager, and the pools tests ask for.
struct UnitWorld {
    engine::testing::World world;
    // This and the pointers below refer to objects in the world's scene and own nothing. They stay
    // null until AddPools or AddCastle sets them.
    game::ObjectPoolManager* pools = nullptr;
    game::PlayerCastle* castle = nullptr;
    StillChassis* chassis = nullptr;
    game::PlayerCastleBody* body = nullptr;
    engine::Rigidbody* castleBody = nullptr;
    // One pair per hit on the castle, in order of arrival: the unscaled time, then the amount.
    std::vector<std::pair<float, float>> castleHits;

    // Without a castle the castle, chassis and body pointers stay null, so PlaceCastle may not be
    // called until AddCastle has run.
    explicit UnitWorld(bool withCastle = true, bool kinematicCastle = true) {
        engine::NavMeshBuildInput floor;
        // A box 1 high centred at y = -0.5 has its top at y = 0, so units and points placed at
        // height 0 stand on the floor. It reaches 60 units from the origin on x and z.
        floor.AddBox({0, -0.5f, 0}, {120, 1, 120}, engine::Quaternion(1, 0, 0, 0), true);
        engine::NavMeshSystem* nav = world.engine().GetSystem<engine::NavMeshSystem>();
        // The floor collider below is for rays; the mesh stays the one built here.
        nav->autoBuild = false;
        nav->Build(floor);
        engine::GameObject* ground = world.Create("Ground");
        // Same centre and size as the navmesh box, so rays hit the ground at the height the agents
        // walk on.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {120, 1, 120};
        engine::GameObject* s = world.Create("Sound");
        // Off until its audio source is assigned, so the sound manager wakes with the source in
        // place.
        s->SetActive(false);
        auto* source = s->AddComponent<engine::AudioSource>();
        s->AddComponent<game::SoundManager>()->_AudioSource = engine::Ref<engine::AudioSource>(source);
        s->SetActive(true);
        if (withCastle) AddCastle(kinematicCastle);
    }

    // A dynamic castle floats without gravity, so a test can give it a velocity.
    void AddCastle(bool kinematic = true) {
        engine::GameObject* go = world.Create("PlayerCastle");
        castle = go->AddComponent<game::PlayerCastle>();
        engine::GameObject* c = world.Create("Chassis", go->transform());
        // Far past the floor's edge at 60, and past the 45 at which a herd falls asleep, so no
        // group wakes until a test brings the castle closer.
        c->transform()->SetPosition({0, 0, 500});
        chassis = c->AddComponent<StillChassis>();
        castleBody = c->AddComponent<engine::Rigidbody>();
        castleBody->isKinematic = kinematic;
        castleBody->useGravity = false;
        chassis->castleRigidbody = castleBody;
        auto* entity = c->AddComponent<game::BasicEntity>();
        // Both are set together, so the castle starts at its full lives.
        entity->lives = entity->maxLives = 1000.0f;
        auto* box = c->AddComponent<engine::BoxCollider>();
        box->size = {2, 2, 2};
        // Centre 1 with height 2 makes the box span 0 to 2 above the chassis, resting on the floor
        // instead of sinking into it.
        box->center = {0, 1, 0};
        entity->_collider = box;
        chassis->basicEntity = entity;
        castle->currentChassis = chassis;
        engine::GameObject* b = world.Create("Body", c->transform());
        body = b->AddComponent<game::PlayerCastleBody>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* point = world.Create("Atak" + std::to_string(i), b->transform());
            // Centres the row on the body: x is -1.5, -0.5, 0.5 and 1.5, all at height 1.
            point->transform()->SetLocalPosition({float(i) - 1.5f, 1, 0});
            body->atakPoints.emplace_back(point);
        }
        castle->castleBody = body;
        // The handler keeps this pointer, so the UnitWorld must stay at the same address once it
        // has a castle; a moved or copied one would have its hits recorded in the old object.
        castle->OnDamage.Add([this](float amount, game::TypeDamage) { castleHits.emplace_back(Now(), amount); });
    }

    // Pools of the given kinds, built and ready before this returns.
    void AddPools(std::vector<PoolSpec> specs) {
        engine::GameObject* go = world.Create("Pools");
        // The table is filled while the manager is off, as it starts building from poolConfigs
        // when switched on.
        go->SetActive(false);
        pools = go->AddComponent<game::ObjectPoolManager>();
        for (PoolSpec& spec : specs) {
            game::PoolConfig c;
            c.type = spec.type;
            // Moves the template out of the by-value table; the size fields read below are
            // untouched by that.
            c.prefab = std::move(spec.prefab);
            c.initialSize = spec.size;
            c.maxSize = spec.most;
            // Growth is allowed only if the ceiling lies above the starting size: 6 and 100 give
            // true, 3 and 3 give false.
            c.expandable = spec.most > spec.size;
            c.autoExpand = spec.most > spec.size;
            pools->poolConfigs.push_back(c);
        }
        go->SetActive(true);
        // Pools are built over frames, not within the switch-on, so a few must pass before anyone
        // draws from them.
        world.Frames(4);
    }

    // Unscaled, so delays measured with it do not depend on the time scale.
    static float Now() { return engine::Time::unscaledTime(); }

    // Moves the chassis and whatever hangs under it, and leaves the PlayerCastle root where it is.
    // The castle jumps there without passing the points between.
    void PlaceCastle(const Vector3& at) { chassis->transform()->SetPosition(at); }

    void Run(float seconds) { world.Seconds(seconds); }

    // A unit made from a template in the scene (not pooled), switched on, at a place.
    template <typename Unit>
    Unit* Make(const engine::Prefab& prefab, const Vector3& at = {}) {
        // The unit already exists when its position is set, so code that runs while it is being
        // created does not see the final place. The result is null if the template has no such
        // component on its root.
        engine::GameObject* go = engine::Instantiate(prefab);
        go->transform()->SetPosition(at);
        return go->GetComponent<Unit>();
    }

    // A slot's two points where a group would make them.
    std::pair<engine::Transform*, engine::Transform*> SlotPoints(const Vector3& home) {
        // Fresh objects on each call, so units never share points. Only the start point is put at
        // home; the move point is left where it was created.
        engine::Transform* start = world.Create("Start")->transform();
        start->SetPosition(home);
        engine::Transform* move = world.Create("Move")->transform();
        return {start, move};
    }

    // A flee unit bound to a slot of no group at home.
    template <typename Unit>
    Unit* Placed(const engine::Prefab& prefab, const Vector3& home) {
        // Created at home and then bound to a start point at the same spot, so the unit begins
        // with no way to walk back. The null group means nobody refills its slot.
        Unit* unit = Make<Unit>(prefab, home);
        auto [start, move] = SlotPoints(home);
        unit->SetStartPosition(nullptr, start, move, 0);
        return unit;
    }

    // How many one-shots of a clip have played.
    int Played(const std::string& clip) {
        int n = 0;
        // Counts over everything recorded so far in this engine, so a test interested in one
        // action should compare the numbers before and after it. Sounds played other than as
        // one-shots are left out.
        for (const auto& e : engine::RecordingAudioBackend::Of(world.engine())->events())
            n += e.kind == engine::AudioEvent::Kind::OneShot && e.clipName == clip;
        return n;
    }

    // Dereferences the lookup directly, so AddPools must have run with this kind before the call.
    game::PoolData& Pool(game::PoolableType type) { return *pools->Pool(type); }
};

}  // namespace unittest
