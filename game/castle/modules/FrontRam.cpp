/*
 * Runs the ram as two independent armings, automatic and ability, that share one trigger sphere,
 * one model and one set of pending steps. Either arming extends the ram and switches the trigger
 * on; a contact switches it off, schedules the rest and hands the target to AttackTarget, which
 * delivers the hit a moment later. RestCheck then reopens the trigger if an arming still holds.
 * Disarm is the common way out for removal and switch-off.
 */
#include "game/castle/modules/FrontRam.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/core/BonusType.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/level/LevelHandler.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kRecockTime = 0.5f;
constexpr float kHitDelay = 0.07f;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

}  // namespace

// The base tick calls this again on every pass while progress stays full, so the first guard keeps
// the hits from being refilled. The cooldown restarts only when AttackTarget spends the last hit.
void FrontRam::Action_Auto() {
    if (auto_activ) return;
    const int hits = UpgradeData_Module::TruncateToInt(charges_Auto);
    // Armed with no hits, the ram would strike once for free and only then restart its cooldown.
    if (hits < 1) {
        ModuleBase::Action_Auto();
        return;
    }
    impactharges_Auto = hits;
    auto_activ = true;
    // With the ability running the ram is already out, and extending again would also cut short a
    // trigger rest.
    if (!abil_activ) Extend();
}

void FrontRam::Action_Ability() {
    if (!TryStartAbility()) return;
    abil_activ = true;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Showing_Ability();
    if (!auto_activ) Extend();
    GrantSpeed(true);
    // The charges are seconds here: a value of 5 ends the ability five seconds from now.
    steps.After(this, charges_Ability, [this] { End_Action_Ability(); });
}

void FrontRam::End_Action_Ability() {
    // Cleared ahead of the guard below, since TryStartAbility refuses every new start while this
    // flag is set.
    actionAbility = false;
    // Only an ability that is running has a bonus to take back.
    if (!abil_activ) return;
    GrantSpeed(false);
    abil_activ = false;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Ability();
    // An automatic arming still has hits to spend, so the trigger and the extended look are left
    // to it.
    if (auto_activ) return;
    SetTrigger(false);
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Auto();
    Recock(kRecockTime, true);
}

void FrontRam::Available_Ability() { availableAbility = true; }

void FrontRam::Disassembly() {
    Disarm();
    ModuleBase::Disassembly();
}

void FrontRam::OnDisable() {
    // Its pending steps die with the switch-off; the armings they would have ended must go too.
    Disarm();
}

void FrontRam::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::Debug::Log("Trigger Enter " + other->gameObject()->name);
    // Contacts of the same physics step still arrive after a strike switched the trigger off.
    if (!_sphereCollider || !_sphereCollider->enabled() || (!auto_activ && !abil_activ) || CastleDown()) return;
    BasicEntity* target = other->gameObject()->GetComponent<BasicEntity>();
    if (!target) return;
    // Entities below the current level are ignored: at level 3 a level 2 entity passes untouched.
    // Without a level handler this test is skipped.
    if (LevelHandler* levels = LevelHandler::Instance; levels && target->level < levels->level) return;
    // Written as a negation so that a NaN life count is refused along with zero and below.
    if (!(target->lives > 0.0f)) return;
    // Closing the trigger before the strike limits one contact to one target; others arriving in
    // the same physics step fail the enabled test above.
    SetTrigger(false);
    steps.After(this, dalayNextCheck, [this] { RestCheck(); });
    AttackTarget(target, contactPoint ? contactPoint->position() : transform()->position());
}

void FrontRam::AttackTarget(BasicEntity* target, const engine::Vector3& point) {
    float damage = damage_Auto;
    // The ability takes precedence, so its strikes cost no automatic hits. Otherwise a count of 2
    // drops to 1, and the next strike brings it to 0, which disarms the ram and starts the
    // cooldown.
    if (abil_activ) {
        damage = damage_Ability;
    } else if (auto_activ) {
        impactharges_Auto -= 1;
        if (impactharges_Auto <= 0) {
            auto_activ = false;
            ModuleBase::Action_Auto();
        }
    }

    const engine::Ref<BasicEntity> struck(target);
    // Damage and point are captured by value, so an arming that ends during the delay does not
    // change this hit. The target is held as a Ref because it may be gone by then; sound and
    // effect still play in that case.
    steps.After(this, kHitDelay, [this, struck, point, damage] {
        if (CastleDown()) return;
        Play(_soundAttack);
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance)
            if (VFX_Impact* effect = pools->Get<VFX_Impact>(PoolableType::VFX_Impact_Ram)) effect->Set(point);
        BasicEntity* entity = struck.Get();
        if (!entity) return;
        entity->Damage(damage, typeDamage);
        const engine::Vector3 away = entity->transform()->position() - transform()->position();
        entity->Pushing(pushImpulse, engine::Normalize(away));
    });

    // Stops any motion still running, so that it does not compete with the return started below.
    KillRamTweens();
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    // During the ability the ram only returns to z 0, in 0.3 s, and stays out; otherwise it takes
    // 0.5 s and then retracts.
    if (abil_activ)
        Recock(kMoveTime, false);
    else
        Recock(kRecockTime, true);
}

void FrontRam::Extend() {
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Showing_Auto();
    Play(_soundAvailable);
    // Comes before the model check, so a ram without a model still strikes.
    SetTrigger(true);
    KillRamTweens();
    engine::Transform* ram = _ram.Get();
    if (!ram) return;
    cockingTween = steps.Keep(this, engine::Tween::Scale(ram, engine::Vector3(1.0f), kMoveTime).SetEase(easeCocking));
    cockingTween2 =
        steps.Keep(this, engine::Tween::LocalMove(ram, engine::Vector3(0.0f), kMoveTime).SetEase(easeCocking));
}

// Stores both motions in the same handles Extend uses, so a new arming can stop a retraction
// halfway.
void FrontRam::Retract() {
    engine::Transform* ram = _ram.Get();
    if (!ram) return;
    cockingTween = steps.Keep(this, engine::Tween::Scale(ram, inactiveSize, kMoveTime).SetEase(easeCocking));
    cockingTween2 = steps.Keep(this, engine::Tween::LocalMove(ram, inactivePoz, kMoveTime).SetEase(easeCocking));
}

void FrontRam::Recock(float duration, bool thenRetract) {
    engine::Transform* ram = _ram.Get();
    if (!ram) return;
    engine::TweenHandle move =
        engine::Tween::LocalMoveZ(ram, 0.0f, duration).SetDelay(delayCocking).SetEase(easeCocking);
    if (thenRetract) move.OnComplete([this] { Retract(); });
    cockingTween2 = steps.Keep(this, move);
}

void FrontRam::KillRamTweens() {
    cockingTween.Kill();
    cockingTween2.Kill();
}

void FrontRam::SetTrigger(bool on) {
    if (engine::SphereCollider* trigger = _sphereCollider.Get()) trigger->SetEnabled(on);
}

// Judges the armings as they stand when the rest ends, so one gained during the rest opens the
// trigger too.
void FrontRam::RestCheck() {
    if (auto_activ || abil_activ) {
        SetTrigger(true);
        return;
    }
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Auto();
}

// Pending steps go first, so no delayed strike or ability end can run on the cleared state. The
// automatic cooldown is not restarted: an arming cut short leaves its progress full, and the next
// tick arms the ram again. Calling this twice is harmless.
void FrontRam::Disarm() {
    steps.KillAll();
    KillRamTweens();
    SetTrigger(false);
    if (abil_activ) {
        GrantSpeed(false);
        abil_activ = false;
        actionAbility = false;
    }
    auto_activ = false;
    impactharges_Auto = 0;
}

void FrontRam::GrantSpeed(bool grant) {
    if (grant == speedGranted) return;
    speedGranted = grant;
    CastleBase* owner = castle.Get();
    if (grant) {
        // Without a castle nothing is added, so 0 is recorded and the later withdrawal takes
        // nothing. With a boost of 0.2 the castle gets +0.2 now and -0.2 at the end.
        grantedSpeed = owner ? speedBoost_Ability : 0.0f;
        if (owner) owner->AddExtra(grantedSpeed, BonusType::Speed);
        return;
    }
    // The same amount that was added, even if the designer value changed meanwhile.
    if (owner && grantedSpeed != 0.0f) owner->AddExtra(-grantedSpeed, BonusType::Speed);
    grantedSpeed = 0.0f;
}

}  // namespace game
