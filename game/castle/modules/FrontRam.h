#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;

// The front-mount ram: armed by its cooldown for a number of hits, or by the ability for a number
// of seconds with a speed bonus, it strikes and pushes away the first suitable entity that touches
// its trigger sphere, then rests the trigger for a moment.
class FrontRam : public ModuleBase {
public:
    // Played at each strike.
    std::shared_ptr<engine::AudioClip> _soundAttack;
    // Played when the ram extends.
    std::shared_ptr<engine::AudioClip> _soundAvailable;
    // The striking zone, on the ram's own object; on only while armed and not resting.
    engine::Ref<engine::SphereCollider> _sphereCollider;
    // Speed extra granted while the ability runs.
    float speedBoost_Ability = 0.0f;
    // Seconds the trigger rests after a strike.
    float dalayNextCheck = 1.5f;
    // Strength of the push given to a struck entity.
    float pushImpulse = 100.0f;
    // The ram model that extends and retracts.
    engine::Ref<engine::Transform> _ram;
    // Where the impact effect appears.
    engine::Ref<engine::Transform> contactPoint;
    // Wait before the ram's return motion.
    float delayCocking = 0.0f;
    // Easing of every ram motion.
    engine::Ease easeCocking = engine::Ease::OutQuad;
    // Armed by the automatic action.
    bool auto_activ = false;
    // Armed by the ability.
    bool abil_activ = false;
    // Automatic hits left.
    int32_t impactharges_Auto = 0;
    // The running scale motion of the ram.
    engine::TweenHandle cockingTween;
    // The running position motion of the ram.
    engine::TweenHandle cockingTween2;
    // Local scale of the retracted ram.
    engine::Vector3 inactiveSize{0.8f, 1.0f, 0.6f};
    // Local position of the retracted ram.
    engine::Vector3 inactivePoz{0.0f, 0.0f, -0.6f};

    // Arms the ram for its automatic charges; ignored while already armed so.
    void Action_Auto() override;
    // The guarded ability start: arms the ram and speeds the castle up for charges_Ability seconds.
    void Action_Ability() override;
    // The ability is over: the speed bonus goes, the ram disarms unless the automatic arming holds.
    void End_Action_Ability() override;
    // The manual cooldown is full.
    void Available_Ability() override;
    // Takes the ram off: pending strikes, rests and motions are dropped and a running bonus withdrawn.
    void Disassembly() override;

    // Strikes an entity: uses a hit, then 0.07 s later damages and pushes it, with effect and sound.
    void AttackTarget(BasicEntity* target, const engine::Vector3& contactPoint);

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDisable() override;

private:
    void Extend();
    void Retract();
    // Moves the ram's local z back to 0 after the cocking delay, then optionally retracts it.
    void Recock(float duration, bool thenRetract);
    void KillRamTweens();
    void SetTrigger(bool on);
    void RestCheck();
    // Drops every pending step and both armings; a running ability ends without its bonus.
    void Disarm();
    // Gives or takes back the ability's speed bonus; never more than once each way.
    void GrantSpeed(bool grant);

    PendingSteps steps;
    // The bonus currently added to the castle, so it is withdrawn exactly once.
    float grantedSpeed = 0.0f;
    bool speedGranted = false;
};

}  // namespace game
