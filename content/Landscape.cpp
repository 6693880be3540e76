/*
 * Builds the playing field from primitive shapes at fixed places, so each call gives the same
 * layout. Shape makes only the visible object; Block, Tree and BuildLandscape add a collider and a
 * navigation source where something must stop the castle or carry it. Those boxes are in the
 * object's local space, so the scale set in Shape stretches them along with the mesh. An object's
 * look, its collider and its navigation box have to be changed together, or paths and contacts no
 * longer match what is seen.
 */
#include "content/Landscape.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Sets the ground's scale and the place of the walls, so the field can be resized here; the
// scattered obstacles keep their own fixed positions.
constexpr float kGroundSize = 160.0f;
// The far plane lies 0.05 below the ground, so the two do not flicker where they overlap.
constexpr float kFarFieldsSize = 600.0f;
constexpr float kWallThickness = 1.0f;
constexpr float kWallHeight = 1.5f;

// Adds no collider or navigation source: used alone, it gives something that can be driven
// through. The yaw is in degrees about the vertical axis.
GameObject* Shape(engine::Engine& engine, const char* name, PrimitiveType type, const Vector3& position,
                  const Vector3& scale, const engine::Color& color, float yaw = 0.0f) {
    GameObject* go = engine.CreateGameObject(name);
    go->transform()->SetPositionAndRotation(position, engine::Euler(0, yaw, 0));
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type), engine::Material::Create(name, color));
    return go;
}

// A box that stops the castle and that paths go around.
void Block(engine::Engine& engine, const char* name, const Vector3& footprint, const Vector3& at, float height,
           const engine::Color& color, float yaw = 0.0f) {
    // The given point is the middle of the underside, so the cube is raised by half its height.
    // The y of the footprint is ignored. The barn roof, at 3.5 with height 0.6, spans 3.5 to 4.1
    // and rests on the 3.5 high barn.
    GameObject* go = Shape(engine, name, PrimitiveType::Cube, at + Vector3(0, height * 0.5f, 0),
                           {footprint.x, height, footprint.z}, color, yaw);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<engine::NavMeshSource>()->SetBox(Vector3(0.0f), Vector3(1.0f),
                                                      engine::NavMeshSource::Kind::Obstacle);
}

// The cylinder mesh is 2 units tall, so a scale of height / 4 gives a trunk of half the height.
// For height 6 the trunk spans 0 to 3 and the crown 2.7 to 5.7, overlapping so no gap shows.
void Tree(engine::Engine& engine, const Vector3& at, float height) {
    GameObject* trunk = Shape(engine, "Tree Trunk", PrimitiveType::Cylinder, at + Vector3(0, height * 0.25f, 0),
                              {0.5f, height * 0.25f, 0.5f}, {0.4f, 0.26f, 0.13f, 1});
    trunk->AddComponent<engine::CapsuleCollider>();
    trunk->AddComponent<engine::NavMeshSource>()->SetBox(Vector3(0.0f), {1.0f, 2.0f, 1.0f},
                                                         engine::NavMeshSource::Kind::Obstacle);
    // The crown has no collider, so only the trunk blocks driving and paths.
    Shape(engine, "Tree Crown", PrimitiveType::Sphere, at + Vector3(0, height * 0.7f, 0),
          {height * 0.45f, height * 0.5f, height * 0.45f}, {0.13f, 0.5f, 0.18f, 1});
}

}  // namespace

void BuildLandscape(engine::Engine& engine) {
    // The plane mesh is 10 units across; the collider's top is the plane.
    GameObject* ground = Shape(engine, kGroundName, PrimitiveType::Plane, Vector3(0.0f),
                               {kGroundSize / 10.0f, 1.0f, kGroundSize / 10.0f}, {0.35f, 0.55f, 0.3f, 1});
    auto* groundCollider = ground->AddComponent<engine::BoxCollider>();
    // Spans -0.1 to 0 in height. The navigation box below repeats the same numbers, so paths run
    // on the surface that carries the castle.
    groundCollider->center = {0, -0.05f, 0};
    groundCollider->size = {10.0f, 0.1f, 10.0f};
    ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.05f, 0}, {10.0f, 0.1f, 10.0f},
                                                          engine::NavMeshSource::Kind::Walkable);

    // Beyond the wall the land goes on to the horizon for the eye only, so a camera behind a
    // castle at the wall looks at fields, not at the sky under the world.
    Shape(engine, "Far Fields", PrimitiveType::Plane, Vector3(0.0f, -0.05f, 0.0f),
          {kFarFieldsSize / 10.0f, 1.0f, kFarFieldsSize / 10.0f}, {0.32f, 0.5f, 0.28f, 1});

    // A low wall round the edge: past it there is no ground, and a castle driven off would fall for
    // ever, neither dead nor able to come back.
    const float edge = kGroundSize * 0.5f - kWallThickness * 0.5f;
    const engine::Color wall{0.55f, 0.52f, 0.48f, 1};
    // The wall centres lie at 80 - 0.5 = 79.5, which puts the outer faces flush with the ground's
    // edge at 80. The walls run the full length and overlap in the corners, leaving no opening.
    Block(engine, kFieldWallName, {kGroundSize, 0, kWallThickness}, {0, 0, edge}, kWallHeight, wall);
    Block(engine, kFieldWallName, {kGroundSize, 0, kWallThickness}, {0, 0, -edge}, kWallHeight, wall);
    Block(engine, kFieldWallName, {kWallThickness, 0, kGroundSize}, {edge, 0, 0}, kWallHeight, wall);
    Block(engine, kFieldWallName, {kWallThickness, 0, kGroundSize}, {-edge, 0, 0}, kWallHeight, wall);

    Block(engine, "Grey Rock", {3.0f, 0, 2.5f}, {11, 0, 14}, 2.0f, {0.5f, 0.5f, 0.52f, 1}, 20.0f);
    Block(engine, "Dark Rock", {2.0f, 0, 2.0f}, {-9, 0, 22}, 1.4f, {0.28f, 0.28f, 0.3f, 1}, -35.0f);
    Block(engine, "Barn", {6.0f, 0, 4.0f}, {-16, 0, 6}, 3.5f, {0.55f, 0.18f, 0.12f, 1}, 10.0f);
    // Shares the barn's position and yaw; move or turn both together.
    Block(engine, "Barn Roof", {6.4f, 0, 2.0f}, {-16, 3.5f, 6}, 0.6f, {0.2f, 0.2f, 0.22f, 1}, 10.0f);
    Block(engine, "Fence", {9.0f, 0, 0.3f}, {16, 0, -6}, 1.0f, {0.75f, 0.65f, 0.45f, 1}, 75.0f);
    Block(engine, "Blue Crate", {1.5f, 0, 1.5f}, {4, 0, 38}, 1.5f, {0.15f, 0.35f, 0.85f, 1}, 45.0f);
    Block(engine, "Well", {2.0f, 0, 2.0f}, {-5, 0, 48}, 1.0f, {0.65f, 0.62f, 0.58f, 1});

    GameObject* hay =
        Shape(engine, "Hay Bale", PrimitiveType::Cylinder, {14, 0.9f, 30}, {1.8f, 0.9f, 1.8f}, {0.9f, 0.8f, 0.3f, 1});
    hay->AddComponent<engine::CapsuleCollider>();
    hay->AddComponent<engine::NavMeshSource>()->SetBox(Vector3(0.0f), {1.0f, 2.0f, 1.0f},
                                                       engine::NavMeshSource::Kind::Obstacle);
    // A diameter of 2.4 with the centre at 1.2 makes it just touch the ground. Its navigation box
    // is the cube around the sphere, so paths keep a little wider of it than the collider demands.
    GameObject* boulder =
        Shape(engine, "Boulder", PrimitiveType::Sphere, {-20, 1.2f, 30}, Vector3(2.4f), {0.6f, 0.55f, 0.5f, 1});
    boulder->AddComponent<engine::SphereCollider>();
    boulder->AddComponent<engine::NavMeshSource>()->SetBox(Vector3(0.0f), Vector3(1.0f),
                                                           engine::NavMeshSource::Kind::Obstacle);

    Tree(engine, {-7, 0, 12}, 5.0f);
    Tree(engine, {8, 0, 24}, 6.0f);
    Tree(engine, {20, 0, 12}, 4.5f);
    Tree(engine, {-25, 0, 18}, 6.5f);
    Tree(engine, {26, 0, 36}, 5.5f);
}

}  // namespace content
