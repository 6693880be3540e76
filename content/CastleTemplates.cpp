/*
 * Builds the player's castle from primitive shapes and components, as separate prefabs for the
 * root, the keep and the wheeled chassis. Each prefab carries a lambda that fills the root object
 * it is given, and the small helpers at the top make its visible parts and its empty mounting
 * points. A wheeled chassis is made in order: the sphere drive, the visible frame and wheels, the
 * component that ties them together, then sound, entity and hit boxes. Levels come in counted from
 * zero and set both sizes and strengths.
 */
#include "content/CastleTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/GameSounds.h"
#include "content/Layers.h"
#include "content/hud/HealthBars.h"
#include "content/play/EconomyContent.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/chassis/WheelsChassis.h"
#include "game/castle/core/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/Player.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Adds a renderer and no collider, so these shapes are only seen; hits and driving depend on the
// colliders added separately. The scale sits on the part itself, so anything parented to it would
// be stretched too.
GameObject* Part(GameObject& parent, const char* name, PrimitiveType type, const Vector3& at, const Vector3& scale,
                 const engine::Color& color) {
    GameObject* go = parent.AddChild(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type), engine::Material::Create(name, color));
    return go;
}

// Keeps the default scale, so it can serve as a pivot or mount without distorting what is hung
// from it.
GameObject* Empty(GameObject& parent, const char* name, const Vector3& at) {
    GameObject* go = parent.AddChild(name);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A wheel that rolls about its local x axis: the turning object holds the tyre lying on its side.
GameObject* Wheel(GameObject& parent, const char* name, const Vector3& at, float diameter, const engine::Color& color) {
    GameObject* roll = Empty(parent, name, at);
    GameObject* tyre = Part(*roll, "Tyre", PrimitiveType::Cylinder, Vector3(0.0f), {diameter, 0.15f, diameter}, color);
    // The cylinder stands along y, and a quarter turn about z lays it along x, the axle. The turn
    // is kept on the child so that setting the parent's rotation to roll the wheel does not undo
    // it.
    tyre->transform()->SetLocalRotation(engine::Euler(0, 0, 90));
    return roll;
}

// Adds the same amount to each colour channel, stops at 1 and keeps alpha. The level 0 stone {0.9,
// 0.1, 0.1} with 0.1 added gives {1.0, 0.2, 0.2}.
engine::Color Brighter(const engine::Color& c, float amount) {
    return {std::min(1.0f, c.r + amount), std::min(1.0f, c.g + amount), std::min(1.0f, c.b + amount), c.a};
}

}  // namespace

// Makes two rigidbodies: one on the root for the frame, and one on a child for the rolling sphere.
// The returned pointers are what AddSphereDriveChassis needs, so this has to run first.
SphereDrive AddSphereDrive(GameObject& root) {
    // The frame's body: moved by the chassis after the sphere, so it needs no gravity of its own.
    SphereDrive drive;
    drive.body = root.AddComponent<engine::Rigidbody>();
    drive.body->useGravity = false;
    drive.body->mass = 5.0f;
    drive.body->angularDrag = 3.0f;

    // With its centre at -0.5 and a radius of 0.5, the sphere reaches from the root's origin down
    // to -1.0, so the origin rides one unit above flat ground.
    GameObject* sphereObject = Empty(root, "Drive Sphere", {0, -0.5f, 0});
    drive.sphere = sphereObject->AddComponent<engine::Rigidbody>();
    drive.sphere->SetMaxAngularVelocity(100.0f);
    drive.collider = sphereObject->AddComponent<engine::SphereCollider>();
    drive.collider->radius = 0.5f;
    return drive;
}

// Sets only what does not depend on a chassis's look; speed, acceleration, boost and wheels are
// left to the caller.
game::WheelsChassis* AddSphereDriveChassis(GameObject& root, const SphereDrive& drive, int level,
                                           const std::shared_ptr<game::ChassisData>& record,
                                           engine::Transform* bodyPoint) {
    auto* chassis = root.AddComponent<game::WheelsChassis>();
    chassis->chassisData = record;
    // Templates count levels from 0 and the component from 1, so template level 3 becomes chassis
    // level 4.
    chassis->level = level + 1;
    chassis->castleRigidbody = drive.body;
    chassis->rb_Dop = drive.sphere;
    chassis->SphereCollider = drive.collider;
    chassis->pointCastleBody = bodyPoint;
    chassis->drivableSurface = MaskOf(kGroundLayer);
    chassis->Downforce = 10.0f;
    // Both curves are flat between 0 and 1, so turning has factor 1.0 and friction 0.6 wherever
    // they are sampled in that range.
    chassis->turnCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    chassis->frictionCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.6f);
    return chassis;
}

game::WheelsChassis* BuildWheelsChassis(GameObject& root, const WheelsLook& look, int level,
                                        const std::shared_ptr<game::ChassisData>& record) {
    // Ten percent per level on the frame's width and length, but not its height: at level 3 the
    // factor is 1.3 and the deck measures 2.47 by 3.25.
    const float grow = 1.0f + 0.1f * float(level);
    const SphereDrive drive = AddSphereDrive(root);

    GameObject* frame = Empty(root, "Frame", Vector3(0.0f));
    Part(*frame, "Deck", PrimitiveType::Cube, {0, -0.15f, 0}, {1.9f * grow, 0.3f, 2.5f * grow}, look.frame);
    Part(*frame, "Bumper", PrimitiveType::Cube, {0, -0.2f, 1.3f * grow}, {1.6f * grow, 0.2f, 0.2f},
         Brighter(look.frame, 0.25f));
    // The wheels grow more slowly than the frame because their centres stay at -0.45. At level 3
    // the diameter is 1.05, so they reach down to -0.975, still just above the sphere's lowest
    // point at -1.0.
    const float wheelX = 1.05f * grow, wheelZ = 0.85f * grow, diameter = 0.9f + 0.05f * float(level);
    // Front wheels get two nested objects, an outer pivot and an inner one that rolls, so steering
    // and rolling are separate rotations. Rear wheels have the rolling object alone. The lists
    // given to the chassis hold the outer pivots in front and the rolling objects behind.
    GameObject* frontLeft = Empty(*frame, "Front Left", {-wheelX, -0.45f, wheelZ});
    GameObject* frontRight = Empty(*frame, "Front Right", {wheelX, -0.45f, wheelZ});
    Wheel(*frontLeft, "Roll", Vector3(0.0f), diameter, look.wheels);
    Wheel(*frontRight, "Roll", Vector3(0.0f), diameter, look.wheels);
    GameObject* rearLeft = Wheel(*frame, "Rear Left", {-wheelX, -0.45f, -wheelZ}, diameter, look.wheels);
    GameObject* rearRight = Wheel(*frame, "Rear Right", {wheelX, -0.45f, -wheelZ}, diameter, look.wheels);
    // Hung from the root and not from the frame, so tilting the frame, which is the chassis's
    // BodyMesh, does not move this point.
    GameObject* bodyPoint = Empty(root, "Body Point", {0, 0.05f, 0});

    auto* chassis = AddSphereDriveChassis(root, drive, level, record, bodyPoint->transform());
    chassis->TurnSpeed = look.turnSpeed;
    chassis->Acceleration = 20.0f;
    chassis->lerpInput = 10.0f;
    // One more per level: a look with a boost of 3 gives 6 at level 3. Turn speed and boost time
    // stay the same at all levels.
    chassis->boostPower = look.boostPower + float(level);
    chassis->maxBoostTime = look.maxBoostTime;
    chassis->BodyMesh = frame->transform();
    chassis->BodyTilt = 4.0f;
    chassis->FrontWheels = {frontLeft->transform(), frontRight->transform()};
    chassis->RearWheels = {rearLeft->transform(), rearRight->transform()};
    return chassis;
}

// Changes the layer of the root itself as well as adding the box, so a later call with another
// layer would replace the first one.
engine::BoxCollider* AddTargetBox(GameObject& root, int layer, const Vector3& size) {
    // On the entity's own object, so the other side's scans and blasts find the entity through it;
    // a trigger, so it neither drives nor stops anything.
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // The same offset as the Hit Box object of the wheeled chassis, so with equal sizes the two
    // boxes cover the same space.
    box->center = {0, 0.3f, 0};
    box->size = size;
    root.SetLayer(layer);
    return box;
}

engine::Prefab WheelsChassisTemplate(const WheelsLook& look, int level,
                                     const std::weak_ptr<game::ChassisData>& record) {
    const std::string name = look.name + " L" + std::to_string(level);
    // Everything is captured by value, since the arguments may be gone when the builder runs; the
    // catalogue passes its looks as temporaries.
    return engine::Prefab(name, [look, level, record](GameObject& root) {
        // Must stay the same formula as in BuildWheelsChassis, because the hit box below repeats
        // the deck's 1.9 by 2.5 footprint.
        const float grow = 1.0f + 0.1f * float(level);
        // If the record has already been released, lock() gives an empty pointer and the chassis
        // is built without its data.
        game::WheelsChassis* chassis = BuildWheelsChassis(root, look, level, record.lock());
        auto* hum = root.AddComponent<engine::AudioSource>();
        hum->SetClip(Sounds().engineHum);
        hum->loop = true;
        hum->volume = 0.35f;
        chassis->engineSound = hum;

        // The castle's entity on the chassis: its hits go on to the castle's health.
        chassis->basicEntity = root.AddComponent<game::Player>();
        chassis->basicEntity->level = level + 1;
        // What enemy arrows must pass through to hit the castle: the frame and the body on it. A trigger
        // on the zones' layer, so it neither drives nor stops the rays.
        GameObject* hitBox = Empty(root, "Hit Box", {0, 0.3f, 0});
        // A game object has a single layer, and the root goes on the player layer at the end, so
        // this box needs an object of its own.
        hitBox->SetLayer(kTriggerLayer);
        auto* box = hitBox->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.9f * grow, 1.6f, 2.5f * grow};
        chassis->basicEntity->_collider = box;
        // The castle's own lives bar with its trail, over the keep.
        AddOwnLivesBar(root, *chassis->basicEntity, 3.0f + 0.3f * float(level), 2.2f * grow);
        // What the enemy castles' weapons find.
        AddTargetBox(root, kPlayerLayer, box->size);
    });
}

engine::Prefab PlayerCastleBodyTemplate(int level) {
    static const std::array<engine::Color, 4> kStone{{
        {0.9f, 0.1f, 0.1f, 1.0f},
        {0.95f, 0.45f, 0.1f, 1.0f},
        {0.85f, 0.75f, 0.15f, 1.0f},
        {0.6f, 0.2f, 0.85f, 1.0f},
    }};
    // Clamped before the cast, so a negative level cannot turn into a huge index. Only the colour
    // is limited; size, name and camera distance use the level as given.
    const size_t index = size_t(std::clamp(level, 0, 3));
    return engine::Prefab("Castle Body L" + std::to_string(level), [level, index](GameObject& root) {
        // Fifteen percent per level. At level 3 the factor is 1.45, which makes the keep 2.32
        // wide, 2.32 high and 2.61 long.
        const float s = 1.0f + 0.15f * float(level);
        const engine::Color stone = kStone[index];
        const engine::Color roof{0.25f, 0.25f, 0.3f, 1.0f};
        Part(root, "Keep", PrimitiveType::Cube, {0, 0.8f * s, 0}, {1.6f * s, 1.6f * s, 1.8f * s}, stone);
        // Half the keep's width and length, which centres the towers on its corners.
        const float cx = 0.8f * s, cz = 0.9f * s;
        const Vector3 corners[] = {{-cx, 0, -cz}, {cx, 0, -cz}, {-cx, 0, cz}, {cx, 0, cz}};
        for (const Vector3& c : corners) {
            Part(root, "Tower", PrimitiveType::Cylinder, c + Vector3(0, 1.0f * s, 0), {0.5f * s, 1.0f * s, 0.5f * s},
                 Brighter(stone, 0.1f));
            Part(root, "Tower Roof", PrimitiveType::Sphere, c + Vector3(0, 2.05f * s, 0),
                 {0.55f * s, 0.4f * s, 0.55f * s}, roof);
        }
        Part(root, "Flag", PrimitiveType::Cube, {0, 2.0f * s, 0.3f}, {0.05f, 0.8f, 0.05f}, {0.9f, 0.9f, 0.9f, 1});

        auto* body = root.AddComponent<game::PlayerCastleBody>();
        // The slots lie just outside the keep's faces: the top at 1.7 over a roof at 1.6, the
        // sides at 0.9 beyond walls at 0.8, front and rear at 1.0 beyond 0.9. Each offset is
        // multiplied by s, so they keep to the walls at every level; change them together with the
        // keep's size.
        body->slot_Top = Empty(root, "Top", {0, 1.7f * s, 0});
        body->slot_Captain = Empty(root, "Captain", {0, 1.7f * s, -0.5f * s});
        body->slot_Crew = Empty(root, "Crew", {0, 1.7f * s, 0.5f * s});
        body->slot_Front = Empty(root, "Front", {0, 0.5f * s, 1.0f * s});
        body->slot_Rear = Empty(root, "Rear", {0, 0.5f * s, -1.0f * s});
        body->slot_Side_Left = Empty(root, "Side Left", {-0.9f * s, 0.8f * s, 0});
        body->slot_Side_Right = Empty(root, "Side Right", {0.9f * s, 0.8f * s, 0});
        body->slot_Centre = Empty(root, "Side", {0, 0.8f * s, 0});
        body->stamina_Point = Empty(root, "Stamina", {0, 2.6f * s, 0});
        // Gives 14, 16, 18 and 20 for levels 0 to 3, as the keep grows taller.
        body->distanceCamera = 14 + 2 * level;
        // Where attacking aliens' tentacles take hold: round the keep's walls.
        for (int i = 0; i < 6; ++i) {
            // Six points 60 degrees apart, starting at the front and turning towards +x. At level
            // 0, i = 1 lands at about x 0.78, z 0.5, and i = 3 is straight behind.
            const float a = engine::Mathf::Deg2Rad * 60.0f * float(i);
            body->atakPoints.emplace_back(
                Empty(root, "Atak Point", {std::sin(a) * 0.9f * s, 0.9f * s, std::cos(a) * 1.0f * s}));
        }
        AddAbsorbingZones(root, *body, s);
    });
}

// Takes no level: the root holds only the castle, its input, two sounds and the tank, while the
// keep and chassis come from their own templates.
engine::Prefab PlayerCastleTemplate() {
    return engine::Prefab(kPlayerCastleTemplateName, [](GameObject& root) {
        auto* castle = root.AddComponent<game::PlayerCastle>();
        castle->input = root.AddComponent<game::Input>();
        castle->_soundOfDeath = Sounds().death;
        castle->_soundOfUpdate = Sounds().update;
        ConfigureTank(*root.AddChild("Tank")->AddComponent<game::ResourceAssemblyVisualizer>());
    });
}

}  // namespace content
