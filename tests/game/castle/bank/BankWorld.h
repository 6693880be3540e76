#pragma once
#include <memory>

#include "../absorb/AbsorbWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FollowRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/bank/ResourceCollectionArea.h"
#include "game/castle/bank/ResourceCollectionPoint.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/resource/ResourceManager.h"

namespace banktest {

// The assembled player castle with coin pools, the follow camera, a bank point and a delivery area,
// both far from the castle until a test brings them to it.
struct BankWorld : absorbtest::AbsorbWorld {
    game::MainCamera* camera = nullptr;
    engine::FollowRig* rig = nullptr;
    game::ResourceCollectionPoint* bank = nullptr;
    game::ResourceCollectionArea* area = nullptr;
    engine::Text* label = nullptr;
    engine::Transform* cameraPoint = nullptr;
    int started = 0;
    int stopped = 0;
    int achieved = 0;

    BankWorld() {
        AddPools(12, false);
        engine::GameObject* c = world.Create("Camera");
        camera = c->AddComponent<game::MainCamera>();
        rig = world.Create("Rig")->AddComponent<engine::FollowRig>();
        camera->_virtualCamera = rig;
        camera->point = world.Create("Glide");
        AssembleCastle();
        // The chassis of the test line has no collider of its own; the castle needs one to touch triggers.
        castle->Chassis()->AddComponent<engine::SphereCollider>()->radius = 0.5f;

        engine::GameObject* b = world.Create("Bank");
        b->transform()->SetPosition({0.0f, 0.0f, 60.0f});
        bank = b->AddComponent<game::ResourceCollectionPoint>();
        bank->_sound = engine::AudioClip::Tone("bank", 220.0f, 0.05f);
        bank->pathPoints = {{0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
        auto* trigger = b->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.0f;

        engine::GameObject* a = world.Create("Area");
        a->SetActive(false);
        a->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        area = a->AddComponent<game::ResourceCollectionArea>();
        area->AnimationPoint = world.Create("Landing", a->transform())->transform();
        area->AnimationPoint->SetLocalPosition({0.0f, 0.0f, 2.0f});
        label = world.Create("Label", a->transform())->AddComponent<engine::Text>();
        area->_text_value = label;
        area->_itemIcon = world.Create("Icon", a->transform())->AddComponent<engine::Image>();
        area->_sound = engine::AudioClip::Tone("deliver", 330.0f, 0.05f);
        cameraPoint = world.Create("CameraPoint")->transform();
        area->pointCamera = cameraPoint;
        area->StartAction.AddListener([this] { ++started; });
        area->StopAction.AddListener([this] { ++stopped; });
        area->AchievementAction.AddListener([this] { ++achieved; });
        auto* zone = a->AddComponent<engine::SphereCollider>();
        zone->isTrigger = true;
        zone->radius = 1.0f;
        world.Frame();
    }

    // Opens the area with this gold goal (its first frame shows the goal).
    void SetGoal(int gold) {
        area->ResourcesNeeded = {gold, 0, 0};
        area->gameObject()->SetActive(true);
        world.Frame();
    }

    game::CurrencyCost Wallet() { return game::ResourceManager::Instance()->GetCurrentResources(); }
    bool CastleFrozen() const { return castle->Rigidbody()->isKinematic; }
};

}  // namespace banktest
