/*
 * Lays out a scene's units from fixed positions, headings and counts. BuildUnitGroups runs the
 * helpers in turn: Herd, Pack and Squad start from Placed, which gives them a positioned object on
 * the trigger layer, and then add a group controller and configure it. What they leave in the
 * scene is a controller with its settings, without a unit figure. Older sheep take another path,
 * since they are instantiated straight from their template.
 */
#include "content/units/UnitGroups.h"

#include <string>

#include "content/Layers.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/units/ArcherGroupController.h"
#include "game/units/GroupAlienController.h"
#include "game/units/GroupController.h"
#include "game/units/units/SheepEnemy.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using game::FormationType;
using game::PoolableType;

GameObject* Placed(engine::Engine& engine, const std::string& name, const Vector3& at, float yaw) {
    GameObject* go = engine.CreateGameObject(name);
    go->transform()->SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
    // Group volumes keep out of the drive rays and the weapons' scans.
    go->SetLayer(kTriggerLayer);
    return go;
}

void Herd(engine::Engine& engine, const Vector3& at, float yaw, PoolableType kind, int size, FormationType layout) {
    // The kind decides the object's name as well as what the controller is told to field; both
    // sorts of herd share one controller type.
    auto* herd = Placed(engine, kind == PoolableType::Peasant ? "Villagers" : "Herd", at, yaw)
                     ->AddComponent<game::GroupController>();
    herd->typeObject = kind;
    herd->groupSize = size;
    herd->formationType = layout;
    herd->formationSpacing = 2.5f;
    herd->recoverySpeed = 20.0f;
}

void Pack(engine::Engine& engine, const Vector3& at, float yaw, PoolableType kind, int size, FormationType layout) {
    GameObject* go = Placed(engine, "Alien Pack", at, yaw);
    auto* volume = go->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 13.0f;
    auto* pack = go->AddComponent<game::GroupAlienController>();
    pack->typeObject = kind;
    pack->groupSize = size;
    pack->formationType = layout;
    pack->formationSpacing = 2.2f;
    pack->recoverySpeed = 30.0f;
    // Comes last, once the size, layout and spacing above are in place for the formation.
    pack->CalculateFormation();
}

void Squad(engine::Engine& engine, const Vector3& at, float yaw, int size) {
    auto* squad = Placed(engine, "Archer Squad", at, yaw)->AddComponent<game::ArcherGroupController>();
    squad->groupSize = size;
    squad->formationType = FormationType::Line;
    squad->formationSpacing = 2.5f;
    squad->CalculateFormation();
}

void OlderSheep(engine::Engine& engine, const Vector3& at) {
    GameObject* go = engine::Instantiate(OlderSheepTemplate());
    go->transform()->SetPosition(at);
    // The template leaves the home position unset because it doesn't know where the sheep will
    // stand, so it is given here along with the position.
    go->GetComponent<game::SheepEnemy>()->startPosition = at;
}

}  // namespace

void BuildUnitGroups(engine::Engine& engine) {
    // Villagers stand near a herd and share its heading: this first pair is 4 by 5 units apart,
    // about 6.4.
    Herd(engine, {22, 0, 2}, -60.0f, PoolableType::Sheep, 5, FormationType::VShape);
    Herd(engine, {26, 0, -3}, -60.0f, PoolableType::Peasant, 2, FormationType::Line);
    Herd(engine, {-28, 0, 40}, 30.0f, PoolableType::Sheep, 6, FormationType::Circle);
    Herd(engine, {-33, 0, 45}, 30.0f, PoolableType::Peasant, 1, FormationType::Line);
    Herd(engine, {12, 0, 52}, 180.0f, PoolableType::Sheep, 5, FormationType::Wedge);

    // The counts fit the initial pool sizes in AddUnitPools. Sheep need 5 + 6 + 5 = 16 of 24,
    // peasants 3 of 8, archers 8 of 10, and each alien pack at most 5 of 6. Raising a count here
    // may call for a larger pool there.
    Pack(engine, {-6, 0, -30}, 10.0f, PoolableType::Alien_Red, 5, FormationType::VShape);
    Pack(engine, {42, 0, 48}, 200.0f, PoolableType::Alien_Violet, 5, FormationType::Circle);
    Pack(engine, {-12, 0, 72}, 180.0f, PoolableType::Alien_Black, 4, FormationType::Wedge);

    Squad(engine, {36, 0, -30}, -40.0f, 4);
    Squad(engine, {-46, 0, 62}, 140.0f, 4);

    for (const Vector3& at : {Vector3{10, 0, -20}, Vector3{14, 0, -24}, Vector3{-22, 0, -32}}) OlderSheep(engine, at);
}

}  // namespace content
