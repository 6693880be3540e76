/*
 * Assembles a small test scene: light, uneven ground, a four-legged spider walking a circle, and a
 * camera that follows it. The ground has to exist before the spider, because PrototypeWalk::Place
 * casts a ray at it while the spider is being built. The feet are then placed relative to the
 * body, and the animation and the leg solver are given the same foot transforms.
 */
#include "content/spider/SpiderPrototypeScene.h"

#include "content/Layers.h"
#include "content/catalogue/ModelParts.h"
#include "content/spider/PrototypeWalk.h"
#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "engine/render/Light.h"
#include "game/castle/chassis/spider/TwoBoneLegs.h"
#include "game/castle/spider/SpiderController.h"
#include "game/castle/spider/SpiderProceduralAnimation.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

const engine::Color kGrass{0.42f, 0.62f, 0.35f, 1.0f};
const engine::Color kStone{0.6f, 0.58f, 0.52f, 1.0f};
const engine::Color kShell{0.25f, 0.2f, 0.3f, 1.0f};
const engine::Color kLeg{0.35f, 0.3f, 0.25f, 1.0f};

// A solid box of the ground layer with its look.
void Block(engine::Engine& engine, const char* name, const Vector3& at, const Vector3& size,
           const engine::Quaternion& turn, const engine::Color& color) {
    GameObject* holder = engine.CreateGameObject(name);
    holder->SetLayer(kGroundLayer);
    holder->transform()->SetPositionAndRotation(at, turn);
    // The size goes to the collider and the look separately, and the holder stays unscaled, so
    // both have to get the same value to match.
    holder->AddComponent<engine::BoxCollider>()->size = size;
    Part(*holder, "Look", PrimitiveType::Cube, Vector3(0.0f), size, color);
}

// The field is 1 thick and centred at -0.5, so its surface lies at height 0. By the same sum the
// step's top is at 0.2.
void BuildGround(engine::Engine& engine) {
    Block(engine, "Field", {0, -0.5f, 0}, {60, 1, 60}, engine::Identity(), kGrass);
    // A ramp the loop climbs over, and a low step beside it.
    Block(engine, "Ramp", {8.0f, -0.3f, 0.0f}, {4, 1, 6}, engine::Euler(0, 0, 12), kStone);
    Block(engine, "Step", {-8.0f, -0.3f, 0.0f}, {4, 1, 3}, engine::Identity(), kStone);
    // Half-buried boulders.
    const Vector3 boulders[] = {{0, -0.2f, 8}, {0.8f, -0.3f, -8}, {5.6f, -0.35f, 5.6f}};
    for (const Vector3& at : boulders) {
        GameObject* rock = engine.CreateGameObject("Boulder");
        rock->SetLayer(kGroundLayer);
        rock->transform()->SetPosition(at);
        rock->AddComponent<engine::SphereCollider>()->radius = 0.6f;
        // The look is scaled by diameter, 1.2, for the collider's radius of 0.6. The first
        // boulder, centred at -0.2, rises 0.4 above the field.
        Part(*rock, "Look", PrimitiveType::Sphere, Vector3(0.0f), Vector3(1.2f), kStone);
    }
}

GameObject* BuildSpider(engine::Engine& engine) {
    GameObject* spider = engine.CreateGameObject(kSpiderPrototypeName);
    auto* walk = spider->AddComponent<PrototypeWalk>();
    // Limits the walk's ray to the ground layer, where the default mask takes in every layer.
    walk->ground = MaskOf(kGroundLayer);
    walk->radius = 8.0f;
    walk->speed = 2.0f;
    walk->height = 0.9f;
    // Where the walk begins, before the feet are planted round it.
    walk->Place();
    spider->AddComponent<game::SpiderController>();

    Part(*spider, "Body", PrimitiveType::Sphere, Vector3(0.0f), {1.3f, 0.6f, 1.8f}, kShell);
    Part(*spider, "Head", PrimitiveType::Sphere, {0, 0.05f, 1.0f}, {0.6f, 0.4f, 0.5f}, kShell);
    auto* animation = spider->AddComponent<game::SpiderProceduralAnimation>();
    animation->stepSize = 0.5f;
    animation->stepHeight = 0.4f;
    animation->raycastRange = 1.5f;
    animation->velocityMultiplier = 15.0f;
    auto* legs = spider->AddComponent<game::TwoBoneLegs>();
    legs->kneeLift = 1.4f;
    const Vector3 hips[] = {{-0.5f, 0, 0.6f}, {0.5f, 0, 0.6f}, {-0.5f, 0, -0.6f}, {0.5f, 0, -0.6f}};
    for (const Vector3& hip : hips) {
        GameObject* hipObject = Empty(*spider, "Hip", hip);
        // The foot starts outside its hip and 0.9 below it, which equals the walk's height and so
        // meets level ground. The hip at (-0.5, 0, 0.6) gives a foot at (-1.5, -0.9, 1.08), about
        // 1.43 away. That is within the leg's reach of 2.1, so the knee has room to bend.
        GameObject* foot = Empty(*spider, "Foot", {hip.x * 3.0f, -0.9f, hip.z * 1.8f});
        animation->legTargets.emplace_back(foot->transform());
        game::TwoBoneLegs::Leg leg;
        leg.hip = hipObject->transform();
        leg.foot = foot->transform();
        leg.upperLength = 1.0f;
        leg.lowerLength = 1.1f;
        // The cylinder's Y scale is half the bone's length: 0.5 for 1.0 here and 0.55 for 1.1
        // below. Change them together.
        leg.upperBone =
            Part(*spider, "Thigh", PrimitiveType::Cylinder, Vector3(0.0f), {0.14f, 0.5f, 0.14f}, kLeg)->transform();
        leg.lowerBone =
            Part(*spider, "Shin", PrimitiveType::Cylinder, Vector3(0.0f), {0.1f, 0.55f, 0.1f}, kLeg)->transform();
        // Added once all its fields are set, since the list stores a copy.
        legs->legs.push_back(leg);
    }
    return spider;
}

void BuildCamera(engine::Engine& engine, GameObject& spider) {
    GameObject* cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetRotation(engine::Euler(30.0f, 20.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = {0.55f, 0.7f, 0.9f, 1.0f};
    auto* rig = cameraObject->AddComponent<engine::FollowRig>();
    rig->Follow = spider.transform();
    // Same value as on the camera, so the two agree on the view.
    rig->fieldOfView = 50.0f;
    rig->cameraDistance = 9.0f;
    rig->damping = {0.3f, 0.3f, 0.3f};
}

}  // namespace

void BuildSpiderPrototypeScene(engine::Engine& engine) {
    // Comes first, before any object of the scene is created.
    engine.MakeCurrent();
    GameObject* sun = engine.CreateGameObject("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, 30, 0));
    sun->AddComponent<engine::Light>();
    BuildGround(engine);
    GameObject* spider = BuildSpider(engine);
    BuildCamera(engine, *spider);
}

}  // namespace content
