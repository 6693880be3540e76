#include "content/catalogue/SpiderChassis.h"

#include <array>
#include <string>

#include "content/CastleTemplates.h"
#include "content/GameSounds.h"
#include "content/Layers.h"
#include "content/catalogue/ModelParts.h"
#include "content/hud/HealthBars.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/chassis/WheelsChassis.h"
#include "game/castle/chassis/spider/FoorDamage.h"
#include "game/castle/chassis/spider/Footprint.h"
#include "game/castle/chassis/spider/ProceduralBodyController.h"
#include "game/castle/chassis/spider/StepEffects.h"
#include "game/castle/chassis/spider/TwoBoneLegs.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"
#include "game/castle/entity/Player.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

const engine::Color kShell{0.18f, 0.16f, 0.2f, 1.0f};
const engine::Color kLeg{0.3f, 0.26f, 0.22f, 1.0f};
const engine::Color kPrint{0.16f, 0.12f, 0.08f, 1.0f};

// A dark pressed patch lying on the ground, hidden until a foot lifts off beside it.
engine::Prefab FootprintTemplate() {
    return engine::Prefab("Spider Footprint", [](GameObject& root) {
        root.AddComponent<game::Footprint>();
        GameObject* patch = Part(root, "Print", PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.55f, 0.01f, 0.7f}, kPrint);
        auto* effect = root.AddComponent<game::StepEffects>();
        effect->_renderer = patch->GetComponent<engine::MeshRenderer>();
        effect->_renderer->SetEnabled(false);
        effect->_visibilityTime = 4.0f;
    });
}

// A bone laid by the leg solver: a cylinder whose local y runs along it.
GameObject* Bone(GameObject& parent, const char* name, float length, float thickness) {
    return Part(parent, name, PrimitiveType::Cylinder, Vector3(0.0f), {thickness, length * 0.5f, thickness}, kLeg);
}

}  // namespace

engine::Prefab SpiderChassisTemplate(int level, const std::weak_ptr<game::ChassisData>& record) {
    return engine::Prefab("Spider Legs L" + std::to_string(level), [level, record](GameObject& root) {
        const float grow = 1.0f + 0.1f * float(level);
        const SphereDrive drive = AddSphereDrive(root);

        // The riding body: held over the feet by its controller; the castle sits on it.
        GameObject* spiderBody = Empty(root, "Spider Body", {0, 0.3f, 0});
        Part(*spiderBody, "Thorax", PrimitiveType::Sphere, Vector3(0.0f), {1.9f * grow, 0.7f, 2.6f * grow}, kShell);
        Part(*spiderBody, "Head", PrimitiveType::Sphere, {0, 0.05f, 1.45f * grow}, {0.9f, 0.55f, 0.7f}, kShell);
        for (const float side : {-1.0f, 1.0f})
            Part(*spiderBody, "Eye", PrimitiveType::Sphere, {0.22f * side, 0.2f, 1.75f * grow}, Vector3(0.16f),
                 {0.9f, 0.15f, 0.1f, 1});
        GameObject* bodyPoint = Empty(*spiderBody, "Body Point", {0, 0.2f, 0});

        auto* gait = root.AddComponent<game::proceduralAnimation>();
        auto* legsIk = spiderBody->AddComponent<game::TwoBoneLegs>();
        // Front, middle and back on each side, left first; the feet rest wide of the body on the
        // ground one below the frame.
        const std::array<float, 3> rows{1.0f, 0.0f, -1.0f};
        const float upper = 1.35f * grow, lower = 1.55f * grow;
        for (const float row : rows) {
            for (const float side : {-1.0f, 1.0f}) {
                GameObject* hip = Empty(*spiderBody, "Hip", {0.75f * side * grow, 0.0f, 0.8f * row * grow});
                GameObject* foot = Empty(root, "Foot", {2.1f * side * grow, -1.0f, 1.5f * row * grow});
                gait->legIktargets.emplace_back(foot->transform());
                gait->legs.emplace_back(hip->transform());
                game::TwoBoneLegs::Leg leg;
                leg.hip = hip->transform();
                leg.foot = foot->transform();
                leg.upperBone = Bone(*spiderBody, "Thigh", upper, 0.3f)->transform();
                leg.lowerBone = Bone(*spiderBody, "Shin", lower, 0.22f)->transform();
                leg.upperLength = upper;
                leg.lowerLength = lower;
                legsIk->legs.push_back(leg);
            }
        }
        legsIk->kneeLift = 1.2f;
        // A tripod gait: front left, middle right and back left together, then the other three.
        gait->SetTimingsManually = true;
        gait->manualTimings = {0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f};
        gait->cycleSpeed = 2.5f;
        gait->velocityClamp = 10.0f;
        gait->velocityMultiplier = 0.5f;
        gait->stepSpeed = 8.0f;
        gait->stepHeight = 0.7f;
        gait->stepDistance = 1.5f;
        gait->sphereCastRadius = 0.5f;
        gait->layerMask = MaskOf(kGroundLayer);
        gait->_rigidbody = drive.body;
        gait->_stepEffects = FootprintTemplate();
        gait->stepSVX = {Sounds().step};

        auto* rider = spiderBody->AddComponent<game::ProceduralBodyController>();
        rider->_proceduralAnimation = gait;
        rider->layerMask = MaskOf(kGroundLayer);
        rider->height = 1.3f;
        rider->legsImpact = 0.4f;
        rider->sphereCastRadius = 0.5f;
        rider->racastOffset = 2.0f;
        rider->raycastRange = 6.0f;

        auto* stomp = root.AddComponent<game::FoorDamage>();
        stomp->_proceduralAnimation = gait;
        stomp->_damage = 4.0f + 2.0f * float(level);
        stomp->_radius = 0.8f;
        stomp->explosionLayer = MaskOf(kEnemyLayer);

        auto* chassis = AddSphereDriveChassis(root, drive, level, record.lock(), bodyPoint->transform());
        chassis->TurnSpeed = 0.05f;
        chassis->Acceleration = 14.0f;
        chassis->lerpInput = 8.0f;
        chassis->boostPower = 4.0f + float(level);
        chassis->maxBoostTime = 3.0f;

        chassis->basicEntity = root.AddComponent<game::Player>();
        chassis->basicEntity->level = level + 1;
        // What enemy arrows must pass through: the legs' span and the body, on the zones' layer.
        GameObject* hitBox = Empty(root, "Hit Box", {0, 0.5f, 0});
        hitBox->SetLayer(kTriggerLayer);
        auto* box = hitBox->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.4f * grow, 1.8f, 3.0f * grow};
        chassis->basicEntity->_collider = box;
        // The castle's own lives bar with its trail, over the keep riding on the legs.
        AddOwnLivesBar(root, *chassis->basicEntity, 3.5f + 0.3f * float(level), 2.2f * grow);
    });
}

}  // namespace content
