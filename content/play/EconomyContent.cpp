/*
 * Creates the field's plants, shooting targets, bank and delivery area as game objects, and equips
 * a castle body or tank that the caller hands in. BuildEconomy drives the field part through small
 * builders, each joining a game component to its collider and coloured primitives. Pickups come
 * from the object pools instead, so a listener on the pool manager places them later. That manager
 * must exist before BuildEconomy runs.
 */
#include "content/play/EconomyContent.h"

#include <string>

#include "content/GameSounds.h"
#include "content/Layers.h"
#include "content/hud/HealthBars.h"
#include "content/hud/StatusWidgets.h"
#include "content/play/RecoveryContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/absorb/MagneticZone.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/bank/ResourceCollectionArea.h"
#include "game/castle/bank/ResourceCollectionPoint.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/Plants.h"
#include "game/castle/entity/Resource.h"
#include "game/castle/entity/TestTarget.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The mesh goes on a child, so its scale and offset shape the look alone and leave the parent's
// collider as it is. Callers that need the renderer for _meshRenderer keep the result; decorative
// parts drop it.
engine::MeshRenderer* Model(GameObject& parent, const char* name, PrimitiveType type, const Vector3& at,
                            const Vector3& scale, const engine::Color& color) {
    GameObject* go = parent.AddChild(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    return go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type), engine::Material::Create(name, color));
}

// The plant is returned so that the caller can attach regrowth, which only the row of plants gets.
game::Plants* Plant(engine::Engine& engine, const Vector3& at, int gold) {
    GameObject* go = engine.CreateGameObject("Plant");
    go->SetLayer(kEnemyLayer);
    go->transform()->SetPosition(at);
    auto* plant = go->AddComponent<game::Plants>();
    plant->level = 1;
    plant->isGetEatCoin = true;
    plant->resourceContent = game::CurrencyCost(gold, 0, 0);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    // Radius and centre height are both 0.6, so the sphere spans 0 to 1.2 and rests on the plant's
    // origin. Change them together.
    collider->radius = 0.6f;
    collider->center = {0, 0.6f, 0};
    plant->_collider = collider;
    Model(*go, "Stem", PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.15f, 0.35f, 0.15f}, {0.3f, 0.5f, 0.15f, 1});
    plant->_meshRenderer =
        Model(*go, "Leaves", PrimitiveType::Sphere, {0, 0.9f, 0}, {0.8f, 0.6f, 0.8f}, {0.2f, 0.75f, 0.25f, 1});
    plant->_soundEat = Sounds().hit;
    return plant;
}

void Target(engine::Engine& engine, const Vector3& at, int gold, int rubies) {
    GameObject* go = engine.CreateGameObject("Test Target");
    go->SetLayer(kEnemyLayer);
    go->transform()->SetPosition(at);
    auto* target = go->AddComponent<game::TestTarget>();
    // Too big to absorb: it has to be shot, and drops its reward as pickups.
    target->level = 10;
    target->lives = target->maxLives = 60.0f;
    target->resourceContent = game::CurrencyCost(gold, rubies, 0);
    target->weightInTank = 1;
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // Centre 0.75 with height 1.5 puts the box between 0 and 1.5 above the origin. The Dummy model
    // repeats these numbers, so change both to keep the hit shape and the visible one alike.
    collider->center = {0, 0.75f, 0};
    collider->size = {1.0f, 1.5f, 1.0f};
    target->_collider = collider;
    target->_meshRenderer =
        Model(*go, "Dummy", PrimitiveType::Cube, {0, 0.75f, 0}, {1.0f, 1.5f, 1.0f}, {0.85f, 0.55f, 0.3f, 1});
    target->targetCenterPoint = go->transform();
    AddOwnLivesBar(*go, *target, 2.1f, 1.4f);
}

void Bank(engine::Engine& engine, const Vector3& at) {
    GameObject* go = engine.CreateGameObject(kCollectionPointName);
    go->SetLayer(kTriggerLayer);
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // This is a trigger, and Model adds no colliders, so nothing built here blocks a castle
    // driving onto the pad.
    collider->isTrigger = true;
    collider->center = {0, 1.0f, 0};
    collider->size = {4.0f, 2.0f, 4.0f};
    Model(*go, "Bank Pad", PrimitiveType::Cylinder, {0, 0.02f, 0}, {4.0f, 0.02f, 4.0f}, {1.0f, 0.8f, 0.2f, 1});
    Model(*go, "Bank Chest", PrimitiveType::Cube, {0, 0.4f, 0}, {1.2f, 0.8f, 0.8f}, {0.45f, 0.28f, 0.12f, 1});
    auto* point = go->AddComponent<game::ResourceCollectionPoint>();
    point->_sound = Sounds().update;
    // The points come straight down from 3 to 0.6, with no sideways shift, to end at the chest.
    point->pathPoints = {{0, 3, 0}, {0, 2, 0}, {0, 0.6f, 0}};
}

void DeliveryArea(engine::Engine& engine, const Vector3& at) {
    GameObject* go = engine.CreateGameObject(kDeliveryAreaName);
    go->SetLayer(kTriggerLayer);
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    collider->center = {0, 1.0f, 0};
    collider->size = {5.0f, 2.0f, 5.0f};
    Model(*go, "Delivery Pad", PrimitiveType::Cylinder, {0, 0.02f, 0}, {5.0f, 0.02f, 5.0f}, {0.3f, 0.6f, 1.0f, 1});
    Model(*go, "Delivery Tower", PrimitiveType::Cylinder, {0, 1.5f, 2.0f}, {1.0f, 1.5f, 1.0f}, {0.6f, 0.6f, 0.7f, 1});
    // The landing point hangs from the area, not the tower, so the tower's scale does not distort
    // its offset. It repeats the tower's z of 2, so move both together.
    GameObject* landing = go->AddChild("Landing");
    landing->transform()->SetLocalPosition({0, 3.2f, 2.0f});
    auto* area = go->AddComponent<game::ResourceCollectionArea>();
    // One crop of plants is not enough: 4 x 3 gold from the row and 8 x 2 from the clumps make 28.
    area->ResourcesNeeded = game::CurrencyCost(30, 0, 0);
    area->AnimationPoint = landing->transform();
    area->_sound = Sounds().update;
    AddGoalLabel(engine, *area, {0, 3.6f, 0});
}

// Runs from the listener that BuildEconomy registers. At 5 per pickup the table gives 15 gold, 5
// rubies and 5 diamonds.
void ScatterPickups() {
    game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
    if (!pools) return;
    const struct {
        game::PoolableType type;
        game::ResourceType currency;
        Vector3 at;
    } kPickups[] = {
        {game::PoolableType::Gold, game::ResourceType::Gold, {2.5f, 0.4f, 17}},
        {game::PoolableType::Gold, game::ResourceType::Gold, {-2.5f, 0.4f, 19}},
        {game::PoolableType::Gold, game::ResourceType::Gold, {6, 0.4f, 20}},
        {game::PoolableType::Rubies, game::ResourceType::Rubies, {-3, 0.4f, 26}},
        {game::PoolableType::Diamonds, game::ResourceType::Diamonds, {-4.5f, 0.4f, 27}},
    };
    for (const auto& p : kPickups) {
        game::Resource* coin = pools->Get<game::Resource>(p.type);
        if (!coin) continue;
        // A pooled object may carry values from an earlier use. The reset comes first so that it
        // cannot wipe the content and weight set after it.
        coin->SetResourceReset();
        coin->SetResourceContent(p.currency, 5);
        coin->SetWeightInTank(1);
        coin->transform()->SetPosition(p.at);
    }
}

}  // namespace

void BuildEconomy(engine::Engine& engine) {
    // A row of plants straight ahead of the spawn point, and clumps about the field.
    // The row regrows on timers that outlast closing the game. Only plants on the way to the bank
    // regrow: the pickups a shot plant drops elsewhere would pile up with every regrowth.
    const float rowRegrowth[] = {40.0f, 40.0f, 90.0f, 90.0f};
    // The plants stand at z = 5, 7, 9 and 11. The index also picks the regrowth time, so
    // rowRegrowth needs an entry for each turn of the loop.
    for (int i = 0; i < 4; ++i)
        AddRegrowth(engine, *Plant(engine, {0.0f, 0.0f, 5.0f + 2.0f * float(i)}, 3), rowRegrowth[i], true);
    for (const Vector3& at : {Vector3{-5, 0, 8}, Vector3{-6, 0, 9.5f}, Vector3{6, 0, 6}, Vector3{7.5f, 0, 7},
                              Vector3{-12, 0, 14}, Vector3{12, 0, 18}, Vector3{2, 0, 30}, Vector3{-2, 0, 32}})
        Plant(engine, at, 2);
    Target(engine, {-4, 0, 16}, 10, 2);
    Target(engine, {5, 0, 14}, 10, 0);
    // Straight on past the plants, so a run that only throttles banks what it absorbed.
    Bank(engine, {0, 0, 26});
    DeliveryArea(engine, {-14, 0, -12});

    GameObject* scatter = engine.CreateGameObject("Reward Pickups");
    // Placing pickups needs filled pools, hence the wait for the event. With no manager at this
    // moment nothing is registered and no pickups appear.
    if (game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance)
        pools->PoolIsInitialized.Add(scatter, [] { ScatterPickups(); });
}

// The creature zone is built first because the coin zone points at it. With scale 2 the shared
// points sit at heights 6 and 2.4, and the radii are 4 and 6.
void AddAbsorbingZones(GameObject& body, game::PlayerCastleBody& castleBody, float scale) {
    GameObject* middle = body.AddChild("Absorb Middle");
    middle->transform()->SetLocalPosition({0, 3.0f * scale, 0});
    GameObject* end = body.AddChild("Absorb End");
    end->transform()->SetLocalPosition({0, 1.2f * scale, 0});

    GameObject* creatures = body.AddChild("Magnetic Zone");
    creatures->SetLayer(kTriggerLayer);
    auto* creatureTrigger = creatures->AddComponent<engine::SphereCollider>();
    creatureTrigger->isTrigger = true;
    creatureTrigger->radius = 2.0f * scale;
    auto* creatureZone = creatures->AddComponent<game::MagneticZone>();
    creatureZone->_point_middle = middle->transform();
    creatureZone->_point_end = end->transform();
    creatureZone->useScale = true;
    creatureZone->circleTween_Duration = 1.2f;
    // The first three points trace half a ring of radius 1.2. The last drop is the distance from
    // middle to end, 1.2 - 3.0 = -1.8 times scale, so it must follow any change to those heights.
    creatureZone->pathPoints = {{1.2f, 0.4f, 0}, {0, 0.8f, 1.2f}, {-1.2f, 0.4f, 0}, {0, -1.8f * scale, 0}};

    GameObject* coins = body.AddChild("Magnetic Zone Coin");
    coins->SetLayer(kTriggerLayer);
    auto* coinTrigger = coins->AddComponent<engine::SphereCollider>();
    coinTrigger->isTrigger = true;
    coinTrigger->radius = 3.0f * scale;
    auto* coinZone = coins->AddComponent<game::MagneticZone>();
    coinZone->isCoinAnimation = true;
    coinZone->magneticZone = creatureZone;
    coinZone->_point_middle = middle->transform();
    coinZone->_point_end = end->transform();

    castleBody.magneticZoneEnemy = creatureZone;
    castleBody.magneticZoneCoin = coinZone;
}

void ConfigureTank(game::ResourceAssemblyVisualizer& tank) {
    tank.gold = engine::Prefab("Tank Gold", [](GameObject& root) {
        root.transform()->SetLocalScale({0.35f, 0.06f, 0.35f});
        root.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(PrimitiveType::Cylinder),
                                                engine::Material::Create("Tank Gold", {1.0f, 0.8f, 0.15f, 1}));
    });
    // This step goes with the piece's 0.06 thickness scale; altering one alone makes the pieces
    // overlap or drift apart.
    tank.y_shift = {0, 0.13f, 0};
}

}  // namespace content
