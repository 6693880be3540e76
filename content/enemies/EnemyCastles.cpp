/*
 * Assembles the four kinds of enemy castle and sets out their spawners in the world.
 * BuildEnemyCastles gives each placement a spawner, a catalogue of body, chassis and archers, a
 * castle prefab and a spawn point, and lists the spawner as a wave on a single EnemyCastleStart.
 * That component counts the time played and sets off each wave once when its time comes. The
 * prefab carries the steering for its kind and an EnemyArmament, which mounts the weapons on the
 * castle in Start. One table of looks, indexed by kind, feeds names, colours, lives, speed and
 * rewards to all these steps.
 */
#include "content/enemies/EnemyCastles.h"

#include <array>

#include "content/CastleTemplates.h"
#include "content/GameSounds.h"
#include "content/Layers.h"
#include "content/catalogue/CrewModules.h"
#include "content/catalogue/ModelParts.h"
#include "content/catalogue/WeaponModules.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/chassis/ChassisArcherTower.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/chassis/WheelsChassis.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/EnemyCastleBody.h"
#include "game/castle/enemy/EnemyCastle_ArcherTower.h"
#include "game/castle/enemy/EnemyCastle_Bell.h"
#include "game/castle/enemy/EnemyCastle_Bell_Nav.h"
#include "game/castle/enemy/EnemyCastle_House.h"
#include "game/castle/enemy/SpawnEnemyPoint.h"
#include "game/castle/entity/CastleEnemy.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/EnemySpawnController.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// What sets the kinds apart: colours, toughness, speed, reward and whether the player can eat it.
struct KindLook {
    // Goes into the names of the prefabs, records and scene objects, and is handed out by
    // EnemyKindName; as a string literal it stays valid for the whole run.
    const char* name;
    Color walls;
    Color roof;
    Color frame;
    float lives;
    // The castle's own speed. The agent it follows is given 2 more, and the tower's 0 keeps it in
    // place.
    float speed;
    int gold;
    int experience;
    // The chassis entity's level: the player castle must reach it to eat the castle.
    int entityLevel;
};

// Seconds of play before the chasing kinds come.
constexpr float kChasersAfter = 40.0f;

// A level no player castle reaches: that kind can be shot, not eaten.
constexpr int kNotEdible = 99;

const KindLook& Look(EnemyKind kind) {
    // The rows must stand in the order of the EnemyKind values, since the kind itself is the
    // index. A new kind needs its row here, in the right place.
    static const std::array<KindLook, 4> looks{{
        {"House", {0.85f, 0.78f, 0.6f, 1}, {0.7f, 0.2f, 0.15f, 1}, {0.4f, 0.3f, 0.2f, 1}, 40.0f, 7.0f, 15, 5, 1},
        {"Bell",
         {0.45f, 0.42f, 0.5f, 1},
         {0.8f, 0.6f, 0.2f, 1},
         {0.2f, 0.2f, 0.25f, 1},
         120.0f,
         6.0f,
         30,
         10,
         kNotEdible},
        {"BellNav",
         {0.35f, 0.4f, 0.55f, 1},
         {0.25f, 0.45f, 0.9f, 1},
         {0.15f, 0.2f, 0.3f, 1},
         120.0f,
         6.0f,
         30,
         10,
         kNotEdible},
        {"ArcherTower",
         {0.5f, 0.48f, 0.45f, 1},
         {0.3f, 0.15f, 0.1f, 1},
         {0.3f, 0.3f, 0.3f, 1},
         200.0f,
         0.0f,
         40,
         12,
         kNotEdible},
    }};
    // The index isn't checked, so a kind past the fourth row would read beyond the array.
    return looks[static_cast<size_t>(kind)];
}

// The top, captain, crew and stamina points follow the height of the body, while the front, rear
// and side mounts stay at fixed places whatever the kind.
void Mounts(GameObject& root, game::EnemyCastleBody& body, float top) {
    body.slot_Top = Empty(root, "Top", {0, top, 0});
    body.slot_Captain = Empty(root, "Captain", {0, top, -0.4f});
    body.slot_Crew = Empty(root, "Crew", {0, top, 0.4f});
    body.slot_Front = Empty(root, "Front", {0, 0.5f, 1.0f});
    body.slot_Rear = Empty(root, "Rear", {0, 0.5f, -1.0f});
    body.slot_Side_Left = Empty(root, "Side Left", {-0.9f, 0.8f, 0});
    body.slot_Side_Right = Empty(root, "Side Right", {0.9f, 0.8f, 0});
    body.slot_Centre = Empty(root, "Side", {0, 0.8f, 0});
    body.stamina_Point = Empty(root, "Stamina", {0, top + 0.8f, 0});
}

engine::Prefab BodyTemplate(EnemyKind kind) {
    return engine::Prefab(std::string("Enemy ") + Look(kind).name + " Body", [kind](GameObject& root) {
        const KindLook& look = Look(kind);
        // Each kind below sets its own height; this value would serve only a kind without a case.
        float top = 1.8f;
        switch (kind) {
            case EnemyKind::House: {
                Part(root, "Walls", PrimitiveType::Cube, {0, 0.7f, 0}, {1.6f, 1.4f, 1.8f}, look.walls);
                // Turned 45 degrees about z, the cube becomes a gable. Its 1.2 side has a diagonal
                // of about 1.7, just wider than the 1.6 walls, and its ridge reaches about 2.4
                // while the lower half is sunk in the walls.
                GameObject* roof =
                    Part(root, "Roof", PrimitiveType::Cube, {0, 1.55f, 0}, {1.2f, 1.2f, 1.9f}, look.roof);
                roof->transform()->SetLocalRotation(engine::Euler(0, 0, 45));
                Part(root, "Chimney", PrimitiveType::Cube, {0.45f, 2.1f, -0.4f}, {0.25f, 0.6f, 0.25f}, look.frame);
                Part(root, "Door", PrimitiveType::Cube, {0, 0.4f, 0.91f}, {0.4f, 0.8f, 0.05f}, look.frame);
                top = 2.3f;
                break;
            }
            case EnemyKind::Bell:
            case EnemyKind::BellNav: {
                Part(root, "Base", PrimitiveType::Cube, {0, 0.6f, 0}, {1.5f, 1.2f, 1.5f}, look.walls);
                Part(root, "Belfry", PrimitiveType::Cylinder, {0, 1.7f, 0}, {0.9f, 0.5f, 0.9f}, look.walls);
                Part(root, "Bell", PrimitiveType::Sphere, {0, 2.3f, 0}, {0.8f, 0.9f, 0.8f}, look.roof);
                top = 2.8f;
                break;
            }
            case EnemyKind::ArcherTower: {
                Part(root, "Tower", PrimitiveType::Cylinder, {0, 1.6f, 0}, {1.4f, 1.6f, 1.4f}, look.walls);
                for (int i = 0; i < 4; ++i) {
                    // Counts through the four corners: i of 0 and 1 give the front pair at x 0.5
                    // and -0.5, 2 and 3 the back pair.
                    const float x = i % 2 == 0 ? 0.5f : -0.5f, z = i < 2 ? 0.5f : -0.5f;
                    Part(root, "Merlon", PrimitiveType::Cube, {x, 3.35f, z}, {0.35f, 0.35f, 0.35f}, look.walls);
                }
                Part(root, "Banner", PrimitiveType::Cube, {0, 3.9f, 0}, {0.05f, 0.9f, 0.05f}, look.roof);
                // The rim of the tower, whose cylinder reaches from 0 to 3.2; mounts stand on the
                // rim between the merlons, not on top of them.
                top = 3.2f;
                break;
            }
        }
        auto* body = root.AddComponent<game::EnemyCastleBody>();
        // Comes last because the switch above decides the height.
        Mounts(root, *body, top);
    });
}

std::shared_ptr<game::CastleBodyDate> BodyLine(EnemyKind kind) {
    auto body = std::make_shared<game::CastleBodyDate>();
    const KindLook& look = Look(kind);
    body->name = std::string("Enemy") + look.name + "Body";
    // Enemies have a single body level, unlike a castle that grows.
    body->Bodys_Level.push_back(BodyTemplate(kind));
    // Both ends of each range are the same, so an enemy's speed and lives stay at the figures of
    // its kind.
    body->speed = {look.speed, look.speed, 1};
    body->lives = {look.lives, look.lives, 1};
    body->tank = {0.0f, 0.0f, 1};
    return body;
}

// The chassis entity: what the player's weapons hit and the player's zones eat; pays the reward.
game::CastleEnemy* EnemyEntity(GameObject& root, const KindLook& look, const Vector3& size) {
    // The box size comes from the caller because the wheeled castles and the tall tower differ in
    // shape; the reward comes from the kind's row.
    auto* entity = root.AddComponent<game::CastleEnemy>();
    entity->showHealthBar = true;
    entity->experiencePoints = look.experience;
    // Only the first currency is paid, with the row's gold; the other two are zero.
    entity->resourceContent = game::CurrencyCost(look.gold, 0, 0);
    entity->targetCenterPoint = Empty(root, "Aim", {0, 1.0f, 0})->transform();
    entity->_collider = AddTargetBox(root, kEnemyLayer, size);
    return entity;
}

engine::Prefab WheelsTemplate(EnemyKind kind, const std::weak_ptr<game::ChassisData>& record) {
    // The callback holds the record weakly because the record owns this template: a shared pointer
    // here would make a cycle, and neither would ever be freed. If the record is gone by the time
    // a castle is built, lock() gives null.
    return engine::Prefab(std::string("Enemy ") + Look(kind).name + " Wheels", [kind, record](GameObject& root) {
        const KindLook& look = Look(kind);
        const WheelsLook wheels{
            std::string(look.name) + " Wheels", look.frame, {0.1f, 0.1f, 0.1f, 1}, 0.0f, 0.05f, 0.0f};
        game::WheelsChassis* chassis = BuildWheelsChassis(root, wheels, 0, record.lock());
        // Replaces the level of the chassis with the one the player must reach: 1 for a house, 99
        // for the kinds that can't be eaten. The 0 passed to the builder is a separate matter and
        // stays the same for every kind.
        chassis->level = look.entityLevel;
        // Off the ground layer: the player's drive rays must not take this castle for ground.
        if (engine::SphereCollider* sphere = chassis->SphereCollider.Get())
            sphere->gameObject()->SetLayer(kEnemyCastleLayer);
        chassis->basicEntity = EnemyEntity(root, look, {1.9f, 2.4f, 2.5f});
    });
}

engine::Prefab TowerTemplate(const std::weak_ptr<game::ChassisData>& record) {
    return engine::Prefab("Enemy Tower Footing", [record](GameObject& root) {
        const KindLook& look = Look(EnemyKind::ArcherTower);
        // It never moves: a kinematic body, so the navmesh never bakes it in either.
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        // Spans from -0.65 to 0.05 in height, so most of it is sunk below the root and its top is
        // level with the body point set further down.
        GameObject* footing =
            Part(root, "Footing", PrimitiveType::Cylinder, {0, -0.3f, 0}, {1.8f, 0.35f, 1.8f}, look.frame);
        footing->SetLayer(kEnemyCastleLayer);
        auto* solid = footing->AddComponent<engine::BoxCollider>();
        // The size is in the footing's own scaled space: 2 high times 0.35 gives 0.7, the full
        // height of the cylinder, and 1 times 1.8 its width.
        solid->size = {1.0f, 2.0f, 1.0f};
        auto* chassis = root.AddComponent<game::ChassisArcherTower>();
        chassis->chassisData = record.lock();
        chassis->level = look.entityLevel;
        chassis->castleRigidbody = body;
        chassis->pointCastleBody = Empty(root, "Body Point", {0, 0.05f, 0})->transform();
        chassis->basicEntity = EnemyEntity(root, look, {1.8f, 4.0f, 1.8f});
    });
}

std::shared_ptr<game::ChassisData> ChassisLine(EnemyKind kind) {
    auto data = std::make_shared<game::ChassisData>();
    data->typeModule = game::TypeModule::Chassis;
    data->location = game::Location::Chassis;
    // The tower is listed as Wheels too, though its template has none, so this field can't be used
    // to tell the kinds apart.
    data->chassisType = game::ChassisType::Wheels;
    data->nameData = std::string("Enemy ") + Look(kind).name;
    // The record must exist before its template is made, as the template keeps a weak pointer back
    // to it.
    data->Chassis_Level.push_back(kind == EnemyKind::ArcherTower ? TowerTemplate(data) : WheelsTemplate(kind, data));
    return data;
}

// An enemy's version of a record: aimed at the player castle, and weaker and slower than the
// player's own, so a castle can hold out against a few of them.
std::shared_ptr<game::ModuleData> Enemy(std::shared_ptr<game::ModuleData> record, float damage, float cooldown) {
    // Overwrites the record it is given and returns the same one, so never pass a record the
    // player's castle also uses. Equal ends keep the figures from growing; charges and ability
    // values stay as the record had them.
    record->damage_Auto = {damage, damage, 1};
    record->cooldown_Auto = {cooldown, cooldown, 1};
    return record;
}

std::vector<std::shared_ptr<game::ModuleData>> Armament(EnemyKind kind) {
    switch (kind) {
        // A house has no modules of its own, yet it isn't harmless: the archers come with the
        // catalogue, which gives them to every kind.
        case EnemyKind::House: return {};
        case EnemyKind::Bell: return {Enemy(SideCannonsRecordFor(kEnemyAim), 4.0f, 5.0f)};
        // No mine layer: mines wait armed until something touches them, so an enemy laying them all
        // run long would strew the field.
        case EnemyKind::BellNav: return {Enemy(TopMortarRecordFor(kEnemyAim), 5.0f, 7.0f)};
        case EnemyKind::ArcherTower: return {Enemy(TopMortarRecordFor(kEnemyAim), 6.0f, 6.0f)};
    }
    // Reached only by a value outside the listed kinds, which then gets no weapons.
    return {};
}

// The path agent the steering kinds follow, on its own object under the castle's root.
GameObject* Agent(GameObject& root, float speed) {
    GameObject* point = Empty(root, "Agent", Vector3(0.0f));
    auto* agent = point->AddComponent<engine::PathAgent>();
    // Faster than the castle that follows, so the agent can keep ahead: 9 for a house that drives
    // at 7, 8 for a bell at 6.
    agent->maxSpeed = speed;
    agent->endReachedDistance = 1.0f;
    return point;
}

}  // namespace

const char* EnemyKindName(EnemyKind kind) { return Look(kind).name; }

void EnemyArmament::Start() {
    // Looks the castle up by its base class, so one component arms all four kinds. It has to sit
    // on the same object as the castle; without one there, nothing is mounted.
    game::CastleBase* castle = GetComponent<game::CastleBase>();
    if (!castle) return;
    // The records are shared by every castle of the prefab, but the upgrade data is made anew for
    // each module of each castle, so castles don't share that state. Null records are skipped.
    for (const std::shared_ptr<game::ModuleData>& record : modules)
        if (record) castle->AddModul(record, std::make_shared<game::UpgradeData_Module>(*record, -1));
}

void EnemyCastleStart::Update() {
    // Time spent in pause doesn't count, so the chasers still come after 40 seconds of real play.
    if (!game::CastleBase::IsPause) played += engine::Time::deltaTime();
    bool waiting = false;
    for (Wave& wave : waves) {
        if (wave.spawned) continue;
        // A wave with a delay of 0 passes this test on the very first Update, since 0 is not less
        // than 0; one set to 40 keeps the component waiting until then.
        if (played < wave.after) {
            waiting = true;
            continue;
        }
        // Marked before the spawner is tried and whether or not it still exists, so a wave fires
        // at most once and a lost spawner can't keep the component waiting for ever.
        wave.spawned = true;
        if (game::EnemySpawnController* spawner = wave.spawner.Get()) spawner->SpawnCastleEnemy();
    }
    // Nothing is left to wait for, so the component stops its own updates. A wave added after this
    // is noticed only if the component is enabled again.
    if (!waiting) SetEnabled(false);
}

std::shared_ptr<game::AllCastleFeatures> EnemyCatalogue(EnemyKind kind) {
    auto catalogue = std::make_shared<game::AllCastleFeatures>();
    catalogue->body_AllData = BodyLine(kind);
    catalogue->chassis_AllData = {ChassisLine(kind)};
    // Every kind carries archers, with lower damage and a fixed pause; the heavier weapons come
    // separately through EnemyArmament.
    catalogue->crew_AllData = {Enemy(CrewArchersRecordFor(kEnemyAim), 2.0f, 4.0f)};
    return catalogue;
}

engine::Prefab EnemyCastleTemplate(EnemyKind kind) {
    // Built once, outside the callback, and captured by it, so all castles made from this prefab
    // share the same weapon records.
    const std::vector<std::shared_ptr<game::ModuleData>> modules = Armament(kind);
    return engine::Prefab(std::string("Enemy ") + Look(kind).name, [kind, modules](GameObject& root) {
        // Used by the house and the bell, which follow an agent object; the other two kinds don't
        // have one.
        const float agentSpeed = Look(kind).speed + 2.0f;
        game::CastleBase* castle = nullptr;
        switch (kind) {
            case EnemyKind::House: {
                auto* house = root.AddComponent<game::EnemyCastle_House>();
                // The castle steers after this object while the setter on it gives the agent its
                // destination, so entityPoint and the setter must belong to the same agent.
                GameObject* agent = Agent(root, agentSpeed);
                house->entityPoint = agent->transform();
                house->aiDestinationSetter = agent->AddComponent<engine::DestinationSetter>();
                house->targetPoint = Empty(root, "Escape Point", Vector3(0.0f))->transform();
                // The leash keeps the agent within 9: nearer bands than the defaults, or the house only
                // ever creeps after it.
                house->steeringSettings = {.pursuitDistance = 2.5f, .stopDistance = 1.5f, .slowDownDistance = 4.0f};
                castle = house;
                break;
            }
            case EnemyKind::Bell: {
                auto* bell = root.AddComponent<game::EnemyCastle_Bell>();
                GameObject* agent = Agent(root, agentSpeed);
                bell->entityPoint = agent->transform();
                bell->aiDestinationSetter = agent->AddComponent<engine::DestinationSetter>();
                // The agent waits 6 ahead: the castle drives at full speed until it is close behind.
                bell->steeringSettings = {.pursuitDistance = 4.0f, .stopDistance = 3.0f, .slowDownDistance = 5.0f};
                castle = bell;
                break;
            }
            case EnemyKind::BellNav: {
                auto* nav = root.AddComponent<game::EnemyCastle_Bell_Nav>();
                nav->seeker = root.AddComponent<engine::Seeker>();
                // Waypoints lie on the ground, the chassis a unit above it: a waypoint within 1
                // would never count as reached.
                nav->waypointReachedDistance = 2.5f;
                castle = nav;
                break;
            }
            case EnemyKind::ArcherTower: castle = root.AddComponent<game::EnemyCastle_ArcherTower>(); break;
        }
        // Every kind must set the castle pointer in the switch above; one without a case would
        // reach this line with null.
        castle->_soundOfDeath = Sounds().death;
        // The same object now holds the castle, which is what the armament looks for when it
        // starts.
        root.AddComponent<EnemyArmament>()->modules = modules;
    });
}

void BuildEnemyCastles(engine::Engine& engine) {
    struct Placement {
        EnemyKind kind;
        Vector3 at;
        float yaw;
        int size;
        game::FormationType layout;
        float spacing;
        // The chasers come once the player has had a while to look round.
        float after;
    };
    // Each row gives the kind, the place, the turn in degrees, the group's size, formation and
    // spacing, and the delay in seconds. The house row, for example, puts three houses in a wedge,
    // 4 apart, without delay.
    const Placement placements[] = {
        {EnemyKind::House, {22, 1, 20}, 0.0f, 3, game::FormationType::Wedge, 4.0f, 0.0f},
        {EnemyKind::ArcherTower, {-12, 1, 30}, 0.0f, 2, game::FormationType::Line, 7.0f, 0.0f},
        {EnemyKind::Bell, {-40, 1, -30}, 45.0f, 1, game::FormationType::Line, 6.0f, kChasersAfter},
        {EnemyKind::BellNav, {42, 1, -26}, -45.0f, 1, game::FormationType::Line, 6.0f, kChasersAfter},
    };
    // One starter serves all the placements, so it is made before the loop and gathers a wave from
    // each pass.
    auto* start = engine.CreateGameObject("Enemy Castles")->AddComponent<EnemyCastleStart>();
    for (const Placement& p : placements) {
        GameObject* go = engine.CreateGameObject(std::string("Enemy Spawner ") + Look(p.kind).name);
        auto* spawner = go->AddComponent<game::EnemySpawnController>();
        // Catalogue and prefab are made from the same kind; mixing them would put one kind's
        // behaviour on another's body and chassis.
        spawner->allEnemyCastleFeatures = EnemyCatalogue(p.kind);
        spawner->enemyCastlePrefab = EnemyCastleTemplate(p.kind);
        GameObject* pointObject = engine.CreateGameObject(std::string("Enemy Spawn Point ") + Look(p.kind).name);
        // The yaw turns the point about the vertical axis, so the two chasers, at 45 and -45
        // degrees, face in different directions.
        pointObject->transform()->SetPositionAndRotation(p.at, engine::Euler(0, p.yaw, 0));
        auto* point = pointObject->AddComponent<game::SpawnEnemyPoint>();
        point->groupSize = p.size;
        point->formationType = p.layout;
        point->formationSpacing = p.spacing;
        point->formationDepth = 0.0f;
        spawner->spawnEnemyPoint.emplace_back(point);
        // Nothing is spawned here: the wave only names the spawner and its delay, and
        // EnemyCastleStart sets it off during play.
        start->waves.push_back({spawner, p.after});
    }
}

}  // namespace content
