#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"
#include "game/core/ResourceType.h"
#include "game/core/pool/PoolableType.h"

namespace engine {
class AudioClip;
class Collider;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Resource;
class ResourceAssemblyVisualizer;

// A delivery area with a goal of coins to hand over: the player castle entering it stops, the
// camera frames both, gold flies from the castle's stack into the area and the goal counts down.
class ResourceCollectionArea : public engine::Behaviour {
public:
    // The goal still to deliver, counted down.
    CurrencyCost ResourcesNeeded;
    // Not consulted: only the player castle delivers.
    int layerEnemy = 0;
    // Where delivered coins land.
    engine::Ref<engine::Transform> AnimationPoint;
    // Flight time of one coin.
    float duration = 0.2f;
    // Height of a coin's jump.
    float jumpPower = 2.0f;
    // Hops per coin flight.
    int numJumps = 2;
    // Shows the remaining goal.
    engine::Ref<engine::Text> _text_value;
    // Shows the currency of the goal.
    engine::Ref<engine::Image> _itemIcon;
    // Played for each delivered coin.
    std::shared_ptr<engine::AudioClip> _sound;
    // Optional camera target placed during a delivery.
    engine::Ref<engine::Transform> pointCamera;
    // Optional far end for placing pointCamera; the area itself without one.
    engine::Ref<engine::Transform> point;
    // Easing of a coin's jump (the tweens' default when the designer sets none).
    engine::Ease ease = engine::Ease::OutQuad;
    // Goal reached.
    engine::EventList<> AchievementAction;
    // Delivery started.
    engine::EventList<> StartAction;
    // Delivery ended.
    engine::EventList<> StopAction;
    // The tank, found on first contact.
    engine::Ref<ResourceAssemblyVisualizer> resourceAssemblyVisualizer;
    // A delivery is running.
    bool isAnimation = false;

    // Starts a delivery when none runs and gold is still needed.
    void Animation();
    // Flies `value` coins of one currency from the castle's stack into the area, 0.1 s apart.
    void AddExtraResource(ResourceType type, int value);
    // After the delay (real time) flies one coin of the kind in; the goal counts down as it lands.
    void CreateCircleTween(float delay, PoolableType type);
    // The hop of one delivered coin onto AnimationPoint; it goes back to its pool on landing.
    engine::TweenHandle CreateCircleTween(float delay, Resource* coin);
    // One leg homing a target in on an end point (kept beside the zone's for the area templates).
    engine::TweenHandle StartJump(engine::Transform* target, engine::Transform* endTarget, float moveDuration);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDestroy() override;

private:
    // Shows a currency's icon and remaining goal.
    void ShowGoal(ResourceType type);
    // Ends the delivery and announces it.
    void Finish();
    // Lets the castle drive again and gives the camera back to it.
    void Release();

    // The delivery moved the follow camera onto pointCamera.
    bool cameraMoved = false;
};

}  // namespace game
