#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class DetectZone;

// A scene decoration: archers that shoot harmless arrows at the nearest enemies, one volley every
// _recharge seconds for as long as they are switched on.
class Archers : public engine::Behaviour {
public:
    // Kept for the designers; these arrows deal no damage.
    int32_t _damage = 1;
    // Seconds between volleys.
    float _recharge = 1.0f;
    // Radius given to the zone.
    float _damageRadius = 15.0f;
    // The scan.
    engine::Ref<DetectZone> _detectZone;
    // Where each archer's arrow starts.
    std::vector<engine::Ref<engine::Transform>> _archers;
    // Arrow speed, units per second.
    float speed = 10.0f;
    // Easing of the flights: time 0..1 to progress; a curve without keys means linear.
    engine::AnimationCurve animationCurve;
    // Arc factor: peak height over launch distance.
    float _arc = 0.3f;
    // Seconds between consecutive arrows of a volley.
    float _delayBetweenShots = 0.2f;
    // Played at each launch.
    std::shared_ptr<engine::AudioClip> _soundShot;
    // Kept for the designers; nothing plays it.
    std::shared_ptr<engine::AudioClip> _soundEat;
    // The timer of the next volley.
    engine::TweenHandle infiniteTween;
    // Running delay while a volley is scheduled.
    float interval = 0.0f;

    // One volley now, and the next one _recharge seconds later.
    void StartInfiniteTween();
    // Schedules one harmless arrow from start at the enemy after delay seconds.
    void PreciseShot(engine::Transform* startShot, BasicEntity* enemy, float delay);
    // Does nothing: every arrow goes back to its pool by itself.
    void ReturnAllArrowsToPool();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PendingSteps steps;
    bool started = false;
};

}  // namespace game
