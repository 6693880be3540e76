/*
 * Flies a pooled cannonball whose own object waits at the target while cannonBool travels there
 * from the muzzle. During the jump, CheckCollision can end the flight with a direct hit on one
 * enemy; otherwise Landing deals blast damage around the target. Both endings leave the effects
 * visible and call HideLater. The switch-off that follows runs OnDisable, which restores the
 * visuals and returns the object to its pool.
 */
#include "game/castle/weapon/CannonBool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

namespace {
constexpr float kCheckPeriod = 0.1f;
constexpr float kShowAfterHit = 3.0f;

void Show(const engine::Ref<engine::Transform>& t, bool show) {
    if (t) t->gameObject()->SetActive(show);
}
}  // namespace

void CannonBool::OnEnable() {
    // Enabling happens on every reuse, but the materials and the property block need setting up
    // only once.
    if (prepared) return;
    prepared = true;
    if (OnPointer) {
        if (engine::MeshRenderer* marker = meshRenderer_pointer.Get()) {
            marker->SetEnabled(true);
            propertyBlock.SetFloat("_Scale", 1.0f);
            propertyBlock.SetColor("_InnerColor", _InnerColor);
            propertyBlock.SetColor("_OuterColor", _InnerColor);
            if (sharedMaterial_pointer) marker->sharedMaterial = sharedMaterial_pointer;
            marker->SetPropertyBlock(propertyBlock);
        }
        propertyBlockMade = true;
    }
    if (OnCrater)
        if (engine::MeshRenderer* crater = meshRenderer_EarthenCrater.Get(); crater && sharedMaterial_EarthenCrater)
            crater->sharedMaterial = sharedMaterial_EarthenCrater;
}

void CannonBool::ShotNotTarget(engine::Transform* start, const engine::Vector3& target, float shotDamage,
                               float flightTime, float arcHeight, engine::LayerMask mask) {
    // A ball handed out again must not carry the last flight's timers into this one.
    KillTweens();
    checkTimer = 0.0f;
    enemyLayer = mask;
    damage = shotDamage;
    // The object goes to the target before the ball goes to the muzzle: if the ball hangs below
    // it, the reverse order would drag the ball away from its start. Landing and
    // CheckExplosionDamage later read this position as the centre of the blast.
    transform()->SetPosition(target);
    engine::Transform* ball = cannonBool.Get();
    if (!ball) {
        // Nothing to fly: straight back to the pool rather than standing in the scene for good.
        gameObject()->SetActive(false);
        return;
    }
    // Without a muzzle the ball jumps from wherever it currently is.
    if (start) ball->SetPosition(start->position());

    engine::GameObject* owner = gameObject();
    engine::Ref<CannonBool> self(this);
    if (OnPointer) {
        // Runs from 0 to 1 over the flight time, and the marker takes the remainder: at 0.25 its
        // scale is 0.75, and it reaches 0 at the end.
        markerShrink = engine::Tween::To([] { return 0.0f; },
                                         [self](float value) {
                                             if (self) self->SetMarkerScale(1.0f - value);
                                         },
                                         1.0f, flightTime)
                           .SetLink(owner, engine::LinkBehaviour::KillOnDisable);
    }
    flight = engine::Tween::Jump(ball, target, arcHeight, 1, flightTime)
                 .SetEase(ease)
                 .SetLink(owner, engine::LinkBehaviour::KillOnDisable)
                 .OnUpdate([self] {
                     if (!self) return;
                     self->checkTimer += engine::Time::deltaTime();
                     // Limits the overlap query to about ten a second: at 0.04 s a frame it runs
                     // on every third frame, when the timer reads 0.12.
                     if (self->checkTimer >= kCheckPeriod) {
                         self->checkTimer = 0.0f;
                         self->CheckCollision();
                     }
                 })
                 .OnComplete([self] {
                     if (self) self->Landing();
                 });
}

void CannonBool::CheckCollision() {
    engine::Transform* ball = cannonBool.Get();
    if (!ball) return;
    const int found =
        engine::Physics::OverlapSphereNonAlloc(ball->position(), collisionRadiusBool, hitColliders_Check.data(),
                                               static_cast<int>(hitColliders_Check.size()), enemyLayer.value);
    // Only the first collider found counts, so a direct hit damages at most one enemy.
    if (found <= 0 || !hitColliders_Check[0]) return;
    engine::Collider* touched = hitColliders_Check[0];
    hitColliders_Check[0] = nullptr;
    // The jump has to end here; running on, it would reach Landing and add the blast to the direct
    // hit.
    flight.Kill();
    markerShrink.Kill();
    if (_vfxExplosion) {
        _vfxExplosion->SetPosition(ball->position());
        Show(_vfxExplosion, true);
    }
    // Only the ball disappears. The owner stays on until HideLater's delay is over, so that the
    // explosion can be seen.
    ball->gameObject()->SetActive(false);
    if (OnPointer) ShowMarker(false);
    // A collider whose object carries no BasicEntity still stops the ball, but nothing takes
    // damage.
    if (BasicEntity* entity = touched->gameObject()->GetComponent<BasicEntity>()) entity->Damage(damage, typeDamage);
    HideLater();
}

// The end of a flight that touched nothing. Unlike a direct hit, it uncovers the crater and plays
// the ground effect as well as the explosion, all at the target point.
void CannonBool::Landing() {
    CheckExplosionDamage();
    Show(cannonBool, false);
    if (OnPointer) ShowMarker(false);
    if (OnCrater)
        if (engine::MeshRenderer* crater = meshRenderer_EarthenCrater.Get()) crater->SetEnabled(true);
    const engine::Vector3 target = transform()->position();
    for (const auto* effect : {&_vfxExplosion, &_vfxGroundEffectOnImpact}) {
        if (!*effect) continue;
        (*effect)->SetPosition(target);
        Show(*effect, true);
    }
    HideLater();
}

void CannonBool::CheckExplosionDamage() {
    // Trigger colliders are included explicitly, and the size of the buffer limits how many
    // colliders one blast can reach.
    const int found = engine::Physics::OverlapSphereNonAlloc(
        transform()->position(), collisionRadiusExplosion, hitColliders_Explosion.data(),
        static_cast<int>(hitColliders_Explosion.size()), enemyLayer.value, engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = hitColliders_Explosion[static_cast<size_t>(i)];
        // Entries are cleared as they are read, so the buffer keeps no pointer to a collider that
        // may be gone by the next blast.
        hitColliders_Explosion[static_cast<size_t>(i)] = nullptr;
        // Skips a collider that went away while the entries before it were being damaged.
        if (!collider || !collider->IsAlive()) continue;
        if (BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>())
            entity->Damage(damage, typeDamage);
    }
}

void CannonBool::HideLater() {
    // Replaces a call still waiting, so the 3 s count from the latest ending. The link drops the
    // call when the owner is switched off sooner, which keeps it from cutting short a later
    // flight.
    hideCall.Kill();
    engine::GameObject* owner = gameObject();
    hideCall = engine::Tween::DelayedCall(
                   kShowAfterHit, [owner] { owner->SetActive(false); }, true)
                   .SetLink(owner, engine::LinkBehaviour::KillOnDisable);
}

void CannonBool::SetMarkerScale(float scale) {
    // The block is filled only in OnEnable and only with OnPointer set; until then there is no
    // marker to scale.
    if (!propertyBlockMade) return;
    propertyBlock.SetFloat("_Scale", scale);
    if (engine::MeshRenderer* marker = meshRenderer_pointer.Get()) marker->SetPropertyBlock(propertyBlock);
}

void CannonBool::ShowMarker(bool show) {
    if (engine::MeshRenderer* marker = meshRenderer_pointer.Get()) marker->SetEnabled(show);
}

void CannonBool::KillTweens() {
    flight.Kill();
    markerShrink.Kill();
    hideCall.Kill();
    flight = {};
    markerShrink = {};
    hideCall = {};
}

// Undoes what either ending changed: effects and crater hidden, ball visible, marker shown at full
// scale. The tweens are killed first so that they cannot touch these visuals again, and OnDespawn
// comes last, when the object is ready for its next user.
void CannonBool::OnDisable() {
    KillTweens();
    Show(_vfxGroundEffectOnImpact, false);
    Show(_vfxExplosion, false);
    Show(cannonBool, true);
    if (OnCrater)
        if (engine::MeshRenderer* crater = meshRenderer_EarthenCrater.Get()) crater->SetEnabled(false);
    if (OnPointer && propertyBlockMade) {
        ShowMarker(true);
        SetMarkerScale(1.0f);
    }
    OnDespawn();
}

void CannonBool::OnDestroy() { KillTweens(); }

}  // namespace game
