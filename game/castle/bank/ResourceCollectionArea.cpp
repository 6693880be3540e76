/*
 * Runs a gold delivery from the player castle's tank to this area. The trigger leads to Animation,
 * which freezes the castle, may borrow the camera, takes the gold from the tank and hands the coin
 * count to AddExtraResource. That schedules a launch and a landing for each coin, plus one Finish
 * after the last landing. Landings lower ResourcesNeeded; Finish ends the run and calls Release,
 * which OnDestroy also calls if a run is cut short. The isAnimation flag keeps runs from
 * overlapping.
 */
#include "game/castle/bank/ResourceCollectionArea.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowRig.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Resource.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/NumberFormatter.h"

namespace game {

namespace {

// Inverse of CoinOf for the three currencies; every other pool kind counts as gold.
ResourceType CurrencyOf(PoolableType type) {
    switch (type) {
        case PoolableType::Rubies: return ResourceType::Rubies;
        case PoolableType::Diamonds: return ResourceType::Diamonds;
        default: return ResourceType::Gold;
    }
}

PoolableType CoinOf(ResourceType type) {
    switch (type) {
        case ResourceType::Rubies: return PoolableType::Rubies;
        case ResourceType::Diamonds: return PoolableType::Diamonds;
        default: return PoolableType::Gold;
    }
}

}  // namespace

// Icon and label are shared by the currencies, so with several goals set the last one in this
// order stays on show.
void ResourceCollectionArea::Start() {
    for (ResourceType type : {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds})
        if (ResourcesNeeded.GetCost(type) > 0) ShowGoal(type);
}

void ResourceCollectionArea::OnDestroy() {
    // A delivery cut short must not leave the castle frozen.
    if (isAnimation) Release();
}

void ResourceCollectionArea::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::Debug::Log(other->gameObject()->name);
    // Units, pickups and enemy castles pass through; only the player castle delivers, and only alive.
    PlayerCastle* player = PlayerCastle::Instance;
    // The search goes up through the parents, so a collider on a child part of the castle counts
    // as the castle.
    if (!player || player->IsDead() || other->GetComponentInParent<PlayerCastle>() != player) return;
    Animation();
}

void ResourceCollectionArea::ShowGoal(ResourceType type) {
    if (engine::Image* icon = _itemIcon.Get())
        if (const ResourceData* data = ResourceManager::GetResourceData(type)) icon->sprite = data->icon;
    if (engine::Text* label = _text_value.Get())
        label->text = NumberFormatter::FormatNumber(ResourcesNeeded.GetCost(type));
}

void ResourceCollectionArea::Animation() {
    PlayerCastle* player = PlayerCastle::Instance;
    // Prefers the visualizer under the player castle and falls back to the global instance. The
    // result is kept, so the search repeats only while the reference is empty.
    if (!resourceAssemblyVisualizer) {
        ResourceAssemblyVisualizer* found =
            player ? player->GetComponentInChildren<ResourceAssemblyVisualizer>() : nullptr;
        resourceAssemblyVisualizer = found ? found : ResourceAssemblyVisualizer::Instance;
    }
    // Gold alone decides whether a delivery starts. A further contact during a run also ends here,
    // before any gold is taken.
    if (isAnimation || ResourcesNeeded.gold <= 0) return;
    isAnimation = true;
    StartAction.Invoke();
    // A kinematic body is not moved by forces, which holds the castle in place until Release.
    if (engine::Rigidbody* body = player ? player->Rigidbody() : nullptr) body->isKinematic = true;

    if (engine::Transform* camera = pointCamera.Get()) {
        engine::Transform* farEnd = point ? point.Get() : transform();
        engine::GameObject* chassis = player ? player->Chassis() : nullptr;
        const engine::Vector3 from = chassis ? chassis->transform()->position() : farEnd->position();
        // Midpoint of castle and far end: x of 0 and 10 puts the camera target at 5. Without a
        // chassis both ends are the same, and the target sits on the far end.
        camera->SetPosition((from + farEnd->position()) * 0.5f);
        if (engine::FollowRig* rig = MainCamera::Instance ? MainCamera::Instance->VirtualCamera() : nullptr) {
            rig->Follow = camera;
            // Set only once the rig really follows pointCamera, so Release does not hand back a
            // camera that was never taken.
            cameraMoved = true;
        }
    }

    // The delivered gold leaves the tank now, so banking later cannot pay it a second time.
    ResourceAssemblyVisualizer* tank = resourceAssemblyVisualizer.Get();
    const int carried = tank ? std::max(tank->AvailableCurrency().gold, 0) : 0;
    // Never more than the goal: 50 carried against 30 needed asks for 30, and 20 carried asks for
    // 20. Without a tank the count is 0, yet the run still goes through to Finish.
    int coins = std::min(carried, ResourcesNeeded.gold);
    // The amount the tank reports as taken decides how many coins fly.
    if (tank) coins = tank->TakeResources(CurrencyCost(coins, 0, 0)).gold;
    AddExtraResource(ResourceType::Gold, coins);
}

void ResourceCollectionArea::AddExtraResource(ResourceType type, int value) {
    const PoolableType kind = CoinOf(type);
    float delay = 0.01f;
    // With 3 coins and a duration of 0.2, launches come at 0.01, 0.11 and 0.21 and landings at
    // 0.21, 0.31 and 0.41. The delay has then grown to 0.31, so Finish runs at 0.51, after the
    // last landing. With a value of 0 only Finish is scheduled, at 0.21.
    for (int i = 0; i < value; ++i) {
        CreateCircleTween(delay, kind);
        delay += 0.1f;
    }
    engine::Tween::DelayedCall(
        delay + duration, [this] { Finish(); }, true)
        .SetLink(this);
}

void ResourceCollectionArea::Finish() {
    // Once this is cleared, a later OnDestroy does not release a second time.
    isAnimation = false;
    StopAction.Invoke();
    Release();
}

void ResourceCollectionArea::Release() {
    PlayerCastle* player = PlayerCastle::Instance;
    // A castle that died meanwhile stays as its death left it.
    if (engine::Rigidbody* body = player && !player->IsDead() ? player->Rigidbody() : nullptr)
        body->isKinematic = false;
    if (!cameraMoved) return;
    cameraMoved = false;
    engine::FollowRig* rig = MainCamera::Instance ? MainCamera::Instance->VirtualCamera() : nullptr;
    engine::Transform* castle = player ? player->CameraTarget() : nullptr;
    // Someone else who took the camera meanwhile keeps it.
    if (rig && castle && rig->Follow.Get() == pointCamera.Get()) MainCamera::Instance->SetTarget(castle);
}

// Launch and landing are separate timers. The countdown therefore goes on even when the pool
// yields no coin to show.
void ResourceCollectionArea::CreateCircleTween(float delay, PoolableType type) {
    engine::Tween::DelayedCall(
        delay,
        [this, delay, type] {
            ResourceAssemblyVisualizer* tank = resourceAssemblyVisualizer.Get();
            // The stack gives up its top piece even when no coin can show it, so it keeps in step with the gold.
            const engine::Vector3 from = tank ? tank->GetLastItem() : transform()->position();
            ObjectPoolManager* pools = ObjectPoolManager::Instance;
            Resource* coin = pools ? pools->Get<Resource>(type) : nullptr;
            if (!coin) return;
            coin->transform()->SetPosition(from);
            // The gold has already left the tank, so the flying coin is stripped of its own value
            // and weight.
            coin->SetResourceReset();
            coin->SetWeightInTank(0);
            coin->Eat();
            CreateCircleTween(delay, coin);
        },
        true)
        .SetLink(this);
    engine::Tween::DelayedCall(
        delay + duration,
        [this, type] {
            if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_sound);
            const ResourceType currency = CurrencyOf(type);
            const int goal = ResourcesNeeded.GetCost(currency);
            if (goal <= 0) return;
            // One landing takes one unit: a goal of 3 reads 2, 1, then 0. AchievementAction fires
            // on the step from 1 to 0, and later landings stop at the check above.
            ResourcesNeeded.SetCost(currency, goal - 1);
            ShowGoal(currency);
            if (goal - 1 == 0) AchievementAction.Invoke();
        },
        true)
        .SetLink(this);
}

// The delay goes unused because the caller has already waited for it.
engine::TweenHandle ResourceCollectionArea::CreateCircleTween(float, Resource* coin) {
    if (!coin) return {};
    engine::Transform* moved = coin->transform();
    engine::GameObject* go = coin->gameObject();
    moved->SetParent(transform(), true);
    const engine::Vector3 landing = AnimationPoint ? AnimationPoint->position() : transform()->position();
    const float x = engine::Random::Range(0.0f, 360.0f);
    const float y = engine::Random::Range(0.0f, 360.0f);
    const float z = engine::Random::Range(0.0f, 360.0f);
    // The coin is pooled, so its tweens end when it is switched off; otherwise they would keep
    // moving it after it is handed out again.
    engine::Tween::LocalRotate(moved, engine::Vector3(x, y, z), duration, engine::RotateMode::Fast)
        .SetLink(go, engine::LinkBehaviour::KillOnDisable);
    engine::Tween::ShakeScale(moved, duration, 1.0f, 10, 90.0f, true).SetLink(go, engine::LinkBehaviour::KillOnDisable);
    // The reference lets the completion callback notice a coin destroyed in flight.
    engine::Ref<engine::GameObject> ref(go);
    return engine::Tween::Jump(moved, landing, jumpPower, numJumps, duration)
        .SetEase(ease)
        .SetLink(go, engine::LinkBehaviour::KillOnDisable)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

engine::TweenHandle ResourceCollectionArea::StartJump(engine::Transform* target, engine::Transform* endTarget,
                                                      float moveDuration) {
    return engine::ChaseTween(target, endTarget, moveDuration);
}

}  // namespace game
